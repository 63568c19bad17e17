#pragma once
// A local date and time, as the once-a-day decisions store and compare them. The text form is
// "yyyy-MM-dd HH:mm:ss"; it only has to be read back by the same device.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel {

struct LocalDateTime {
  int Year = 1970;
  int Month = 1;  // 1 to 12
  int Day = 1;    // 1 to 31
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  // The device's local time now.
  static LocalDateTime Now();
  // Nothing for text that is not a valid date and time in the form ToText writes.
  static std::optional<LocalDateTime> Parse(std::string_view text);
  std::string ToText() const;

  // A new day has begun since `last` when this calendar date is later than last's. Dates are
  // compared whole, year included, so 1 January follows 31 December; a clock set back to an
  // earlier date is not a new day.
  bool IsNewDaySince(const LocalDateTime& last) const;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace Quorvel

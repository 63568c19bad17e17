/*
 * Converts the device clock into calendar fields, writes them as fixed-width text and reads that
 * text back. Parse relies on ToText for its last test, so the two must change together: a
 * different width or separator in one makes Parse refuse what the other writes.
 */
#include "game/profile/LocalDateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <tuple>

namespace Quorvel {

LocalDateTime LocalDateTime::Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  const std::string copy(text);
  LocalDateTime t;
  int consumed = 0;
  // %n stores how many characters were read and is not part of the count of 6.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.Year, &t.Month, &t.Day, &t.Hour,
                  &t.Minute, &t.Second, &consumed) != 6 ||
      consumed != 19) {
    return std::nullopt;
  }
  const auto day = std::chrono::year_month_day{std::chrono::year{t.Year},
                                               std::chrono::month{static_cast<unsigned>(t.Month)},
                                               std::chrono::day{static_cast<unsigned>(t.Day)}};
  if (!day.ok() || t.Hour > 23 || t.Minute > 59 || t.Second > 60 || t.Hour < 0 || t.Minute < 0 ||
      t.Second < 0) {
    return std::nullopt;
  }
  // Writing the fields again catches what sscanf lets through: in "2024- 1-05 08:00:00" the space
  // is skipped and month 1 is read, but ToText gives "01".
  if (t.ToText() != text) return std::nullopt;
  return t;
}

std::string LocalDateTime::ToText() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year, Month, Day, Hour,
                Minute, Second);
  return buffer;
}

bool LocalDateTime::IsNewDaySince(const LocalDateTime& last) const {
  return std::tie(Year, Month, Day) > std::tie(last.Year, last.Month, last.Day);
}

}  // namespace Quorvel

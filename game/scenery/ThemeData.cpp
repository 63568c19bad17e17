/*
 * Turns theme resources into records and colour text into colours. The three loaders share one
 * helper that reads, parses and logs a failure, so callers get an empty result. Only the theme
 * itself is checked further, because note building reads the first note colour without a test.
 */
#include "game/scenery/ThemeData.h"

#include <charconv>

#include "engine/storage/Resources.h"
#include "game/core/Common.h"

namespace Quorvel {

namespace {

constexpr const char* kThemeFolder = "Themes/";

template <class Record>
std::optional<Record> LoadThemeRecord(const std::string& path) {
  const auto text = Engine::Resources::LoadText(path);
  if (!text) {
    Common::LogErrorFormat("The theme resource \"{}\" is missing", path);
    return std::nullopt;
  }
  auto record = Engine::FromJson<Record>(*text);
  if (!record) Common::LogErrorFormat("The theme resource \"{}\" cannot be read", path);
  return record;
}

}  // namespace

std::optional<Engine::Color> ParseColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text.front() != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Each pass reads two hex digits after the '#': "#ff8000" gives 1, about 0.502 and 0, and alpha
  // keeps its 1 as there is no fourth pair.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned value = 0;
    const char* first = text.data() + i + 1;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // from_chars stops without an error after one digit of "1g", so the end is tested too.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    channels[i / 2] = static_cast<float>(value) / 255.0f;
  }
  return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

Engine::Color ColorOr(std::string_view text) {
  return ParseColor(text).value_or(Engine::Color{1, 0, 1, 1});
}

std::optional<ThemeData> LoadThemeData(const std::string& name) {
  auto data = LoadThemeRecord<ThemeData>(kThemeFolder + name);
  if (data && (data->Schemes.empty() || data->ListMainColorID.size() < 3)) {
    Common::LogErrorFormat("The theme \"{}\" needs a colour scheme and three note colour slots",
                           name);
    return std::nullopt;
  }
  return data;
}

std::vector<Engine::Color> LoadThemeColorSlots() {
  std::vector<Engine::Color> colors;
  if (auto slots = LoadThemeRecord<ThemeColorSlots>(std::string(kThemeFolder) + "ColorSlots")) {
    // A bad slot still takes its place, as magenta, so the slots after it keep their numbers.
    for (const std::string& slot : slots->Slots) colors.push_back(ColorOr(slot));
  }
  return colors;
}

std::vector<std::string> LoadThemeList() {
  auto list = LoadThemeRecord<ThemeList>(std::string(kThemeFolder) + "Themes");
  return list ? list->Themes : std::vector<std::string>{};
}

}  // namespace Quorvel

// The game manager's choice of location-specific data files.

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/l10n/Localization.h"
#include "game/frontend/QVGameConfig.h"
#include "game/profile/GameManager.h"
#include "game/services/AndroidJavaUti.h"
#include "game/services/TrackingEventName.h"
#include "game/services/TrackingManager.h"

namespace Quorvel {

// Keys must match the language names in the tag table below exactly, or the lookup ends in
// "UNKNOW". The transparent comparison lets CountryCodeFor search with a string view without
// building a string. Values are upper case, as LocalizeSupport's codes are.
const std::map<std::string, std::string, std::less<>> GameManager::COUTRY_CODES = {
    {"Afrikaans", "ZA"},
    {"Arabic", "SA"},
    {"Basque", "US"},
    {"Belarusian", "BY"},
    {"Bulgarian", "BJ"},
    {"Catalan", "ES"},
    {"Chinese", "CN"},
    {"Czech", "HK"},
    {"Danish", "DK"},
    {"Dutch", "BE"},
    {"English", "US"},
    {"Estonian", "EE"},
    {"Faroese", "FU"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"German", "DE"},
    {"Greek", "JR"},
    {"Hebrew", "IL"},
    {"Hungarian", "HU"},
    {"Icelandic", "IS"},
    {"Indonesian", "ID"},
    {"Italian", "IT"},
    {"Japanese", "JP"},
    {"Korean", "KR"},
    {"Latvian", "LV"},
    {"Lithuanian", "LT"},
    {"Norwegian", "NO"},
    {"Polish", "PL"},
    {"Portuguese", "BR"},
    {"Romanian", "RO"},
    {"Russian", "RU"},
    {"SerboCroatian", "SP"},
    {"Slovak", "SK"},
    {"Slovenian", "SI"},
    {"Spanish", "MX"},
    {"Swedish", "SE"},
    {"Thai", "TH"},
    {"Turkish", "TR"},
    {"Ukrainian", "UA"},
    {"Vietnamese", "VN"},
    {"ChineseSimplified", "CN"},
    {"ChineseTraditional", "CN"},
    {"Unknown", "US"},
};

namespace {

// Language tags (their first part, or the whole tag where the script or country decides) and
// the device language names they stand for.
constexpr std::pair<std::string_view, std::string_view> kDeviceLanguageOfTag[] = {
    {"zh-Hans", "ChineseSimplified"},
    {"zh-CN", "ChineseSimplified"},
    {"zh-SG", "ChineseSimplified"},
    {"zh-Hant", "ChineseTraditional"},
    {"zh-TW", "ChineseTraditional"},
    {"zh-HK", "ChineseTraditional"},
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh", "Chinese"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"no", "Norwegian"},
    {"nb", "Norwegian"},
    {"nn", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sh", "SerboCroatian"},
    {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// The device language name of a tag: a whole-tag entry first, then its first part; "Unknown"
// for an empty tag, nothing for a language outside the table.
std::optional<std::string_view> DeviceLanguageName(std::string_view tag) {
  // "Unknown" is itself a key of COUTRY_CODES, so an empty tag leads to "US", whereas a language
  // outside the table leads to "UNKNOW".
  if (tag.empty()) return "Unknown";
  // The whole tag goes first so that "zh-CN" finds ChineseSimplified before "zh" can find Chinese.
  // "pt-BR" has no whole-tag entry and matches through "pt". A tag without a hyphen gives the same
  // key twice, which does no harm.
  for (const std::string_view key : {tag, tag.substr(0, tag.find('-'))}) {
    for (const auto& [prefix, name] : kDeviceLanguageOfTag) {
      // The test is for equality, despite the variable's name: case counts, and only a hyphen
      // separates the parts. The names are string literals, so the returned view stays valid.
      if (prefix == key) return name;
    }
  }
  return std::nullopt;
}

std::string UpperCaseCode(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// An exact, case-sensitive comparison, so codes have to be upper case before they get here.
bool ListsCode(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

std::string GameManager::CountryCodeFor(std::string_view networkCountry,
                                        std::string_view languageTag) {
  // The network's country beats the language: "vn" with "en-US" gives "VN". With no network
  // country, "vi-VN" becomes Vietnamese and then "VN"; the country part of the tag is not used.
  if (!networkCountry.empty()) return UpperCaseCode(std::string(networkCountry));
  if (const auto language = DeviceLanguageName(languageTag)) {
    if (auto it = COUTRY_CODES.find(*language); it != COUTRY_CODES.end()) return it->second;
  }
  return UpperCaseCode("unknow");
}

std::string GameManager::GetCurrentSystemLanguage() const {
  return CountryCodeFor(AndroidJavaUti::GetNetworkCountryISO(),
                        Engine::Localization::SystemLanguage());
}

// Tries SongIndex, then the country, then the regions, and stops at the first that applies.
// Outside the SongIndex case, each call reports the outcome to tracking, so loading the catalog
// and then the gun list reports it twice.
std::string GameManager::GetFileNameSpecificLocation(const std::string& fileName) {
  // Called before m_localizeSupport is read: on first use it loads the remote values, which also
  // fills those lists.
  const RemoteConfigDataModel& remote = RemoteConfigData();
  // An index of 2 gives "ListSongServers_2" whatever the player's country; 0 means not set.
  if (remote.SongIndex != 0) return fileName + "_" + std::to_string(remote.SongIndex);

  std::string code = GetCurrentSystemLanguage();
  const QVGameConfig* config = QVGameConfig::Instance();
  if (config->IsDebugMode && !config->DebugConfig.CurrentCountry.empty()) {
    // Replaces the detected country in debug mode. It is used as written, without upper-casing, so
    // it must match the spelling in LocalizeSupport.
    code = config->DebugConfig.CurrentCountry;
  }
  auto detected = [](const std::string& value) {
    TrackingManager::Instance()->LogEvent(TrackingEventName::USER_LOCATION_DETECTED, value);
  };
  // A country with files of its own takes precedence over a region that also lists it.
  if (remote.SongUseCountry && ListsCode(m_localizeSupport.ListCountry, code)) {
    detected(code);
    return fileName + "_" + code;
  }
  if (remote.SongUseRegion) {
    // Regions are tried in list order, so a country listed in two of them gets the first one's
    // files. The suffix is the region's ID, not the country code.
    for (const RegionDataModel& region : m_localizeSupport.ListRegion) {
      if (ListsCode(region.ListCountry, code)) {
        detected(region.ID);
        return fileName + "_" + region.ID;
      }
    }
  }
  // Reached when no list names the country or both switches are off; the plain file serves
  // everyone else.
  detected("global");
  return fileName;
}

}  // namespace Quorvel

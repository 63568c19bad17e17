/*
 * Looks up texts by language, reading each language's file on first use and keeping its terms in
 * memory. Get tries a chain of languages from the most specific to English. One mutex guards both
 * the chosen language and the loaded terms, and file reading happens while it is held.
 */
#include "engine/l10n/Localization.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Quorvel::Engine {

namespace {

using Terms = std::unordered_map<std::string, std::string>;

// Not recursive: code holding it must use Current(), since CurrentLanguage() would lock it again.
std::mutex g_mutex;
std::optional<std::string> g_chosen;
std::map<std::string, Terms, std::less<>> g_loaded;

Terms Read(const std::string& language) {
  Terms terms;
  const auto text = Resources::LoadText("Localization/" + language);
  if (!text) return terms;
  // With exceptions off, bad syntax gives a discarded value, which is not an object and so ends in
  // the warning below.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::Warning("Localization: Localization/" + language + " is not a JSON object of texts");
    return terms;
  }
  for (const auto& [term, value] : json.items()) {
    if (value.is_string()) terms.emplace(term, value.get<std::string>());
  }
  return terms;
}

// Callers hold g_mutex.
const Terms& TermsOf(const std::string& language) {
  auto it = g_loaded.find(language);
  // A missing or bad file is stored as empty terms too, so it is not read again until Reload().
  if (it == g_loaded.end()) it = g_loaded.emplace(language, Read(language)).first;
  return it->second;
}

std::string Current() { return g_chosen.value_or(Localization::SystemLanguage()); }

}  // namespace

std::string Localization::NormalizeTag(std::string_view locale) {
  // Cuts the encoding and modifier: "de_DE@euro" becomes "de_DE", and the loop then makes it
  // "de-DE".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string tag;
  bool region = false;
  for (const char c : locale) {
    if (c == '_' || c == '-') {
      region = true;
      tag += '-';
    } else {
      const auto byte = static_cast<unsigned char>(c);
      tag += static_cast<char>(region ? std::toupper(byte) : std::tolower(byte));
    }
  }
  return tag;
}

std::string Localization::SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides: LC_ALL=C gives English even if LANG
    // names French.
    if (!value || !*value) continue;
    std::string tag = NormalizeTag(value);
    return tag.empty() ? std::string(FallbackLanguage) : tag;
  }
  return std::string(FallbackLanguage);
}

std::string Localization::CurrentLanguage() {
  std::lock_guard lock(g_mutex);
  return Current();
}

void Localization::SetLanguage(std::string_view language) {
  std::lock_guard lock(g_mutex);
  std::string tag = NormalizeTag(language);
  g_chosen = tag.empty() ? std::nullopt : std::optional(std::move(tag));
}

std::string Localization::Get(std::string_view term) {
  std::lock_guard lock(g_mutex);
  const std::string language = Current();
  // For "pt-BR" the chain is "pt-BR", "pt", "en". For "en" it holds "en" twice, which costs just a
  // second lookup.
  std::vector<std::string> chain{language};
  if (const auto dash = language.find('-'); dash != std::string::npos) {
    chain.push_back(language.substr(0, dash));
  }
  chain.emplace_back(FallbackLanguage);
  const std::string key(term);
  for (const auto& candidate : chain) {
    const Terms& terms = TermsOf(candidate);
    // Returns a copy, because Reload() may clear the terms once the lock is released.
    if (auto it = terms.find(key); it != terms.end()) return it->second;
  }
  return key;
}

void Localization::Reload() {
  std::lock_guard lock(g_mutex);
  g_loaded.clear();
}

}  // namespace Quorvel::Engine

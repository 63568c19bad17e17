#pragma once
// Visible texts by term key, from the resources "Localization/<language>" (a JSON object of
// term to text per language, such as assets/Localization/fr.json). A term missing from the
// current language ("pt-BR") is looked up in its base language ("pt"), then in English, and
// is finally shown as the key itself. Languages are tags like "en", "fr" or "pt-BR"; a missing
// or unreadable file counts as a language without terms. Callable from any thread.

#include <string>
#include <string_view>

namespace Quorvel::Engine {

class Localization {
 public:
  static constexpr std::string_view FallbackLanguage = "en";

  static std::string Get(std::string_view term);

  // The device's language until SetLanguage chooses another.
  static std::string CurrentLanguage();
  // An empty tag goes back to the device's language.
  static void SetLanguage(std::string_view language);
  // From the locale environment (LC_ALL, LC_MESSAGES, LANG), or English when it names none.
  static std::string SystemLanguage();
  // "fr_FR.UTF-8" -> "fr-FR"; empty for "C", "POSIX" or nothing.
  static std::string NormalizeTag(std::string_view locale);

  // Forgets the texts read so far (after the asset roots or the files changed).
  static void Reload();
};

}  // namespace Quorvel::Engine

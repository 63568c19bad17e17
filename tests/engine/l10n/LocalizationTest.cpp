/*
 * Checks how Localization chooses a language and finds a text in it. The fixture writes small JSON
 * files to a temporary folder and makes that the only resource root; tests then set a language or
 * a locale variable and read the result. Roots, language and environment are shared by the whole
 * process, so SetUp and TearDown both reset them. The last test leaves Localization out and parses
 * the shipped files itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/l10n/Localization.h"
#include "engine/storage/Resources.h"

using namespace Quorvel::Engine;

namespace {

// Asset roots holding a few small language files, and a clean locale environment.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("tarvona-l10n-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Localization");
    // COUNT is a number on purpose: a term whose value is not text has to count as missing.
    Write("en", R"({"HELLO":"Hello","ONLY_EN":"English only","COUNT":3})");
    Write("fr", R"({"HELLO":"Bonjour"})");
    Write("pt", R"({"HELLO":"Olá","COLOR":"Cor"})");
    Write("pt-BR", R"({"HELLO":"Oi"})");
    // JSON that breaks off, so this language exists as a file but cannot be parsed.
    Write("broken", R"({"HELLO":)");
    saved = Resources::Roots();
    Resources::SetRoots({root});
    // Otherwise the locale of the machine running the tests would decide the device language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(variable);
    Localization::SetLanguage("");
    Localization::Reload();
  }
  void TearDown() override {
    Resources::SetRoots(saved);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(variable);
    Localization::SetLanguage("");
    Localization::Reload();
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& language, const std::string& json) {
    std::ofstream(root / "Localization" / (language + ".json")) << json;
  }

  std::filesystem::path root;
  std::vector<std::filesystem::path> saved;
};

TEST_F(LocalizationTest, UnknownTermsFallBackThroughTheBaseLanguageAndEnglishToTheKey) {
  struct Case {
    const char* language;
    const char* term;
    const char* text;
  };
  // For example, pt_BR with COLOR: the underscore form is accepted, pt-BR.json lacks the term, so
  // the text comes from pt.json. ONLY_EN is in neither file and comes from en.json.
  for (const Case& c : {Case{"fr", "HELLO", "Bonjour"}, Case{"fr", "ONLY_EN", "English only"},
                        Case{"fr", "NOT_A_TERM", "NOT_A_TERM"}, Case{"pt-BR", "HELLO", "Oi"},
                        Case{"pt_BR", "COLOR", "Cor"}, Case{"pt-BR", "ONLY_EN", "English only"},
                        Case{"de", "HELLO", "Hello"}, Case{"broken", "HELLO", "Hello"},
                        Case{"en", "COUNT", "COUNT"}}) {
    Localization::SetLanguage(c.language);
    EXPECT_EQ(Localization::Get(c.term), c.text) << c.language << " " << c.term;
  }
}

TEST_F(LocalizationTest, TheDeviceLanguageHoldsUntilOverridden) {
  EXPECT_EQ(Localization::CurrentLanguage(), "en");
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  // The variable is read again on demand: no Reload stands between setting it and seeing its
  // effect.
  EXPECT_EQ(Localization::SystemLanguage(), "fr-FR");
  EXPECT_EQ(Localization::Get("HELLO"), "Bonjour");
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
  // LC_ALL outranks LANG, which still says French.
  EXPECT_EQ(Localization::Get("HELLO"), "Oi");
  Localization::SetLanguage("en");
  EXPECT_EQ(Localization::CurrentLanguage(), "en");
  EXPECT_EQ(Localization::Get("HELLO"), "Hello");
  Localization::SetLanguage("");
  EXPECT_EQ(Localization::CurrentLanguage(), "pt-BR");
  ::setenv("LC_ALL", "C", 1);
  // "C" names no language, so English stands in.
  EXPECT_EQ(Localization::SystemLanguage(), "en");
}

TEST(LocalizationTag, LocaleNamesBecomeLanguageTags) {
  // The encoding after the dot is dropped, and so is a modifier after "@"; the language ends up in
  // lower case and the region in upper case, joined by a hyphen.
  EXPECT_EQ(Localization::NormalizeTag("fr_FR.UTF-8"), "fr-FR");
  EXPECT_EQ(Localization::NormalizeTag("de_DE@euro"), "de-DE");
  EXPECT_EQ(Localization::NormalizeTag("EN"), "en");
  EXPECT_EQ(Localization::NormalizeTag("pt-br"), "pt-BR");
  EXPECT_EQ(Localization::NormalizeTag("C.UTF-8"), "");
  EXPECT_EQ(Localization::NormalizeTag("POSIX"), "");
  EXPECT_EQ(Localization::NormalizeTag(""), "");
}

// Every shipped language file is an object of texts, and English has every term.
TEST(LocalizationAssets, EveryShippedTermHasAnEnglishText) {
  const auto folder = std::filesystem::path(TARVONA_FIXTURES_DIR).parent_path().parent_path() /
                      "assets" / "Localization";
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, a file that is absent or malformed gives a discarded value. That is not
    // an object, so the assertions below fail instead of the parser throwing.
    return nlohmann::json::parse(in, nullptr, false);
  };
  const auto english = read(folder / "en.json");
  ASSERT_TRUE(english.is_object());
  int languages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto terms = read(entry.path());
    ASSERT_TRUE(terms.is_object()) << entry.path();
    ++languages;
    for (const auto& [term, text] : terms.items()) {
      EXPECT_TRUE(text.is_string()) << entry.path() << " " << term;
      EXPECT_TRUE(english.contains(term)) << entry.path() << " " << term;
    }
  }
  // en.json is counted too, so this asks for at least one translation beside it.
  EXPECT_GE(languages, 2);
}

}  // namespace

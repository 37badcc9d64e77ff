/*
 * Follows a message from locale name to shown words: plural rules, catalogue parsing, language
 * choice, lookup, placeholder filling, and finally a text label and a voice clip. Each layer is
 * tested by itself before the label test joins them in a world. Some tests compare against the
 * wording of the shipped catalogues, so rewording those translations means changing the expected
 * texts here too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/audio/AudioLibrary.h"
#include "engine/core/Catalogue.h"
#include "engine/core/PluralRule.h"
#include "engine/core/Translation.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// Parses each header and checks the form number it gives for chosen counts, mostly those on either
// side of a condition in the rule.
TEST(PluralRule, PicksEachLanguagesFormForACount) {
  struct Case {
    const char* header;
    std::vector<std::pair<unsigned long, unsigned long>> countToForm;
  };
  // In the three-form rule, 12 ends in 2, but 12 % 100 is neither below 10 nor at least 20, so it
  // takes form 2; 22 passes both conditions and takes form 1; 112 behaves like 12. In the six-form
  // rule, 102 % 100 is 2, which is outside 3 to 10 and below 11, so it falls through to form 5,
  // while 103 takes form 3.
  const Case cases[] = {
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
      {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
      {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {14, 2}, {22, 1}, {25, 2}, {112, 2}}},
      {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);",
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}, {103, 3}}},
      {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {30, 0}}},
      {"nplurals=2; plural=!(n == 1);", {{1, 0}, {3, 1}}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto rule = engine::PluralRule::parse(c.header, error);
    ASSERT_TRUE(rule) << c.header << ": " << error;
    for (auto [n, form] : c.countToForm) EXPECT_EQ(rule->formFor(n), form) << c.header << " n=" << n;
  }
}

TEST(PluralRule, ABrokenRuleIsRefusedAndAFormPastTheCountReadsAsTheFirst) {
  // Each header breaks one thing: no form count, no rule, an expression cut short, a choice
  // without its second branch, a count that isn't a number, and unclosed brackets.
  for (const char* header : {"plural=(n != 1);", "nplurals=2;", "nplurals=2; plural=(n != ;",
                             "nplurals=2; plural=n ? 1;", "nplurals=x; plural=0;", "nplurals=2; plural=(((n);"}) {
    std::string error;
    EXPECT_FALSE(engine::PluralRule::parse(header, error)) << header;
    EXPECT_FALSE(error.empty()) << header;
  }
  // The brackets are balanced and the expression is otherwise valid, so its depth is the only
  // reason to refuse it.
  std::string deep = "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
  std::string error;
  EXPECT_FALSE(engine::PluralRule::parse(deep, error)) << "nesting is bounded, not a stack overflow";
  // The grammar is correct, so parsing must succeed; the zero divisor matters only when a form is
  // asked for. There are only forms 0 and 1, so a result of 7 or more reads as form 0.
  auto rule = engine::PluralRule::parse("nplurals=2; plural=n % 0 + 7;", error);
  ASSERT_TRUE(rule) << error;
  EXPECT_EQ(rule->formFor(3), 0u) << "division by zero and a form past nplurals are both safe";
}

TEST(Catalogue, DamagedFilesAreRefusedWithTheirName) {
  std::string mo = "\xde\x12\x04\x95";  // the magic number alone
  mo += std::string(24, '\0');
  std::string error;
  // Strings that contain zero bytes are built with an explicit length, because a plain literal
  // would end at its first zero.
  const std::pair<std::string, const char*> cases[] = {
      {"", "too short"},
      {"GNU gettext? no", "bad magic"},
      {std::string("\xde\x12\x04\x95", 4) + std::string(4, '\0') + std::string("\xff\xff\xff\x0f", 4) +
           std::string(16, '\0'),
       "more messages"},
      {std::string("\xde\x12\x04\x95", 4) + std::string(4, '\0') + std::string("\x01\0\0\0", 4) +
           std::string("\x1c\0\0\0", 4) + std::string("\x24\0\0\0", 4) + std::string(8, '\0') +
           std::string("\x05\0\0\0\xff\xff\0\0", 8) + std::string(8, '\0'),
       "points outside"},
  };
  for (const auto& [bytes, what] : cases) {
    EXPECT_FALSE(engine::Catalogue::parse(bytes, "de/tovendale.mo", error)) << what;
    // Both the file name and the reason are checked, since a message without the name wouldn't
    // tell which language's file is broken.
    EXPECT_NE(error.find("de/tovendale.mo: "), std::string::npos) << error;
    EXPECT_NE(error.find(what), std::string::npos) << error;
  }
}

// The region is ignored where one translation serves the whole language, so "de_AT" gives "de" and
// "pt_PT" gives "pt_BR". Chinese depends on the script: simplified names give "zh_CN", while
// "zh_TW" and "zh-Hant" match nothing rather than get the wrong script.
TEST(Translation, ALocaleNameMeansAShippedLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de_AT", "de"},
      {"fr_CA.utf8@euro", "fr"},
      {"pt", "pt_BR"},
      {"pt_PT.UTF-8", "pt_BR"},
      {"zh_CN.UTF-8", "zh_CN"},
      {"zh-Hans-CN", "zh_CN"},
      {"ja_JP", "ja"},
      {"ar_EG.UTF-8", "ar"},
      {"en_GB", "en"},
      {"zh_TW", ""},
      {"zh-Hant", ""},
      {"C", ""},
      {"POSIX", ""},
      {"C.UTF-8", ""},
      {"sv_SE", ""},
      {"", ""},
  };
  for (auto [locale, code] : cases) EXPECT_EQ(engine::Translation::match(locale).value_or(""), code) << locale;
  // The first two entries match nothing and are passed over. "nl_BE" is the first match and wins
  // over the later "de_DE"; a list without any match gives "en".
  std::vector<std::string> preferred = {"C.UTF-8", "sv_SE", "nl_BE.UTF-8", "de_DE"};
  EXPECT_EQ(engine::Translation::choose(preferred), "nl") << "the first the game has";
  EXPECT_EQ(engine::Translation::choose(std::vector<std::string>{"sv"}), "en");
}

TEST(Translation, ShippedCataloguesTranslateWithPluralsContextsAndEnglishFallback) {
  engine::Translation t;
  t.setLanguage("de");
  ASSERT_EQ(t.language(), "de");
  EXPECT_EQ(t.text("Tap to play!"), "Tippe zum Spielen!");
  EXPECT_EQ(t.text("seven", "number"), "sieben");
  // A message the catalogue doesn't have comes back as its own id, which is the English text.
  EXPECT_EQ(t.text("no such message"), "no such message");
  // The inserted name is translated separately before it is filled in; format only places the text
  // it is given.
  EXPECT_EQ(engine::format(t.text("{name} is Unlocked"), {{"name", t.text("Bear Hugs")}}),
            "B\u00e4renumarmung ist freigeschaltet!");

  t.setLanguage("pl");
  const char* one = "Ask a grown-up! The gate opens again in {n} second.";
  const char* many = "Ask a grown-up! The gate opens again in {n} seconds.";
  // Polish uses a different word form for 1, 3 and 25. The full stop in "sekund." matters:
  // "sekund" alone also begins the other two forms, so the check would pass on the wrong one.
  EXPECT_NE(t.plural(one, many, 1).find("sekund\u0119"), std::string::npos);
  EXPECT_NE(t.plural(one, many, 3).find("sekundy"), std::string::npos);
  EXPECT_NE(t.plural(one, many, 25).find("sekund."), std::string::npos);

  t.setLanguage("ar");
  EXPECT_TRUE(t.rightToLeft());
  t.setLanguage("en");
  EXPECT_EQ(t.plural(one, many, 1), one);
  EXPECT_FALSE(t.rightToLeft());
}

// Both failures end in English, and language() reports "en" rather than the code that was asked
// for, so callers can see which language is really in use.
TEST(Translation, AMissingCatalogueOrUnknownLanguageLeavesEnglishAndSaysSo) {
  engine::testing::Harness h;
  engine::Translation t;
  t.setLanguage("de", "/nonexistent");
  EXPECT_EQ(t.language(), "en");
  EXPECT_TRUE(
      engine::logging::containsError("/nonexistent/de/LC_MESSAGES/tovendale.mo: cannot be read; English is used"));
  t.setLanguage("xx");
  EXPECT_EQ(t.language(), "en");
  EXPECT_TRUE(engine::logging::containsError("no language 'xx'"));
}

TEST(Translation, PlaceholdersAndThePseudoLanguage) {
  EXPECT_EQ(engine::format("{a} \u00d7 {b} = ?", {{"a", "sieben"}, {"b", "acht"}}), "sieben \u00d7 acht = ?");
  // "{unknown}" has no value and "{a" has no closing brace, so neither is replaced even though a
  // value for "a" is given.
  EXPECT_EQ(engine::format("{unknown} {a", {{"a", "x"}}), "{unknown} {a") << "what it cannot fill stays as written";
  std::string english = "Tap to play, {name}!";
  std::string pseudo = engine::pseudoText(english);
  EXPECT_NE(pseudo.find("{name}"), std::string::npos) << "placeholders are kept: " << pseudo;
  // Only the part before the placeholder is searched, because the key inside the braces must keep
  // its plain letters.
  std::string outsideKeys = pseudo.substr(0, pseudo.find('{'));
  // Accented letters are encoded in UTF-8 with bytes outside ASCII, so any a to z found here is a
  // letter that was left unaccented.
  EXPECT_EQ(outsideKeys.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << "accented: " << pseudo;
  // The size is in bytes: an accented letter takes two, so seven letters make 14.
  EXPECT_EQ(engine::pseudoText("abcde").size(), std::string("\u00e1").size() * 7) << "five letters become seven";
}

TEST(Translation, ALabelShowsItsWordsInTheGamesLanguageAndAVoiceFallsBackToEnglish) {
  engine::testing::Harness h;
  h.addObjects(R"([{ "name": "Canvas", "Canvas": {}, "children": [
      { "name": "Words", "size": [600, 100], "Text": { "text": "Where shall we play?" } } ] }])");
  const auto& text = h.component<engine::Text>("Words");
  EXPECT_EQ(text.shownText(), "Where shall we play?");
  h.world().translation().setLanguage("fr");
  // The same label gives French straight after the language changes, with no step or reload in
  // between. Its stored text must stay English, as that is the key for the next lookup.
  EXPECT_EQ(text.shownText(), "O\u00f9 allons-nous jouer ?");
  EXPECT_EQ(text.text, "Where shall we play?") << "the scene keeps the English message id";

  engine::AudioLibrary library;
  // A translated clip is named with its language code in front, as in "fr/yay". The lookup tries
  // that name and falls back to the plain one.
  library.loadDescriptor(
      std::string_view(R"({ "clips": { "yay": { "notes": [ { "wave": "sine", "pitch": "C5", "seconds": 0.1 } ] },
                                         "fr/yay": { "notes": [ { "wave": "sine", "pitch": "D5", "seconds": 0.1 } ] } } })"),
      "voices", fs::path("."));
  EXPECT_EQ(library.find("yay", "fr")->name(), "fr/yay");
  EXPECT_EQ(library.find("yay", "de")->name(), "yay") << "no German clip yet: English";
  EXPECT_EQ(library.find("yay", "en")->name(), "yay");
}

}  // namespace

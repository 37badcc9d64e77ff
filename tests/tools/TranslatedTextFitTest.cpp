// Every label of every scene is translated, and every label, and the sentences the game puts together, fit their boxes
// in every language and in the pseudo-language (40 % longer): the letters may shrink, within a limit, and lines may
// wrap between words, but no word is broken or cut.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/Translation.h"
#include "engine/render/Rasterizer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;

namespace {

// Letters shrink at most to this share of the size the scene gives them.
constexpr float kSmallestShare = 0.45f;

// A label's measurements, already scaled; `where` holds the scene and object path and serves only
// to name the label in a failure message.
struct Box {
  std::string where;
  float width = 0, height = 0, pixelSize = 0;  // canvas pixels
};

// The label's box and letter size in canvas pixels, up to its canvas. A panel that pops in
// from nothing is measured at its full size.
Box boxOf(const engine::Text& text, const std::string& scene) {
  const engine::Transform& t = text.transform();
  float scale = 1;
  // The walk stops below the first object that carries a Canvas, so the canvas's own scale is left
  // out. A 40-unit letter on a label scaled 0.5 inside a panel scaled 0.8 comes out as 40 x 0.4 =
  // 16 pixels. A scale of zero is skipped, as it would wipe out the whole product.
  for (const engine::Transform* p = &t; p && !p->gameObject().getComponent<engine::Canvas>(); p = p->parent())
    if (float s = std::fabs(p->localScale().y); s > 0) scale *= s;
  engine::Vec2 size = text.rectSize();
  return {scene + ": " + t.gameObject().path(), size.x * scale, size.y * scale, text.fontSize * scale};
}

bool hasLetters(const std::string& s) {
  // The bytes are taken as unsigned because std::isalpha is undefined for negative values, which
  // UTF-8 bytes can be where char is signed.
  for (unsigned char c : s)
    if (std::isalpha(c)) return true;
  return false;
}

std::vector<std::string> languages() {
  std::vector<std::string> codes;
  for (const engine::Language& l : engine::Translation::languages()) codes.emplace_back(l.code);
  codes.emplace_back(engine::kPseudoLanguage);
  return codes;
}

// Tells whether the text holds characters of a script that is written without spaces, by looking
// for the first byte of a three-byte UTF-8 sequence. Continuation bytes lie between 0x80 and 0xBF
// and cannot match by accident. Hangul starts with 0xEA to 0xED, so Korean still counts as text
// with words.
bool breaksAnywhere(const std::string& s) {
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c == 0xE3 || (c >= 0xE4 && c <= 0xE9) || c == 0xEF) return true;  // kana, Han, full-width forms
  }
  return false;
}

// Why `shown` does not fit `box`, or empty.
std::string misfit(engine::Rasterizer& r, const std::string& shown, const Box& box) {
  // The box is cut down to whole pixels, so the text gets no more room than it has, while the
  // letter size goes to the nearest pixel: 199.7 wide becomes 199, and 23.6 px letters become 24.
  int w = int(box.width), h = int(box.height), px = int(std::lround(box.pixelSize));
  int size = r.fitTextSize(shown, px, w, h, w);
  // Measured again at the chosen size, because the fitted size alone does not prove that the
  // wrapped text stays inside the box.
  engine::PixelSize m = r.measureText(shown, size, w);
  if (m.width > w || m.height > h)
    return "runs past its " + std::to_string(w) + "x" + std::to_string(h) + " box (" + std::to_string(m.width) + "x" +
           std::to_string(m.height) + " at " + std::to_string(size) + " px)";
  // With letters of 40 px the limit is 18: a fit at 18 px passes and one at 17 px is reported.
  if (size < px * kSmallestShare) return "shrinks from " + std::to_string(px) + " to " + std::to_string(size) + " px";
  // Such text may wrap between characters, so a long run without spaces is no broken word and the
  // check below would report it wrongly.
  if (breaksAnywhere(shown)) return {};
  for (size_t start = 0; start < shown.size();) {
    // For the last word find_first_of returns npos, and min turns that into the end of the text.
    // "Ice Skating" gives 0 to 3, then 4 to 11, and start becomes 12, which ends the loop.
    size_t end = std::min(shown.find_first_of(" \n", start), shown.size());
    std::string word = shown.substr(start, end - start);
    // The word is measured without a wrap width. If it is wider than the box it can only have been
    // split, which the size check above does not notice.
    if (!word.empty() && r.measureText(word, size).width > w) return "cuts the word \"" + word + "\"";
    start = end + 1;
  }
  return {};
}

// The messages of po/tovendale.pot (with their context), as the game looks them up.
std::set<std::pair<std::string, std::string>> catalogueMessages() {
  std::ifstream in(fs::path(TOVENDALE_SOURCE_DIR) / "po" / "tovendale.pot");
  std::set<std::pair<std::string, std::string>> messages;
  // `field` points to the string that a continuation line in quotes is added to; it is null until
  // the first keyword.
  std::string line, context, *field = nullptr, id, ignored;
  auto unquote = [](std::string_view q) {
    std::string out;
    // Starting at 1 and stopping before the last character drops the surrounding quotes.
    for (size_t i = 1; i + 1 < q.size(); ++i) {
      if (q[i] == '\\' && i + 2 < q.size()) {
        char e = q[++i];
        out += e == 'n' ? '\n' : e;
      } else {
        out += q[i];
      }
    }
    return out;
  };
  // Stores the entry read so far and clears it for the next. The catalogue's header has an empty
  // msgid and is therefore not stored.
  auto finish = [&] {
    if (!id.empty()) messages.insert({context, id});
    context.clear();
    id.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind("msgctxt ", 0) == 0) {
      finish();
      context = unquote(line.substr(8));
      field = &context;
    } else if (line.rfind("msgid ", 0) == 0) {
      // After a msgctxt line the id is already empty, and calling finish here would erase the
      // context that belongs to this msgid.
      if (!id.empty()) finish();
      id = unquote(line.substr(6));
      field = &id;
    } else if (line.rfind("msgid_plural ", 0) == 0 || line.rfind("msgstr", 0) == 0) {
      // Plural and translation lines may continue too; their text is sent to `ignored` so that it
      // does not get appended to the id.
      field = &ignored;
    } else if (!line.empty() && line[0] == '"' && field) {
      *field += unquote(line);
    }
  }
  // No keyword follows the last entry, so it has to be stored here.
  finish();
  return messages;
}

// One text to check against one box. When `assemble` is set it is used and `english` stays empty;
// otherwise `english` is looked up without a context.
struct Sample {
  Box box;
  std::string english;                                                   // a message of the catalogue
  std::function<std::string(const engine::Translation&)> assemble = {};  // or a sentence of the game
};

// SetUp collects the labels from the scenes, the test adds the sentences built at run time, and
// then all samples are run through each language.
class TranslatedTextFit : public ::testing::Test {
 protected:
  engine::testing::Harness harness;
  std::vector<Sample> samples;
  std::map<std::string, Box> named;  // boxes of the labels the game fills in, by path

  void SetUp() override {
    // Directory order is unspecified; the sorted set fixes the loading order, and with it which
    // box stays in `named` when two scenes share a path.
    std::set<std::string> sceneNames;
    for (const auto& entry : fs::directory_iterator(fs::path(TOVENDALE_SOURCE_DIR) / "content" / "scenes"))
      if (entry.path().extension() == ".json" && entry.path().stem() != "index")
        sceneNames.insert(entry.path().stem().string());
    for (const std::string& scene : sceneNames) {
      harness.loadScene(scene);
      harness.step(1);
      for (engine::Text* text : harness.world().findObjectsOfType<engine::Text>(true)) {
        Box box = boxOf(*text, scene);
        // Labels without letters are recorded as well, since the game may fill them later and
        // box() must find them.
        named[text->gameObject().path()] = box;
        if (hasLetters(text->text)) samples.push_back({box, text->text});
      }
    }
  }

  // The label whose path ends with `path`.
  const Box& box(const std::string& path) {
    // The slash makes the match start at a whole object name, so "Name" does not find "NickName".
    // If several paths match, the first in sorted order is returned.
    for (const auto& [full, b] : named)
      if (full == path || full.ends_with("/" + path)) return b;
    throw std::runtime_error("no label at " + path);
  }
};

TEST_F(TranslatedTextFit, EveryTextFitsItsBoxInEveryLanguage) {
  using engine::format;
  const std::vector<std::string> numbers = {"three", "four", "five", "six", "seven", "eight", "nine"};
  for (const std::string& a : numbers)
    for (const std::string& b : numbers)
      samples.push_back({box("ParentalGate/Gate/Card/Question"), "", [a, b](const engine::Translation& t) {
                           return format(t.text("Grown-ups only: {a} \u00d7 {b} = ?"),
                                         {{"a", t.text(a, "number")}, {"b", t.text(b, "number")}});
                         }});
  const char* seconds[] = {"one", "two", "seven", "twenty-seven", "thirty"};
  // Languages differ in their plural forms; Russian, for one, uses different forms for 1, 2 and 7.
  for (unsigned long n : {1ul, 2ul, 7ul, 27ul, 30ul})
    samples.push_back({box("ParentalGate/Gate/Card/Refusal/Words"), "", [n, &seconds](const engine::Translation& t) {
                         const char* word = seconds[n == 1 ? 0 : n == 2 ? 1 : n == 7 ? 2 : n == 27 ? 3 : 4];
                         return format(t.plural("Ask a grown-up! The gate opens again in {n} second.",
                                                "Ask a grown-up! The gate opens again in {n} seconds.", n),
                                       {{"n", t.text(word, "number")}});
                       }});
  samples.push_back({box("ParentsCorner/Panel/Card/Version"), "", [](const engine::Translation& t) {
                       return format(t.text("Version {version}"), {{"version", "0.1.0"}});
                     }});
  samples.push_back({box("ParentsCorner/Panel/Card/InternetUse"),
                     "This copy of the game has no internet address set: it sends nothing, even with \"Let the game "
                     "use the internet\" on."});
  for (const char* place : {"Wash Room", "Dress Up Corner", "Eating Room", "Ice Skating", "Underwater", "Snow Man"})
    samples.push_back({box("ParentsCorner/Panel/Card/Scene/Name"), "",
                       [place](const engine::Translation& t) { return t.text(place, "place"); }});
  // A language's own name is shown unchanged whichever language is set.
  for (const engine::Language& l : engine::Translation::languages())
    samples.push_back({box("ParentsCorner/Panel/Card/Language/Name"), "",
                       [name = std::string(l.ownName)](const engine::Translation&) { return name; }});
  engine::GameObject* row = harness.world().templateObject("AchievementRow");
  ASSERT_NE(row, nullptr);
  // The rows are measured on the template, whose labels are looked up directly and not through
  // box().
  Box rowName = boxOf(*row->transform().find("Name")->gameObject().getComponent<engine::Text>(), "AchievementRow");
  Box rowWords =
      boxOf(*row->transform().find("Description")->gameObject().getComponent<engine::Text>(), "AchievementRow");
  // Each name is checked twice: alone in its row, and translated inside the translated banner
  // sentence.
  for (const char* name : {"Bear Hugs", "Snowman Builder", "Mouse Catcher", "Skate Star", "Cartoon Time"}) {
    samples.push_back({rowName, name});
    samples.push_back({box("AchievementsOverlay/UnlockBanner/Text"), "", [name](const engine::Translation& t) {
                         return format(t.text("{name} is Unlocked"), {{"name", t.text(name)}});
                       }});
  }
  for (const char* words : {"Build a snowman, piece by piece", "Catch fish with the fishing rod",
                            "Break the ice and free the turtle", "Tap the bronze medal for 21 points"})
    samples.push_back({rowWords, words});

  engine::Rasterizer rasterizer;
  ASSERT_TRUE(rasterizer.hasLabelFont());
  engine::Translation translation;
  for (const std::string& code : languages()) {
    translation.setLanguage(code);
    // Without this check, a catalogue that failed to load could let the test measure the wrong
    // language's text and pass.
    ASSERT_EQ(translation.language(), code) << "the " << code << " catalogue is built and found";
    for (const Sample& s : samples) {
      std::string shown = s.assemble ? s.assemble(translation) : translation.text(s.english);
      std::string problem = misfit(rasterizer, shown, s.box);
      EXPECT_TRUE(problem.empty()) << code << ", " << s.box.where << ": \"" << shown << "\" " << problem;
    }
  }
}

TEST(TranslatedText, EveryLanguageTranslatesEveryMessage) {
  auto messages = catalogueMessages();
  // An unreadable catalogue file yields an empty set, and the loops below would then pass without
  // checking anything.
  ASSERT_GT(messages.size(), 100u);
  engine::Translation translation;
  for (const engine::Language& l : engine::Translation::languages()) {
    // The message ids are themselves the English text, so English needs no translation.
    if (std::string_view(l.code) == "en") continue;
    translation.setLanguage(l.code);
    for (const auto& [context, id] : messages)
      EXPECT_TRUE(translation.has(id, context)) << l.code << " does not translate \"" << id << "\"";
  }
}

}  // namespace

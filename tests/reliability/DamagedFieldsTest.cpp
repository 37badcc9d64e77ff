// Damaged values in content files: each one is reported with its file, object and field, the
// object keeps a safe value, and the scene plays on. None may pass without a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

namespace fs = std::filesystem;

// A small content directory on disk with a sound scene and the scene under test, removed again by
// the destructor. The process id in the name keeps test programs running side by side apart, but
// two folders in one process would share a path, so only one may be alive at a time.
struct ContentFolder {
  fs::path dir = fs::temp_directory_path() / ("tovendale-fields-" + std::to_string(::getpid()));
  explicit ContentFolder(const std::string& scene) {
    fs::create_directories(dir / "scenes");
    write("scenes/index.json", R"(["0.Good", "1.Bad"])");
    write("scenes/0.Good.json", R"({"objects": [{"name": "Still"}]})");
    write("scenes/1.Bad.json", scene);
  }
  ~ContentFolder() { fs::remove_all(dir); }
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
};

// One row of the table: `object` is JSON text placed after the name of "A", `field` is the part of
// the message to look for, and `kept` looks at the loaded object. A row without `kept` checks the
// message alone, since the default does nothing.
struct Damage {
  const char* what;
  std::string object;                                    // the entry of the object "A"
  const char* field;                                     // what the message must name after the file and the object
  std::function<void(Harness&)> kept = [](Harness&) {};  // checks the safe value kept
};

// A scene with one damaged object "A", loaded as --scene does: the messages and the log.
std::string loadErrors(Harness& h) {
  // Damage may come out as an exception from the load or as logged errors, and both are joined
  // here so that the tests need not know which way a fault is reported. An empty result means that
  // neither happened.
  std::string all;
  try {
    h.world().loadSceneNow("1.Bad");
  } catch (const std::exception& e) {
    all = e.what();
  }
  for (const std::string& line : h.errors()) all += "\n" + line;
  return all;
}

engine::Vec3 position(Harness& h) { return h.object("A").transform().localPosition(); }

// The rows show two kinds of safe value. Some bad values give way to a fallback: a font size of
// 2e9 leaves 48, a mass of -1e39 leaves 1. Others are brought to the nearest bound: a font size of
// 5000 leaves 1000, a volume of 7 leaves 1. Where the exact value does not matter the check is
// only an inequality, such as a mass above 0.
TEST(DamagedFields, EveryValueOutOfRangeNamesFileObjectAndFieldAndKeepsASafeValue) {
  // Plain one-byte characters, so the cut can fall exactly on the byte limit; the row expects
  // kContentTextBytes bytes to remain. The test further down covers a limit that falls inside a
  // character.
  const std::string longText(100000, 'x');
  const Damage cases[] = {
      {"a position of 1e39 (infinite as a float)", R"("pos": [1e39, 0])", "object 'A' field 'pos'",
       [](Harness& h) { EXPECT_EQ(position(h).x, 0); }},
      {"a position of 1e300", R"("pos": [5, 1e300])", "object 'A' field 'pos'",
       [](Harness& h) { EXPECT_EQ(position(h).y, 0); }},
      {"a rotation of -1e300", R"("rot": -1e300)", "object 'A' field 'rot'"},
      {"a scale of 1e39", R"("scale": 1e39)", "object 'A' field 'scale'",
       [](Harness& h) { EXPECT_EQ(h.object("A").transform().localScale().x, 1); }},
      {"a negative size", R"("size": [-5, 10])", "object 'A' field 'size'",
       [](Harness& h) { EXPECT_GE(h.object("A").transform().size().x, 0); }},
      {"a size of 1e300", R"("size": [1e300, 1e300])", "object 'A' field 'size'"},
      {"a pivot of 1e39", R"("pivot": [1e39, 0.5])", "object 'A' field 'pivot'"},
      {"a collider of no size", R"("BoxCollider2D": {"size": [0, 0]})",
       "object 'A' component 'BoxCollider2D' field 'size'",
       [](Harness& h) { EXPECT_GT(h.component<engine::BoxCollider2D>("A").size().x, 0); }},
      {"a collider of 1e38", R"("BoxCollider2D": {"size": [1e38, 1e38]})",
       "object 'A' component 'BoxCollider2D' field 'size'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::BoxCollider2D>("A").size().x, 1); }},
      {"a mass of -1e39", R"("Rigidbody2D": {"mass": -1e39})", "component 'Rigidbody2D' field 'mass'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::Rigidbody2D>("A").mass(), 1); }},
      {"a mass of -1", R"("Rigidbody2D": {"mass": -1})", "component 'Rigidbody2D' field 'mass'",
       [](Harness& h) { EXPECT_GT(h.component<engine::Rigidbody2D>("A").mass(), 0); }},
      {"a font size of 2e9", R"("Text": {"fontSize": 2e9})", "component 'Text' field 'fontSize'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::Text>("A").fontSize, 48); }},
      {"a font size of 5000", R"("Text": {"fontSize": 5000})", "component 'Text' field 'fontSize'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::Text>("A").fontSize, 1000); }},
      {"a text of 100,000 characters", R"("Text": {"text": ")" + longText + "\"}", "component 'Text' field 'text'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::Text>("A").text.size(), engine::kContentTextBytes); }},
      {"an alignment number out of range", R"("Text": {"alignment": 99})", "component 'Text' field 'alignment'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::Text>("A").alignment, engine::TextAlignment::Center); }},
      {"a fill method of -1", R"("Image": {"fillMethod": -1})", "component 'Image' field 'fillMethod'"},
      {"2e9 particles", R"("ParticleSystem": {"maxParticles": 2e9, "burstCount": 2e9})",
       "component 'ParticleSystem' field 'maxParticles'",
       [](Harness& h) { EXPECT_LE(h.component<engine::ParticleSystem>("A").burstCount, 1000); }},
      {"a burst of 5000 particles", R"("ParticleSystem": {"burstCount": 5000})",
       "component 'ParticleSystem' field 'burstCount'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::ParticleSystem>("A").burstCount, 1000); }},
      {"colour channels outside 0..1", R"("SpriteRenderer": {"color": [2, -1, 0.5, 1e39]})",
       "component 'SpriteRenderer' field 'color'",
       [](Harness& h) {
         // Each channel is limited on its own: red 2 comes down to 1, green -1 comes up to 0, and
         // an alpha of 1e39 must end as 1, not as infinity.
         engine::Color c = h.component<engine::SpriteRenderer>("A").color;
         EXPECT_EQ(c.r, 1);
         EXPECT_EQ(c.g, 0);
         EXPECT_EQ(c.a, 1);
       }},
      {"a volume of 7", R"("AudioSource": {"volume": 7})", "component 'AudioSource' field 'volume'",
       [](Harness& h) { EXPECT_EQ(h.component<engine::AudioSource>("A").volume, 1); }},
      {"a bounciness of 1e300", R"("BoxCollider2D": {"bounciness": 1e300})",
       "component 'BoxCollider2D' field 'bounciness'"},
      {"children that are an object", R"("children": {"a": 1})", "object 'A' field 'children'"},
      {"an unknown field", R"("BoxCollider2D": {"__x": 1})", "component 'BoxCollider2D' field '__x'"},
      {"an unknown key of the object", R"("__x": 1)", "object 'A': unknown component type '__x'"},
      {"a key given twice", R"("pos": [1, 2], "pos": [3, 4])", "the key 'pos' is given twice"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // The row's text becomes further keys of "A": "rot": -1e300 gives {"name": "A", "rot":
    // -1e300}. That is why a row can add a plain field, a component, an unknown key or even the
    // same key twice.
    ContentFolder content(R"({"objects": [{"name": "A", )" + d.object + "}]}");
    // The harness reads from this folder, so `content` is declared first: locals are destroyed in
    // reverse order, and the files outlive the harness.
    Harness h(HarnessOptions{.contentDir = content.dir});
    std::string errors = loadErrors(h);
    // File and field are looked for separately, because the rows differ in how much of the path
    // between them they spell out. The messages are cut to 400 characters so that a failing row
    // does not flood the test output.
    EXPECT_NE(errors.find("scenes/1.Bad.json: "), std::string::npos) << errors.substr(0, 400);
    EXPECT_NE(errors.find(d.field), std::string::npos) << errors.substr(0, 400);
    // For a repeated key and for children that are no list, only the message is checked. The lines
    // below need a loaded object "A", and these two rows do not count on one.
    if (errors.find("given twice") != std::string::npos || errors.find("'children'") != std::string::npos) continue;
    d.kept(h);
    h.step(3);  // and the scene plays on with what was kept
  }
}

// The counterpart of the table above: unusual values that must not be reported. A negative or zero
// scale, a position far off the screen and an object size with a height of 0 are all allowed,
// whereas a collider of size 0 is reported above; the collider here therefore has a height of 0.5.
TEST(DamagedFields, ValuesInsideTheirRangesLoadWithoutAWord) {
  ContentFolder content(R"({"objects": [{"name": "A", "pos": [-20960, 540], "scale": [0, -1, 1], "size": [44000, 0],
      "BoxCollider2D": {"size": [44000, 0.5], "bounciness": 0.75}, "Rigidbody2D": {"mass": 0.4},
      "Text": {"text": "ÄÖÜ", "fontSize": 84, "alignment": "Right", "outlineWidth": 31}}]})");
  Harness h(HarnessOptions{.contentDir = content.dir});
  // Compared with the empty string, so a single logged error or an exception fails the test,
  // whatever its wording.
  EXPECT_EQ(loadErrors(h), "");
  EXPECT_EQ(h.object("A").transform().localPosition().x, -20960);
  EXPECT_EQ(h.component<engine::Text>("A").fontSize, 84);
}

// The leading "x" moves every two-byte character to an odd offset. With a limit of 10 bytes, for
// example, "x" and four characters fill 9 bytes and the fifth would need bytes 10 and 11, so it
// has to go as a whole and 9 bytes stay. The same sum gives kContentTextBytes - 1 below, which
// relies on the limit being even.
TEST(DamagedFields, ATextCutShortEndsOnAWholeCharacter) {
  // The 10 bytes on top make sure that the text is over the limit and really gets cut.
  std::string text;
  while (text.size() < engine::kContentTextBytes + 10) text += "é";  // two bytes each
  text = "x" + text;                                                 // so that the cut falls inside a character
  ContentFolder content(R"({"objects": [{"name": "A", "Text": {"text": ")" + text + "\"}}]}");
  Harness h(HarnessOptions{.contentDir = content.dir});
  std::string errors = loadErrors(h);
  EXPECT_NE(errors.find("component 'Text' field 'text': a text of"), std::string::npos) << errors.substr(0, 400);
  const std::string& kept = h.component<engine::Text>("A").text;
  EXPECT_EQ(kept.size(), engine::kContentTextBytes - 1);
  // The size alone would also fit a text with its tail altered; this shows that what is kept is
  // the unchanged beginning of the original.
  EXPECT_EQ(kept, text.substr(0, kept.size()));
}

// One damaged library file, given as text. `expected` has to follow the file name and ": "
// directly, so it starts with the clip, animator or sprite at fault.
struct FileDamage {
  const char* what;
  std::string text;
  const char* expected;  // after the file's name
};

// The library gets its text directly, so the file name is only a label that has to come back in
// the message. A damaged entry must be reported through the log and must not throw, which would
// also lose the sound entries of the same file.
TEST(DamagedFields, AnimationEntriesOutOfRangeNameTheirFileAndClip) {
  // Builds [0, 1], [1, 1], [2, 1] and so on. The times rise by one second and the values are
  // plain, so the number of keys is what stands out.
  std::string manyKeys;
  for (int i = 0; i < 200000; ++i) manyKeys += (i ? ", [" : "[") + std::to_string(i) + ", 1]";
  const FileDamage cases[] = {
      {"200,000 keys", R"({"clips": {"many": {"tracks": [{"property": "opacity", "keys": [)" + manyKeys + "]}]}}}",
       "clip 'many': track 'opacity' has 200000 keys"},
      {"a key at 1e300 s", R"({"clips": {"late": {"tracks": [{"property": "opacity", "keys": [[1e300, 1]]}]}}})",
       "clip 'late': key times are seconds"},
      {"an event at 1e39 s", R"({"clips": {"late": {"events": [{"time": 1e39, "method": "Play"}]}}})",
       "clip 'late': event times are seconds"},
      {"a length of 1e300", R"({"clips": {"long": {"length": 1e300}}})", "clip 'long': \"length\""},
      {"a wrap that is a number", R"({"clips": {"odd": {"wrap": 5}}})", "clip 'odd': type must be string"},
      {"a transition that is a number", R"({"animators": {"a": {"states": {"s": {}}, "transitions": [5]}}})",
       "animator 'a': "},
      {"clips that are a list", R"({"clips": [1, 2]})", "\"clips\" must map names to clips"},
  };
  for (const FileDamage& d : cases) {
    SCOPED_TRACE(d.what);
    Harness h;
    // A new library for each row, so that no clip of an earlier row is still in it.
    engine::AnimationLibrary clips;
    EXPECT_NO_THROW(clips.addText("animations/bad.json", d.text));
    std::string all;
    for (const std::string& e : h.errors()) all += e + "\n";
    EXPECT_NE(all.find(std::string("animations/bad.json: ") + d.expected), std::string::npos) << all.substr(0, 400);
    // The JSON library begins its own messages with a "json.exception" tag. Its explanation may be
    // passed on, as in "type must be string", but not the tag.
    EXPECT_EQ(all.find("json.exception"), std::string::npos) << all.substr(0, 400);
  }
}

// Works as the animation test does, with sprite entries. The size [100000, 100000] is finite and
// well formed but would come to 10,000,000,000 pixels, so a check for infinite numbers alone would
// let it through. Rows whose expected text ends after the sprite's name leave the reason open.
TEST(DamagedFields, SpriteEntriesOfTheWrongTypeNameTheirFileAndSprite) {
  const FileDamage cases[] = {
      {"a size of 1e39", R"({"wash_floor": {"shape": "rect", "size": 1e39}})", "sprite 'wash_floor': field 'size'"},
      {"a size of gigapixels", R"({"wash_floor": {"shape": "rect", "size": [100000, 100000]}})",
       "sprite 'wash_floor': field 'size'"},
      {"a size that is a text", R"({"wash_floor": {"shape": "rect", "size": "big"}})",
       "sprite 'wash_floor': field 'size'"},
      {"a stack that is a number", R"({"wash_floor": {"stack": 7}})", "sprite 'wash_floor': "},
      {"a layer that is a number", R"({"wash_floor": {"stack": [5]}})", "sprite 'wash_floor': "},
      {"a gradient that is a number", R"({"wash_floor": {"shape": "rect", "size": 10, "gradient": 3}})",
       "sprite 'wash_floor': "},
  };
  for (const FileDamage& d : cases) {
    SCOPED_TRACE(d.what);
    Harness h;
    engine::SpriteLibrary sprites;
    // As with clips, a wrong entry may not throw out of addText; what went wrong is read from the
    // harness's errors afterwards.
    EXPECT_NO_THROW(sprites.addText("sprites/washroom.json", d.text));
    std::string all;
    for (const std::string& e : h.errors()) all += e + "\n";
    EXPECT_NE(all.find(std::string("sprites/washroom.json: ") + d.expected), std::string::npos) << all.substr(0, 400);
    EXPECT_EQ(all.find("json.exception"), std::string::npos) << all.substr(0, 400);
  }
}

}  // namespace

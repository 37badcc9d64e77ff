/*
 * Checks when a button runs its click actions, both the calls listed under onClick in the content
 * and the listeners added in code. The tests load the same canvas into a new fixture, drive the
 * pointer through the harness and read the outcome from the probe's total or from a list the
 * listeners write to. The buttons add 1, 10 and 100, so the total shows which of them clicked and
 * how often.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {

// Sums the arguments it is called with. The reflected name "Add" is what the content refers to as
// "ClickProbe.Add".
class ClickProbe : public Component {
 public:
  int total = 0;
  void Add(int n) { total += n; }
  static void reflect(TypeInfo<ClickProbe>& t) { t.field("total", &ClickProbe::total).method("Add", &ClickProbe::Add); }
};
TOVENDALE_COMPONENT(ClickProbe);

namespace {

using testing::canvasPixel;
using testing::UiFixture;

// Two buttons side by side: "A" at x -300 and "B" at x +300, each 200 × 100 uiUnits.
constexpr const char* kButtons = R"(
  {"name": "Probe", "ClickProbe": {}},
  {"name": "Canvas", "Canvas": {},
   "children": [
     {"name": "A", "pos": [-300, 0], "size": [200, 100], "Image": {"sprite": "button"},
      "Button": {"onClick": [{"target": "Probe", "method": "ClickProbe.Add", "arg": 1}]},
      "children": [{"name": "Label", "size": [200, 100], "Text": {"text": "A"}}]},
     {"name": "B", "pos": [300, 0], "size": [200, 100], "Image": {"sprite": "button"},
      "Button": {"onClick": [{"target": "Probe", "method": "ClickProbe.Add", "arg": 10}]}},
     {"name": "Hidden", "pos": [0, -300], "scale": [0, 0, 0], "size": [200, 100], "Image": {"sprite": "red"},
      "Button": {"onClick": [{"target": "Probe", "method": "ClickProbe.Add", "arg": 100}]}}
   ]})";

// The buttons reach 50 up and down from y 0, so kOutside, at y 300, is clear of both, and of
// Hidden at y -300.
const Vec2 kOnA = canvasPixel(-300, 0), kOnB = canvasPixel(300, 0), kOutside = canvasPixel(0, 300);

struct ClickCase {
  const char* name;
  Vec2 pressAt, releaseAt;
  int expected;
};

TEST(Button, ClicksOnlyOnReleaseOverTheButtonItWasPressedOn) {
  const ClickCase cases[] = {
      {"press and release on A", kOnA, kOnA, 1},
      {"press on A, release on B", kOnA, kOnB, 0},
      {"press outside, release on A", kOutside, kOnA, 0},
      {"press on A, release outside", kOnA, kOutside, 0},
      {"press and release on B", kOnB, kOnB, 10},
      {"a picture scaled to nothing over A takes no press", kOnA, kOnA, 1},
      {"the label on A leaves the press to A", canvasPixel(-300, 40), canvasPixel(-260, -40), 1},
  };
  for (const ClickCase& c : cases) {
    // A new fixture for every case, so the total starts at 0 and no press is carried over.
    UiFixture f;
    f.add(kButtons);
    auto& probe = f.harness.component<ClickProbe>("Probe");
    f.harness.press(c.pressAt);
    EXPECT_EQ(probe.total, 0) << c.name << ": nothing clicks on the press";
    f.harness.move(c.releaseAt);
    f.harness.release();
    EXPECT_EQ(probe.total, c.expected) << c.name;
    // Further frames without input would reveal a click that is delivered late or repeated.
    f.harness.step(3);
    EXPECT_EQ(probe.total, c.expected) << c.name << ": clicks once";
  }
}

TEST(Button, NeverClicksWhenNotInteractableOrSwitchedOff) {
  UiFixture f;
  f.add(kButtons);
  auto& probe = f.harness.component<ClickProbe>("Probe");
  auto& a = f.harness.component<Button>("Canvas/A");

  a.interactable = false;
  f.harness.tap(kOnA);
  EXPECT_EQ(probe.total, 0);

  a.interactable = true;
  a.setEnabled(false);
  f.harness.tap(kOnA);
  EXPECT_EQ(probe.total, 0);

  a.setEnabled(true);
  // The press lands while the button is still interactable, so this covers the state at the moment
  // of release.
  f.harness.press(kOnA);
  a.interactable = false;  // switched off while held
  f.harness.release();
  EXPECT_EQ(probe.total, 0);

  // The same tap counts once both switches are back on, which shows that the zeros above come from
  // the switches and not from a missed position.
  a.interactable = true;
  f.harness.tap(kOnA);
  EXPECT_EQ(probe.total, 1);

  f.harness.object("Canvas/A").setActive(false);
  f.harness.tap(kOnA);
  EXPECT_EQ(probe.total, 1);
}

TEST(Button, ListenersCanBeAddedAndRemovedAtRunTime) {
  UiFixture f;
  f.add(kButtons);
  auto& b = f.harness.component<Button>("Canvas/B");
  std::vector<std::string> heard;
  int first = b.addListener([&] { heard.push_back("first"); });
  int second = b.addListener([&] { heard.push_back("second"); });
  // Removal goes by this id, so two listeners must not share one.
  EXPECT_NE(first, second);

  f.harness.tap(kOnB);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(f.harness.component<ClickProbe>("Probe").total, 10) << "content calls still run";

  EXPECT_TRUE(b.removeListener(first));
  EXPECT_FALSE(b.removeListener(first)) << "already removed";
  heard.clear();
  f.harness.tap(kOnB);
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));

  // A listener that removes itself and adds another while the click runs.
  int self = 0;
  // The lambda captures self by reference: the id is assigned when addListener returns, before any
  // click can read it. A listener added during a click waits for the next one, so the first tap
  // gives "second", "once" and the following tap "second", "added".
  self = b.addListener([&] {
    heard.push_back("once");
    b.removeListener(self);
    b.addListener([&] { heard.push_back("added"); });
  });
  heard.clear();
  f.harness.tap(kOnB);
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "once"}));
  heard.clear();
  f.harness.tap(kOnB);
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "added"}));

  b.removeAllListeners();
  heard.clear();
  f.harness.tap(kOnB);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(b.listenerCount(), 0u);
}

TEST(Button, AnErrorInAListenerIsLoggedAndTheGameGoesOn) {
  UiFixture f;
  f.add(kButtons);
  f.harness.component<Button>("Canvas/B").addListener([] { throw std::runtime_error("boom"); });
  f.harness.tap(kOnB);
  ASSERT_EQ(f.harness.errors().size(), 1u) << ::testing::PrintToString(f.harness.errors());
  EXPECT_NE(f.harness.errors()[0].find("boom"), std::string::npos);
  // B's content call still added its 10 although the listener threw, and A then adds 1, giving 11.
  f.harness.tap(kOnA);
  EXPECT_EQ(f.harness.component<ClickProbe>("Probe").total, 11);
}

}  // namespace
}  // namespace engine

// The layout rule of every scene, played with the overlays the splash makes for the run:
// no thing the child can pick up or tap has its centre under an overlay (the home, heart,
// map and camera buttons, the trophy, the star bar, the gift bubbles) at any moment of a
// long watch, so moving things are checked along their paths; and the star bar and the
// bubbles never lie over a character.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ContentFiles.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::Vec2;
using engine::testing::Harness;

namespace {

constexpr float kWatchSeconds = 30;
constexpr float kSampleSeconds = 0.5f;

struct Box {
  Vec2 centre, half;
  bool empty() const { return half.x <= 0 || half.y <= 0; }
  bool contains(Vec2 p) const {
    return !empty() && std::abs(p.x - centre.x) < half.x && std::abs(p.y - centre.y) < half.y;
  }
  bool overlaps(const Box& o) const {
    return !empty() && !o.empty() && std::abs(o.centre.x - centre.x) < half.x + o.half.x &&
           std::abs(o.centre.y - centre.y) < half.y + o.half.y;
  }
};

// The object's rectangle in world space (its bounding box when turned).
Box boxOf(const GameObject& go) {
  const engine::Transform& t = go.transform();
  Vec2 size = t.size(), pivot = t.pivot();
  Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
  Vec2 c = t.transformPoint({lo.x + size.x / 2, lo.y + size.y / 2});
  Vec2 a = t.transformPoint({lo.x + size.x, lo.y + size.y}), b = t.transformPoint({lo.x, lo.y + size.y});
  return {c, {std::max(std::abs(a.x - c.x), std::abs(b.x - c.x)), std::max(std::abs(a.y - c.y), std::abs(b.y - c.y))}};
}

// A character is drawn by its parts: its box holds every part that is drawn.
Box drawnBoxOf(const GameObject& go) {
  Box box = boxOf(go);
  bool any = go.transform().hasRect() && go.getComponent<engine::Graphic>();
  Vec2 lo{box.centre.x - box.half.x, box.centre.y - box.half.y},
      hi{box.centre.x + box.half.x, box.centre.y + box.half.y};
  if (!any) lo = {1e9f, 1e9f}, hi = {-1e9f, -1e9f};
  for (const engine::Transform* child : go.transform().children()) {
    const GameObject& part = child->gameObject();
    if (!part.activeInHierarchy()) continue;
    Box b = drawnBoxOf(part);
    if (b.empty()) continue;
    lo = {std::min(lo.x, b.centre.x - b.half.x), std::min(lo.y, b.centre.y - b.half.y)};
    hi = {std::max(hi.x, b.centre.x + b.half.x), std::max(hi.y, b.centre.y + b.half.y)};
  }
  if (lo.x > hi.x) return {};
  return {{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2}};
}

bool isCharacter(const GameObject& go) {
  static const std::set<std::string> tags = {"Boy", "Girl", "Male", "Female", "Player"};
  return tags.contains(go.tag);
}

bool inOverlay(const GameObject& go) {
  for (const engine::Transform* t = &go.transform(); t; t = t->parent()) {
    const std::string& n = t->gameObject().name;
    if (n == "HomeOverlay" || n == "AchievementsOverlay" || n == "star_bar" || n == "Placeholder") return true;
  }
  return false;
}

struct Overlay {
  std::string path;
  Box box;
  bool coversCharacters;  // the star bar and the bubbles lie in the room, under the buttons' row
};

// The gift bubbles sit side by side as one row.
bool bothBubbles(const Overlay& a, const Overlay& b) {
  return a.path.ends_with("/Placeholder") && b.path.ends_with("/Placeholder");
}

std::vector<Overlay> overlaysOf(Harness& h) {
  std::vector<Overlay> found;
  for (GameObject* go : h.world().objects()) {
    if (!go->activeInHierarchy()) continue;
    bool button = go->transform().parent() && go->transform().parent()->gameObject().name == "Content" &&
                  go->transform().root()->gameObject().name == "HomeOverlay" && go->getComponent<engine::Button>();
    bool trophy = go->name == "Trophy" && go->transform().root()->gameObject().name == "AchievementsOverlay";
    bool inRoom = go->name == "star_bar" || go->name == "Placeholder";
    if (button || trophy || inRoom) found.push_back({go->path(), boxOf(*go), inRoom});
  }
  return found;
}

// What the finger can pick up (a body of its own) or tap (a live button).
bool isPlayThing(const GameObject& go) {
  // The flying star crosses the whole screen by design, over everything.
  if (!go.activeInHierarchy() || inOverlay(go) || go.destroyRequested() || go.tag == "flying_star") return false;
  if (go.getComponent<engine::Rigidbody2D>() && go.getComponent<engine::BoxCollider2D>()) return true;
  // The stars to collect come at any of their spawn points.
  if (go.transform().parent() && go.transform().parent()->gameObject().name == "Spawns") return true;
  auto* button = go.getComponent<engine::Button>();
  if (!button || !button->enabled() || !button->interactable) return false;
  auto* graphic = go.getComponent<engine::Graphic>();
  return !graphic || graphic->receivesPointer();
}

// Every scene file but the splash, which opens the menu before a watch could end.
std::vector<std::string> everyScene() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(engine::defaultContentDir() / "scenes")) {
    std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".json" && name != "index" && name != "0.Splash") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class OverlayLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(OverlayLayout, NothingToPlayWithLiesUnderAnOverlayAndNoOverlayLiesOverACharacter) {
  const std::string scene = GetParam();
  Harness h(engine::testing::HarnessOptions{.backgroundLoads = false});
  h.prefs().setInt("privacy", 1);
  h.prefs().setInt("rateus", 1);
  h.loadScene("0.Splash");
  h.loadScene(scene);
  h.step(5);
  std::set<std::string> reported;
  auto report = [&](const std::string& line) {
    if (reported.insert(line).second) ADD_FAILURE() << scene << ": " << line;
  };
  for (float t = 0; t < kWatchSeconds && h.world().sceneName() == scene; t += kSampleSeconds) {
    std::vector<Overlay> overlays = overlaysOf(h);
    for (const Overlay& a : overlays)
      for (const Overlay& b : overlays)
        if (&a != &b && b.coversCharacters && (!a.coversCharacters || a.path < b.path) && !bothBubbles(a, b) &&
            a.box.overlaps(b.box))
          report(a.path + " lies over " + b.path);
    // The panel the characters and things come out of is picked from anywhere on it.
    for (auto* panel : h.world().findObjectsOfType<engine::ScrollRect>()) {
      if (inOverlay(panel->gameObject())) continue;
      for (const Overlay& o : overlays)
        if (o.box.overlaps(boxOf(panel->gameObject())))
          report(o.path + " lies over the panel " + panel->gameObject().path());
    }
    for (GameObject* go : h.world().objects()) {
      if (!isPlayThing(*go)) continue;
      Box thing = boxOf(*go);
      for (const Overlay& o : overlays) {
        if (o.box.contains(thing.centre)) report(go->path() + " has its centre under " + o.path);
        // Two buttons over each other answer one tap with the wrong one (a screen-wide
        // backdrop button aside).
        bool backdrop = thing.half.x > 4 * o.box.half.x;
        if (!o.coversCharacters && !backdrop && go->getComponent<engine::Button>() && o.box.overlaps(thing))
          report(o.path + " lies over the button " + go->path());
        if (o.coversCharacters && isCharacter(*go) && o.box.overlaps(drawnBoxOf(*go)))
          report(o.path + " lies over the character " + go->path());
      }
    }
    h.advance(kSampleSeconds);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, OverlayLayout, ::testing::ValuesIn(everyScene()), [](const auto& info) {
  std::string n = info.param;
  std::replace(n.begin(), n.end(), '.', '_');
  return n;
});

}  // namespace

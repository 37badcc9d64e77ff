/*
 * Loads an outdoor scene, adds the achievement objects and runs one frame, then lets tests act on
 * objects by path by turning world positions into canvas pixels.
 */
#include "tests/scenes/town/outdoor/OutdoorFixture.h"

#include "engine/platform/PreferenceStore.h"

namespace outdoortest {

Place::Place(const std::string& scene) {
  h.loadScene(scene);
  h.addObjects(
      R"({"objects": [{"name": "Store", "Mubo_GameData": {}}, {"name": "Updater", "AchievementUpdater": {}}]})");
  h.step();
}

// A key that was never stored reads as 0.
float Place::progress(const std::string& key) const { return h.prefs().getFloat(key, 0); }

engine::Vec2 Place::pixelOf(const std::string& path) const {
  engine::Vec3 p = h.object(path).transform().position();
  return h.screenOfWorld({p.x, p.y});
}

void Place::carry(const std::string& path, const std::string& onto, std::initializer_list<engine::Vec2> via) {
  h.press(pixelOf(path));
  // A few frames at each point, so that physics steps see the thing leave and arrive.
  for (engine::Vec2 p : via) {
    h.move(p);
    h.step(3);
  }
  // Measured only after the detour, because the target may itself be moving, as the sailing boat
  // does.
  engine::Vec2 to = pixelOf(onto);
  h.move(to);
  h.move({to.x + 2, to.y});
  h.step(3);
  h.release();
  h.step(2);
}

bool Place::active(const std::string& path) const { return h.object(path).activeInHierarchy(); }

}  // namespace outdoortest

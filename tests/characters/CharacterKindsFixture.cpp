/*
 * Builds a play scene as JSON and drives a finger across it for the character tests. The free
 * functions make object entries, which a test collects into an array and hands to Room; Room loads
 * them inside the full scene and steps it once. After that, carry moves things by pointer events
 * alone, while canvasOf and plays read back the outcome. Positions go in and come out as canvas
 * points, so the conversions to pixels and from world units stay in here.
 */
#include "tests/characters/CharacterKindsFixture.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Camera.h"

namespace kindtest {

Json scene(Json items) {
  return {{"objects",
           {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"Camera", Json::object()}},
            {{"template", "SoundManager"}},
            {{"name", "DragAndDrop"},
             {"DragAndDropPelmo", {{"ItemParent", "Canvas/Items"}, {"dropSound", "."}}},
             {"AudioSource", {{"clip", "drop"}, {"playOnAwake", false}}}},
            {{"name", "Canvas"},
             {"Canvas", {{"renderMode", "ScreenSpaceCamera"}}},
             {"children",
              {{{"name", "Floor"},
                {"tag", "surface"},
                {"pos", point({0, -500})},
                {"size", point({4000, 80})},
                {"BoxCollider2D", {{"size", point({4000, 80})}}}},
               {{"name", "Items"}, {"children", std::move(items)}}}}}}}};
}

Json area(const std::string& name, const std::string& tag, engine::Vec2 at, engine::Vec2 size, const Json& extra) {
  Json a = {{"name", name},
            {"tag", tag},
            {"pos", point(at)},
            {"size", point(size)},
            {"BoxCollider2D", {{"size", point(size)}, {"isTrigger", true}}}};
  // An entry in `extra` replaces the one of the same key as a whole: passing a BoxCollider2D drops
  // both the size and the trigger flag set above.
  a.update(extra);
  return a;
}

Json from(const std::string& templateName, const std::string& name, engine::Vec2 at, const Json& extra) {
  Json o = {{"template", templateName}, {"name", name}, {"pos", point(at)}};
  o.update(extra);
  return o;
}

Json freeCharacter(const std::string& templateName, const std::string& component, const std::string& name,
                   engine::Vec2 at, const Json& extra) {
  Json c = from(templateName, name, at, {{component, {{"inPanel", false}}}, {"BoxCollider2D", {{"isTrigger", false}}}});
  c.update(extra);
  // The update may have replaced the component's entry with the caller's, so inPanel is written
  // again here. A caller can add other fields but cannot put the character back in the panel.
  if (!extra.contains(component)) c[component] = {{"inPanel", false}};
  else c[component]["inPanel"] = false;
  return c;
}

Room::Room(Json items) {
  h.addObjects(scene(std::move(items)));
  h.step();
}

engine::Vec2 Room::canvasOf(const std::string& path) const {
  engine::Vec3 p = h.object(path).transform().position();
  return {p.x * engine::kUiUnitsPerWorldUnit, p.y * engine::kUiUnitsPerWorldUnit};
}

void Room::carry(const std::string& path, engine::Vec2 to, bool release) {
  engine::Vec2 from = canvasOf(path);
  h.press(px(from.x, from.y));
  // The halfway point makes the carry pass through the space between instead of jumping to its
  // end.
  h.move(px((from.x + to.x) / 2, (from.y + to.y) / 2));
  h.move(px(to.x, to.y));
  // Gives the scene time to react to the object at `to` while it is still held. Without `release`
  // the finger stays down afterwards, and the test has to lift it.
  h.step(2);
  if (!release) return;
  h.release();
  h.step(3);
}

std::vector<std::string> Room::clips() const { return h.world().system<engine::AudioSystem>()->playedClips(); }

int Room::plays(const std::string& clip) const {
  // clips() returns a new vector on each call, so one copy is kept for both iterators.
  auto all = clips();
  return int(std::count(all.begin(), all.end(), clip));
}

}  // namespace kindtest

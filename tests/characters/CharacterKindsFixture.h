// A small play scene for the tests of the character kinds: a camera, a sound manager, a
// drag controller and a canvas with a floor (top at y -460) and an item container holding
// the objects under test. The
// finger is driven in canvas points (centre origin, y up).
#pragma once

#include <string>
#include <vector>

#include "characters/DragController.h"
#include "engine/core/Json.h"
#include "engine/testing/Harness.h"

namespace kindtest {

using engine::Json;

// Canvas pixel (origin top-left, y down) of a canvas point (origin centre, y up).
inline engine::Vec2 px(float x, float y) { return {x + 960, 540 - y}; }
inline Json point(engine::Vec2 p) { return Json::array({p.x, p.y}); }

// The scene with `items` in Canvas/Items.
Json scene(Json items);
// A trigger area; `extra` entries (components, children) are added to the object.
Json area(const std::string& name, const std::string& tag, engine::Vec2 at, engine::Vec2 size,
          const Json& extra = Json::object());
// An object made from `templateName` at `at`, with `extra` entries merged in.
Json from(const std::string& templateName, const std::string& name, engine::Vec2 at,
          const Json& extra = Json::object());
// A character of a template standing free in the room: out of the panel, solid, floating
// until carried. `component` is its character component's content name.
Json freeCharacter(const std::string& templateName, const std::string& component, const std::string& name,
                   engine::Vec2 at, const Json& extra = Json::object());

class Room {
 public:
  explicit Room(Json items);

  DragController& drag() const { return h.component<DragController>("DragAndDrop"); }
  engine::GameObject* carried() const { return drag().draggedObject(); }
  engine::GameObject& object(const std::string& path) const { return h.object(path); }
  template <class T>
  T& component(const std::string& path) const {
    return h.component<T>(path);
  }
  // Canvas point of an object's centre.
  engine::Vec2 canvasOf(const std::string& path) const;
  // Presses on the object, carries it to `to` over a few frames, and lets go when `release`.
  void carry(const std::string& path, engine::Vec2 to, bool release = true);
  // The clips played so far.
  std::vector<std::string> clips() const;
  int plays(const std::string& clip) const;

  mutable engine::testing::Harness h;
};

}  // namespace kindtest

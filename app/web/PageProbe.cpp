// What a test driving the page in a browser reads from the running game, as JSON: the scene
// shown, where a named object is on the canvas (so a script taps it by name, not by pixel),
// and a stored preference. Nothing here changes the game.
#include <emscripten.h>

#include <string>

#include "engine/core/CanvasSize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Camera.h"

namespace {

const char* answer(const engine::Json& j) {
  static std::string text;
  text = j.dump();
  return text.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tovendale_probe_scene() {
  if (!engine::World::exists()) return answer({{"scene", nullptr}});
  const engine::World& world = engine::World::current();
  return answer({{"scene", world.sceneName()},
                 {"time", world.time().time},
                 {"frames", world.time().frameCount},
                 {"objects", world.objects().size()}});
}

// The canvas pixel (1920 × 1080, y down) of the named active object's centre.
EMSCRIPTEN_KEEPALIVE const char* tovendale_probe_object(const char* name) {
  if (!engine::World::exists()) return answer({{"found", false}});
  engine::GameObject* go = engine::World::current().find(name);
  engine::Camera* camera = engine::Camera::main();
  if (!go || !camera) return answer({{"found", false}});
  engine::Vec3 p = go->transform().position();
  engine::Vec2 at = camera->worldToScreen({p.x, p.y}, engine::kCanvasWidth, engine::kCanvasHeight);
  return answer({{"found", true}, {"x", at.x}, {"y", at.y}});
}

EMSCRIPTEN_KEEPALIVE const char* tovendale_probe_float(const char* key) {
  return answer({{"key", key}, {"value", engine::prefs().getFloat(key, 0.0f)}});
}

}  // extern "C"

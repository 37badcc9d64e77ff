/*
 * Builds the JSON play scene that the drag tests run in and gives them short ways to question it.
 * item and scene only assemble text; the DragFixture constructor loads that text into the harness,
 * and from then on a test drives the finger through h and reads positions and sounds back. The two
 * components at the end play the room's part: one ends a carry from outside the controller, the
 * other refuses a pick.
 */
#include "tests/characters/DragAndDropFixture.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace dragtest {

namespace {

// A looping clip for the props whose animation plays while carried.
constexpr const char* kClips = R"({"clips": {
  "dragtest_wiggle": {"wrap": "loop", "length": 0.5,
                      "tracks": [{"property": "opacity", "keys": [[0, 1], [0.25, 0.6], [0.5, 1]]}]}}})";

}  // namespace

std::string item(const std::string& name, float x, float y, const std::string& extra) {
  // An item whose extra fields bring a collider of its own gets no default one: a key given
  // twice in one object is refused.
  bool ownCollider = extra.find("\"BoxCollider2D\"") != std::string::npos;
  // The comma before extra is added here, so callers pass bare fields such as "rot": 15 without a
  // leading comma; an empty extra adds nothing.
  return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [100, 100], "Rigidbody2D": {"gravityScale": 0})" +
         (ownCollider ? "" : R"(, "BoxCollider2D": {"size": [100, 100]})") + (extra.empty() ? "" : ", " + extra) + "}";
}

std::string scene(const std::string& canvasObjects) {
  // A non-empty list gets its separating comma here, so it must not end in one. The floor's top
  // edge lies at -500 + 80 / 2 = -460.
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "Camera": {}},
    {"name": "DropSound", "AudioSource": {"clip": "drop", "playOnAwake": false}},
    {"name": "Canvas", "Canvas": {"renderMode": "ScreenSpaceCamera"}, "children": [
      {"name": "Floor", "tag": "surface", "pos": [0, -500], "size": [1920, 80], "BoxCollider2D": {"size": [1920, 80]}},
      )" +
         canvasObjects + (canvasObjects.empty() ? "" : ",") + R"(
      {"name": "Panel", "pos": [0, 420], "size": [1920, 240], "Image": {}, "ScrollRect": {"content": "Canvas/Panel/Content"},
       "children": [
         {"name": "Content", "size": [3000, 240], "children": [
           {"name": "PanelToy", "pos": [-300, 0], "size": [100, 100], "Rigidbody2D": {"gravityScale": 0},
            "BoxCollider2D": {"size": [100, 100], "isTrigger": true}}]},
         {"name": "PanelBack", "tag": "CharacterPanel", "size": [1920, 240],
          "BoxCollider2D": {"size": [1920, 240], "isTrigger": true}}]},
      {"name": "Items"}]},
    {"name": "DragDrop",
     "DragAndDropPelmo": {"ItemParent": "Canvas/Items", "dropSound": "DropSound", "CurrentScroll": "Canvas/Panel"}}
  ]})";
}

DragFixture::DragFixture(const std::string& canvasObjects) {
  // The clip is registered before the scene is added, because the scene's Animation entries refer
  // to it by name.
  engine::AnimationLibrary::current().addText("dragtest", kClips);
  h.addObjects(std::string_view(scene(canvasObjects)));
  h.step();
}

engine::Vec2 DragFixture::at(const std::string& name) const {
  engine::Vec3 p = h.object(name).transform().position();
  return {p.x, p.y};
}

int DragFixture::plays(const std::string& clip) const {
  int n = 0;
  // The comparison counts as 1 or 0, so n grows by one for each matching clip.
  for (const std::string& c : h.world().system<engine::AudioSystem>()->playedClips()) n += c == clip;
  return n;
}

void DragTestTaker::onTriggerEnter(engine::BoxCollider2D& other) {
  DragController& drag = *DragController::instance();
  // Things that enter the area without being carried are left alone.
  if (!drag.carries(other.gameObject())) return;
  // The carry ends first, so the controller has let go of the object before it turns inactive. Its
  // parent and its trigger flag are not touched here.
  drag.letGo(other.gameObject());
  other.gameObject().setActive(false);
}

TOVENDALE_COMPONENT(DragTestTaker);

void DragTestHeld::reflect(engine::TypeInfo<DragTestHeld>& t) { t.field("held", &DragTestHeld::held); }

TOVENDALE_COMPONENT(DragTestHeld);

}  // namespace dragtest

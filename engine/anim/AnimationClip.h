// AnimationClip — keys over time on an object and its children, and events that call
// methods by name. Clips are content (content/animations/*.json, see AnimationLibrary.h):
//
//   "door_open": {
//     "wrap": "once",                      // "once" (default), "loop", "pingPong"
//     "length": 1.0,                       // seconds; default: the last key or event
//     "tracks": [
//       { "property": "rotation", "keys": [[0, 0], [0.5, -80]] },
//       { "path": "Handle", "property": "position", "keys": [[0, [0, 0]], [1, [0.2, 0]]] },
//       { "path": "Glow", "property": "active", "keys": [[0, false], [0.8, true]] },
//       { "property": "sprite", "keys": [[0, "door_shut"], [0.5, "door_open"]] } ],
//     "ambient": false,                    // see AnimationClip::ambient
//     "events": [ { "time": 1.0, "method": "DoorOpened" },
//                 { "time": 0.5, "method": "SoundManager.PlayObjectsSounds", "arg": 14 } ] }
//
// Properties: position, position.x, position.y (local), scale, scale.x, scale.y,
// rotation (local degrees), opacity and sprite (of the object's Image), active. Numbers
// are interpolated linearly; sprite and active keys hold until the next key. "path" names
// a child below the animated object ("" or absent: the object itself).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipRef.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong };

enum class ClipProperty { Position, PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Opacity, Sprite, Active };

struct ClipKey {
  float time = 0;  // seconds
  Vec3 value;      // numbers use x; vectors x, y (and z when `dims` is 3)
  std::string text;
  bool flag = false;
};

struct ClipTrack {
  std::string path;
  ClipProperty property = ClipProperty::Position;
  int dims = 1;               // vector components given by the keys
  std::vector<ClipKey> keys;  // by time
  // Where calm motion narrows a number track towards: the middle of a back-and-forth, the
  // start of a loop that comes back to it. None for tracks that go somewhere (a spin).
  std::optional<Vec3> calmRest;
};

struct ClipEvent {
  float time = 0;         // seconds
  std::string component;  // type name, empty: the first component with the method
  std::string method;
  Json arg;  // null: no argument
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  WrapMode wrap = WrapMode::Once;
  // Ambient clips play calmer when the world asks for calm motion. Content may say so with
  // "ambient"; without it, a clip that repeats and calls no methods is ambient.
  bool ambient = false;
  // Degrees a second of its fastest turn once calmed at its full pace (0: it does not turn),
  // which calm motion keeps under the spin limit.
  float calmedTurnSpeed = 0;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // by time

  // Reads a clip; problems go to `errors` (prefixed with the clip's name) and are skipped.
  static std::shared_ptr<AnimationClip> fromJson(const std::string& name, const Json& j,
                                                 std::vector<std::string>& errors);
};

}  // namespace engine

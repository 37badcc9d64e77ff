// MotionLibrary — the named motions of content/motions/*.json: components whose whole
// behaviour is one tween find theirs here by their content name. Each entry names the
// tween, its arguments (a TweenTable) and, where the motion is measured from the object's
// own place, that offset:
//
//   "DownArrowEffect": { "tween": "moveTo", "offset": [0, -0.2],
//                        "args": { "easeType": "easeOutSine", "time": 0.5, "loopType": "pingPong" } }
//
// "tween" is "moveTo", "scaleTo", "rotateTo", "rotateBy" or "punchScale". "offset" makes
// the target the object's world position (for scaleTo: its scale) plus the offset.
// "turnFirst" turns the object by that many degrees before the tween, so that a
// back-and-forth swings about its rest.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/TweenDef.h"
#include "engine/core/ContentFiles.h"

namespace engine {

struct Motion {
  enum class Op { MoveTo, ScaleTo, RotateTo, RotateBy, PunchScale };
  Op op = Op::MoveTo;
  TweenDef def;
  std::optional<Vec3> offset;
  float turnFirst = 0;  // degrees

  // Starts the motion on `go`.
  TweenHandle play(GameObject& go) const;
};

// Entries with problems are logged, kept with what could be read, and listed by problemsOf().
class MotionLibrary : public ContentLibrary<MotionLibrary> {
 public:
  static constexpr const char* kFolder = "motions";
  static constexpr const char* kLogTag = "anim";

  size_t addJson(const std::string& source, const Json& document);
  const Motion* find(std::string_view name) const;
  // What was wrong with an entry as it was read (empty for a sound or a missing one).
  std::vector<std::string> problemsOf(std::string_view name) const;

 private:
  struct Entry {
    Motion motion;
    std::vector<std::string> problems;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine

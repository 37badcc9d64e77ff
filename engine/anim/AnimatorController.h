// AnimatorController — a state machine of clips, as content (content/animations/*.json,
// see AnimationLibrary.h):
//
//   "sand_bucket": {
//     "parameters": { "State": 0, "Open": false, "Speed": 1.0, "Shake": "trigger" },
//     "initial": "Idle",                                // default: the first state
//     "states": { "Idle": { "clip": "bucket_idle" },
//                 "Fill": { "clip": "bucket_fill", "speed": 1.5 },
//                 "Pour": { "clip": "bucket_pour" } },
//     "transitions": [
//       { "from": "Idle", "to": "Fill", "when": [["State", "==", 1]] },
//       { "from": "Fill", "to": "Idle", "exitTime": 1.0 },      // after one pass of its clip
//       { "from": "any",  "to": "Pour", "when": [["Shake"]] } ] }
//
// Parameters: a whole number is an int, true/false a bool, another number a float,
// "trigger" a trigger. Conditions: [name, op, value] with op ==, !=, >, <, >=, <= (ints,
// floats; bools take == and !=), or [name] for a trigger or a true bool. All conditions of
// a transition must hold; "exitTime" (in passes of the state's clip) must also have passed.
// "any" transitions are tried first; they do not restart the state they lead to unless
// they use a trigger. A trigger is used up by the transition it fires.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"

namespace engine {

enum class ParamType { Int, Float, Bool, Trigger };

struct AnimatorParam {
  ParamType type = ParamType::Int;
  float initial = 0;  // ints and bools as numbers
};

enum class CompareOp { Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual, IsSet };

struct AnimatorCondition {
  std::string param;
  CompareOp op = CompareOp::IsSet;
  float value = 0;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1: any state
  int to = 0;
  std::vector<AnimatorCondition> when;
  float exitTime = -1;  // passes of the source clip; < 0: none
};

struct AnimatorState {
  std::string name;
  std::string clip;  // empty: a state without motion
  float speed = 1;
};

struct AnimatorController {
  std::string name;
  std::map<std::string, AnimatorParam, std::less<>> params;
  std::vector<AnimatorState> states;
  int initial = 0;
  std::vector<AnimatorTransition> transitions;

  // The index of a state, or -1.
  int stateIndex(std::string_view name) const;
  // Reads a controller; problems go to `errors`. Clip names are checked by the library.
  static std::shared_ptr<AnimatorController> fromJson(const std::string& name, const Json& j,
                                                      std::vector<std::string>& errors);
};

// A field naming a controller of content/animations; the loader checks that it exists.
struct AnimatorControllerRef {
  static constexpr const char* kAssetKind = "animator";
  static constexpr const char* kAssetNoun = "animator controller";
  static constexpr const char* kFieldType = "animator";
  std::string name;
  bool operator==(const AnimatorControllerRef&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine

// TweenTable — a tween as content writes it: a table of named arguments, read into a
// TweenDef. Names match regardless of case ("easeType" and "easetype" are one):
//
//   "x", "y", "z"          numbers: the target of one axis (TweenDef's x, y, z)
//   "position", "scale"    [x, y] or [x, y, z]: a whole target
//   "time", "speed", "delay"   seconds; units per second (above 0)
//   "easeType"             an ease of Ease.h by name ("linear", "easeOutSine", ...)
//   "loopType"             "none", "loop" or "pingPong"
//   "islocal"              true: in the parent's space
//   "path"                 a named path of content/paths, or a list of [x, y] points
//   "onComplete"           a method name on the tweened object
//   "ambient"              true or false: whether the motion is ambient (TweenDef.h)
//
// Keys starting with "//" are comments. Every other name, and every value of the wrong
// kind, is a problem that names where the table is and the field; that argument keeps its
// default.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/TweenDef.h"
#include "engine/core/JsonFwd.h"

namespace engine {

// `where` names the file and the object ("motions/hints.json: object 'DownArrowEffect'").
TweenDef readTweenTable(const Json& table, const std::string& where, std::vector<std::string>& problems);

}  // namespace engine

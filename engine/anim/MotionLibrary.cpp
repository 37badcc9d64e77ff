/*
 * Reads named motion entries from JSON and plays them as tweens on objects. addJson hands each
 * entry to readMotion, which collects problems as text instead of failing, so a flawed entry is
 * still stored and can be found with whatever could be read. Playing works on a copy of the stored
 * definition, so one entry can serve many objects, each with its own target.
 */
#include "engine/anim/MotionLibrary.h"

#include <array>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenTable.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Motion::Op>, 5> kOps = {{
    {"moveTo", Motion::Op::MoveTo},
    {"scaleTo", Motion::Op::ScaleTo},
    {"rotateTo", Motion::Op::RotateTo},
    {"rotateBy", Motion::Op::RotateBy},
    {"punchScale", Motion::Op::PunchScale},
}};

bool readOp(const Json& j, Motion::Op& out) {
  if (!j.is_string()) return false;
  for (auto& [name, op] : kOps) {
    if (j.get<std::string>() != name) continue;
    out = op;
    return true;
  }
  return false;
}

// A value that cannot be read is reported and its field keeps the default, so a misspelt tween
// name leaves the motion a moveTo.
Motion readMotion(const Json& j, const std::string& where, std::vector<std::string>& problems) {
  Motion m;
  if (!j.is_object()) {
    problems.push_back(where + ": expected an object with \"tween\" and \"args\"");
    return m;
  }
  for (const auto& [key, value] : j.items()) {
    std::string field = where + " field '" + key + "': ";
    float a[3] = {0, 0, 0};
    if (key.starts_with("//")) continue;
    if (key == "tween") {
      if (!readOp(value, m.op))
        problems.push_back(field + "expected moveTo, scaleTo, rotateTo, rotateBy or punchScale");
    } else if (key == "args") {
      m.def = readTweenTable(value, where, problems);
    } else if (key == "offset") {
      if (detail::readVector(value, a, 2, 3)) m.offset = Vec3{a[0], a[1], a[2]};
      else problems.push_back(field + "expected [x, y] or [x, y, z]");
    } else if (key == "turnFirst") {
      if (value.is_number()) m.turnFirst = value.get<float>();
      else problems.push_back(field + "expected a number of degrees");
    } else {
      problems.push_back(field + "a motion has \"tween\", \"args\", \"offset\" and \"turnFirst\"");
    }
  }
  if (!j.contains("tween")) problems.push_back(where + " field 'tween': missing");
  return m;
}

}  // namespace

TweenHandle Motion::play(GameObject& go) const {
  Transform& tr = go.transform();
  // Adds to the rotation the object has now, so each call turns it by that much again. It comes
  // before the tween is started, so that the tween finds the object already turned.
  if (turnFirst != 0) tr.setLocalRotation(tr.localRotation() + turnFirst);
  TweenDef d = def;
  // With the object at (3, 1, 0), an offset of (0, -0.2, 0) gives the target (3, 0.8, 0). This
  // replaces a whole target from the args; the rotations and punchScale do not read it.
  if (offset) d.to = (op == Op::ScaleTo ? tr.localScale() : tr.position()) + *offset;
  switch (op) {
    case Op::MoveTo: return Tween::moveTo(go, d);
    case Op::ScaleTo: return Tween::scaleTo(go, d);
    case Op::RotateTo: return Tween::rotateTo(go, d);
    case Op::RotateBy: return Tween::rotateBy(go, d);
    case Op::PunchScale: return Tween::punchScale(go, d);
  }
  return {};
}

size_t MotionLibrary::addJson(const std::string& source, const Json& j) {
  if (!j.is_object()) {
    logError(kLogTag, source + ": expected an object of named motions");
    return 0;
  }
  size_t added = 0;
  for (const auto& [name, value] : j.items()) {
    if (name.starts_with("//")) continue;
    Entry entry;
    entry.motion = readMotion(value, source + ": object '" + name + "'", entry.problems);
    for (const std::string& problem : entry.problems) logError(kLogTag, problem);
    // A name read again replaces the earlier entry, problems included, and still counts as added.
    entries_[name] = std::move(entry);
    ++added;
  }
  return added;
}

const Motion* MotionLibrary::find(std::string_view name) const {
  auto it = entries_.find(name);
  // The pointer stays good while the entry exists, as map nodes do not move; reading the name
  // again overwrites the motion behind it.
  return it == entries_.end() ? nullptr : &it->second.motion;
}

std::vector<std::string> MotionLibrary::problemsOf(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? std::vector<std::string>{} : it->second.problems;
}

}  // namespace engine

/*
 * Reads a JSON table of named arguments into a TweenDef, led by one list that pairs each name with
 * the kind of value it expects and a function that reads it. readTweenTable looks up each entry in
 * that list and lets the reader fill a copy of the definition, which is kept only if the reader
 * accepts the value. A refused value or unknown name adds a message to `problems`, and reading
 * goes on with the next entry.
 */
#include "engine/anim/TweenTable.h"

#include <cctype>
#include <functional>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
  // for bytes outside ASCII.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// One argument: what it reads and the kind of value it takes, for the message.
struct Argument {
  const char* name;  // lower case
  const char* expected;
  std::function<bool(const Json&, TweenDef&)> read;
};

bool readNumber(const Json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}

bool readAxis(const Json& j, std::optional<float>& out) {
  float v = 0;
  if (!readNumber(j, v)) return false;
  out = v;
  return true;
}

bool readWholeArgument(const Json& j, TweenDef& def) {
  // Starts at zero so that two numbers are enough: [3, 4] gives (3, 4, 0).
  float a[3] = {0, 0, 0};
  if (!detail::readVector(j, a, 2, 3)) return false;
  def.to = Vec3{a[0], a[1], a[2]};
  return true;
}

bool readLoop(const Json& j, LoopType& out) {
  if (!j.is_string()) return false;
  std::string name = lower(j.get<std::string>());
  if (name == "none") out = LoopType::None;
  else if (name == "loop") out = LoopType::Loop;
  else if (name == "pingpong") out = LoopType::PingPong;
  else return false;
  return true;
}

// A string is a path's name, an array its points; an empty one of either is refused. Points are
// added as they are read, so a bad one leaves a partial list in `def`, which the caller throws
// away with its copy.
bool readPathArgument(const Json& j, TweenDef& def) {
  if (j.is_string()) {
    def.pathName = j.get<std::string>();
    return !def.pathName.empty();
  }
  if (!j.is_array() || j.empty()) return false;
  for (const Json& point : j) {
    float a[3] = {0, 0, 0};
    if (!detail::readVector(point, a, 2, 3)) return false;
    def.path.push_back({a[0], a[1], a[2]});
  }
  return true;
}

// Built on the first call and then shared. Names here must be lower case, since argumentNamed
// lowers only the name it is given. "position" and "scale" fill the same member, so the one read
// last wins.
const std::vector<Argument>& arguments() {
  static const std::vector<Argument> all = {
      {"x", "a number", [](const Json& j, TweenDef& d) { return readAxis(j, d.x); }},
      {"y", "a number", [](const Json& j, TweenDef& d) { return readAxis(j, d.y); }},
      {"z", "a number", [](const Json& j, TweenDef& d) { return readAxis(j, d.z); }},
      {"position", "[x, y] or [x, y, z]", readWholeArgument},
      {"scale", "[x, y] or [x, y, z]", readWholeArgument},
      {"time", "a number", [](const Json& j, TweenDef& d) { return readNumber(j, d.time); }},
      {"speed", "a number above 0", [](const Json& j, TweenDef& d) { return readNumber(j, d.speed) && d.speed > 0; }},
      {"delay", "a number", [](const Json& j, TweenDef& d) { return readNumber(j, d.delay); }},
      {"easetype", "the name of an ease",
       [](const Json& j, TweenDef& d) { return j.is_string() && easeFromName(j.get<std::string>(), d.ease); }},
      {"looptype", "\"none\", \"loop\" or \"pingPong\"",
       [](const Json& j, TweenDef& d) { return readLoop(j, d.loop); }},
      {"islocal", "true or false",
       [](const Json& j, TweenDef& d) { return j.is_boolean() && ((d.local = j.get<bool>()), true); }},
      {"path", "a path's name or a list of [x, y] points", readPathArgument},
      {"oncomplete", "a method name",
       [](const Json& j, TweenDef& d) { return j.is_string() && ((d.onComplete = j.get<std::string>()), true); }},
      {"ambient", "true or false",
       [](const Json& j, TweenDef& d) { return j.is_boolean() && ((d.ambient = j.get<bool>()), true); }},
  };
  return all;
}

const Argument* argumentNamed(std::string_view name) {
  std::string key = lower(name);
  for (const Argument& a : arguments())
    if (key == a.name) return &a;
  return nullptr;
}

}  // namespace

TweenDef readTweenTable(const Json& table, const std::string& where, std::vector<std::string>& problems) {
  TweenDef def;
  if (!table.is_object()) {
    problems.push_back(where + ": expected a table of tween arguments");
    return def;
  }
  for (const auto& [name, value] : table.items()) {
    if (name.starts_with("//")) continue;
    std::string field = where + " field '" + name + "': ";
    const Argument* argument = argumentNamed(name);
    if (!argument) {
      problems.push_back(field + "no tween argument has that name");
      continue;
    }
    // Readers may write before they refuse: a speed of 0 is stored and then rejected. Working on a
    // copy keeps such a value out of the result.
    TweenDef read = def;
    if (argument->read(value, read)) def = std::move(read);
    else problems.push_back(field + "expected " + argument->expected);
  }
  return def;
}

}  // namespace engine

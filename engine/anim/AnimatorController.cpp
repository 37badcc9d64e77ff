/*
 * Turns JSON into a state machine whose transitions refer to states by index. The order is
 * parameters, states, initial state, transitions, because conditions are checked against the
 * declared parameters and transitions against the finished state list. A faulty parameter, state
 * or transition is reported and dropped while the rest is kept; without a non-empty "states"
 * object the result is nullptr.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Reflection.h"

#include <algorithm>

namespace engine {
namespace {

bool readParam(const Json& v, AnimatorParam& p) {
  if (v.is_boolean()) return p = {ParamType::Bool, v.get<bool>() ? 1.0f : 0.0f}, true;
  // is_number also accepts whole numbers, so the integer test has to come first: 0 declares an
  // int, 1.0 a float.
  if (v.is_number_integer()) return p = {ParamType::Int, float(v.get<int>())}, true;
  if (v.is_number()) return p = {ParamType::Float, v.get<float>()}, true;
  if (v.is_string() && v.get<std::string>() == "trigger") return p = {ParamType::Trigger, 0}, true;
  return false;
}

bool readOp(const std::string& s, CompareOp& op) {
  static const std::pair<const char*, CompareOp> ops[] = {
      {"==", CompareOp::Equal}, {"!=", CompareOp::NotEqual},     {">", CompareOp::Greater},
      {"<", CompareOp::Less},   {">=", CompareOp::GreaterEqual}, {"<=", CompareOp::LessEqual}};
  for (auto& [name, o] : ops)
    if (s == name) return op = o, true;
  return false;
}

// Returns an empty string on success, otherwise the reason, to which fromJson adds the
// transition's names. `out` may be partly filled when a reason is returned.
std::string readCondition(const Json& c, const AnimatorController& ctl, AnimatorCondition& out) {
  if (!c.is_array() || c.empty() || !c[0].is_string()) return "a condition is [parameter, op, value] or [trigger]";
  out.param = c[0].get<std::string>();
  auto it = ctl.params.find(out.param);
  if (it == ctl.params.end()) return "no parameter '" + out.param + "'";
  ParamType type = it->second.type;
  if (c.size() == 1) {
    if (type != ParamType::Trigger && type != ParamType::Bool) return "'" + out.param + "' needs an op and a value";
    // IsSet holds for a value other than 0, which fits both a fired trigger and a true bool, as
    // each is stored as 1.
    out.op = CompareOp::IsSet;
    return {};
  }
  if (c.size() != 3 || !c[1].is_string() || !readOp(c[1].get<std::string>(), out.op))
    return "condition on '" + out.param + "': expected [name, op, value] with op ==, !=, >, <, >=, <=";
  const Json& v = c[2];
  if (type == ParamType::Trigger) return "trigger '" + out.param + "' takes no op";
  if (type == ParamType::Bool) {
    if (!v.is_boolean() || (out.op != CompareOp::Equal && out.op != CompareOp::NotEqual))
      return "bool '" + out.param + "' compares with == or != to true or false";
    // Bools compare as 1 and 0: ["Open", "!=", true] holds while the stored value is 0.
    out.value = v.get<bool>() ? 1.0f : 0.0f;
    return {};
  }
  if (!v.is_number()) return "'" + out.param + "' compares to a number";
  // State == 1.5 could never hold for an int, so it is refused; a float parameter does accept a
  // whole number.
  if (type == ParamType::Int && !v.is_number_integer()) return "int '" + out.param + "' compares to a whole number";
  out.value = v.get<float>();
  return {};
}

}  // namespace

int AnimatorController::stateIndex(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return int(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::fromJson(const std::string& name, const Json& j,
                                                                 std::vector<std::string>& errors) {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->name = name;
  auto fail = [&](const std::string& why) { errors.push_back("animator '" + name + "': " + why); };
  if (!j.is_object() || !j.contains("states") || !j["states"].is_object() || j["states"].empty())
    return fail("needs \"states\""), nullptr;
  const Json params = j.value("parameters", Json::object());
  for (auto& [pname, v] : params.items()) {
    AnimatorParam p;
    if (!readParam(v, p)) fail("parameter '" + pname + "': a number, true/false or \"trigger\"");
    else ctl->params[pname] = p;
  }
  // States get their indices in the iteration order of the JSON object, and index 0 is the initial
  // state unless "initial" names another.
  for (auto& [sname, s] : j["states"].items()) {
    AnimatorState st;
    st.name = sname;
    if (!s.is_object()) {
      fail("state '" + sname + "' must be an object");
      continue;
    }
    if (s.contains("clip") && s["clip"].is_string()) st.clip = s["clip"].get<std::string>();
    if (s.contains("speed") && s["speed"].is_number()) st.speed = s["speed"].get<float>();
    ctl->states.push_back(std::move(st));
  }
  if (std::string initial = j.value("initial", std::string()); !initial.empty()) {
    ctl->initial = ctl->stateIndex(initial);
    if (ctl->initial < 0) fail("no initial state '" + initial + "'; using the first");
    // stateIndex gives -1 for an unknown name, but Animator uses initial directly as an index, so
    // it is raised to 0.
    ctl->initial = std::max(0, ctl->initial);
  }
  for (const Json& t : j.value("transitions", Json::array())) {
    AnimatorTransition tr;
    std::string from = t.value("from", std::string()), to = t.value("to", std::string());
    // -1 stands for both "any" and a name not found, so the check below looks at the text again. A
    // state that is itself called "any" cannot be named as a source.
    tr.from = from == "any" ? -1 : ctl->stateIndex(from);
    tr.to = ctl->stateIndex(to);
    if ((tr.from < 0 && from != "any") || tr.to < 0) {
      fail("transition '" + from + "' -> '" + to + "' names a missing state");
      continue;
    }
    tr.exitTime = t.value("exitTime", -1.0f);
    bool ok = true;
    for (const Json& c : t.value("when", Json::array())) {
      AnimatorCondition cond;
      if (std::string why = readCondition(c, *ctl, cond); !why.empty()) {
        fail("transition '" + from + "' -> '" + to + "': " + why);
        // One bad condition drops the whole transition; keeping just the others would let it fire
        // more easily than written.
        ok = false;
        break;
      }
      tr.when.push_back(cond);
    }
    // With nothing to wait for, such a transition would hold in the first frame of its source
    // state. A negative exitTime counts as none.
    if (ok && tr.when.empty() && tr.exitTime < 0) {
      fail("transition '" + from + "' -> '" + to + "' has neither conditions nor an exit time");
      ok = false;
    }
    if (ok) ctl->transitions.push_back(std::move(tr));
  }
  return ctl;
}

}  // namespace engine

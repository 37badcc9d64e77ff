/*
 * Runs a state machine over clips: parameters set by callers decide which transition is taken, and
 * entering a state starts its clip on the player. The controller is loaded on first need by
 * onEnable, a setter, play or advance, and loading it also resets the parameters and enters the
 * initial state. Each frame the player moves first and then transitions are tested. All parameter
 * types share one map of floats, with the controller's declaration giving the type.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

TOVENDALE_COMPONENT(Animator);

namespace {

const char* typeName(ParamType t) {
  switch (t) {
    case ParamType::Int: return "int";
    case ParamType::Float: return "float";
    case ParamType::Bool: return "bool";
    case ParamType::Trigger: return "trigger";
  }
  return "?";
}

// Equality is exact, which suits ints and bools stored as floats. IsSet ignores ref and holds for
// any value other than zero.
bool compare(float v, CompareOp op, float ref) {
  switch (op) {
    case CompareOp::Equal: return v == ref;
    case CompareOp::NotEqual: return v != ref;
    case CompareOp::Greater: return v > ref;
    case CompareOp::Less: return v < ref;
    case CompareOp::GreaterEqual: return v >= ref;
    case CompareOp::LessEqual: return v <= ref;
    case CompareOp::IsSet: return v != 0;
  }
  return false;
}

}  // namespace

void Animator::reflect(TypeInfo<Animator>& t) {
  t.field("controller", &Animator::controller)
      .method("Play", &Animator::play)
      .method("SetTrigger", &Animator::setTrigger)
      .method("ResetTrigger", &Animator::resetTrigger)
      .method("Rebind", &Animator::rebind);
}

bool Animator::load() {
  // Compares names, so a changed controller field is noticed by the next call that goes through
  // load.
  if (controller_ && controller_->name == controller.name) return true;
  if (failed_ == controller.name) return false;
  controller_ = controller ? AnimationLibrary::current().controller(controller.name) : nullptr;
  if (!controller_) {
    // Once per name, so a broken controller does not flood the log every frame.
    failed_ = controller.name;
    logError("anim", "'" + gameObject().path() + "': no animator controller '" + controller.name + "'");
    return false;
  }
  // controller_ is already set here, so rebind does its work and does not call load again.
  rebind();
  return true;
}

// Gives the slot to write, or null after logging when the name is undeclared or declared with
// another type; SetBool on a trigger is therefore refused. The pointer is for immediate use, since
// rebind clears the map.
float* Animator::param(const std::string& name, ParamType type, const char* action) {
  if (!load()) return nullptr;
  auto p = controller_->params.find(name);
  if (p == controller_->params.end() || p->second.type != type) {
    logError("anim", std::string(action) + " on '" + gameObject().path() + "': controller '" + controller_->name +
                         "' has no " + typeName(type) + " parameter '" + name + "'");
    return nullptr;
  }
  return &values_[name];
}

void Animator::setInteger(const std::string& name, int value) {
  if (float* v = param(name, ParamType::Int, "SetInteger")) *v = float(value);
}

void Animator::setFloat(const std::string& name, float value) {
  if (float* v = param(name, ParamType::Float, "SetFloat")) *v = value;
}

void Animator::setBool(const std::string& name, bool value) {
  if (float* v = param(name, ParamType::Bool, "SetBool")) *v = value ? 1.0f : 0.0f;
}

void Animator::setTrigger(const std::string& name) {
  if (float* v = param(name, ParamType::Trigger, "SetTrigger")) *v = 1;
}

void Animator::resetTrigger(const std::string& name) {
  if (float* v = param(name, ParamType::Trigger, "ResetTrigger")) *v = 0;
}

int Animator::getInteger(const std::string& name) const {
  auto it = values_.find(name);
  // Getters do not load the controller or check types; an unknown name reads as zero.
  return it == values_.end() ? 0 : int(it->second);
}

float Animator::getFloat(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

bool Animator::getBool(const std::string& name) const { return getFloat(name) != 0; }

void Animator::rebind() {
  // With no controller yet, load does the rebinding itself once it finds one.
  if (!controller_) return void(load());
  values_.clear();
  for (auto& [name, p] : controller_->params) values_[name] = p.initial;
  enter(controller_->initial);
}

bool Animator::play(const std::string& stateName) {
  if (!load()) return false;
  int s = controller_->stateIndex(stateName);
  if (s < 0) {
    logError("anim", "Play on '" + gameObject().path() + "': controller '" + controller_->name + "' has no state '" +
                         stateName + "'");
    return false;
  }
  enter(s);
  return true;
}

std::string Animator::currentState() const {
  return controller_ && state_ >= 0 ? controller_->states[size_t(state_)].name : std::string();
}

void Animator::enter(int state) {
  // Set before the clip is looked up, so a state with no clip, or with a missing one, is still
  // current and can be left by its transitions.
  state_ = state;
  const AnimatorState& s = controller_->states[size_t(state)];
  if (s.clip.empty()) return player_.stop();
  auto clip = AnimationLibrary::current().clip(s.clip);
  if (!clip) {
    player_.stop();
    return logError("anim", "controller '" + controller_->name + "' state '" + s.name + "': no clip '" + s.clip + "'");
  }
  player_.play(std::move(clip), gameObject(), s.speed);
}

bool Animator::conditionsHold(const AnimatorTransition& tr) const {
  // A negative exitTime means no wait. The margin absorbs rounding: an exitTime of 1 is already
  // met at 0.9999995 passes. With an empty condition list, the exit time alone decides.
  if (tr.exitTime >= 0 && player_.passes() < tr.exitTime - 1e-6) return false;
  for (const AnimatorCondition& c : tr.when)
    if (!compare(getFloat(c.param), c.op, c.value)) return false;
  return true;
}

// Takes at most one transition per call, the first in controller order within each pass, so going
// through two states takes at least two frames.
bool Animator::tryTransitions() {
  // Any-state transitions first, then those leaving the current state.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& tr : controller_->transitions) {
      bool fromAny = tr.from < 0;
      // The first pass accepts only any-state transitions, the second only those leaving the
      // current state.
      if ((pass == 0) != fromAny || (!fromAny && tr.from != state_) || !conditionsHold(tr)) continue;
      bool usesTrigger = false;
      for (const AnimatorCondition& c : tr.when)
        usesTrigger |= controller_->params.at(c.param).type == ParamType::Trigger;
      // Without this an any-state transition would restart its state on every frame.
      if (fromAny && tr.to == state_ && !usesTrigger) continue;
      // Triggers are used up only by the transition that is taken; until then a set trigger stays
      // set, even across frames. Clearing it here lets one SetTrigger cause a single transition.
      for (const AnimatorCondition& c : tr.when)
        if (controller_->params.at(c.param).type == ParamType::Trigger) values_[c.param] = 0;
      enter(tr.to);
      return true;
    }
  }
  return false;
}

void Animator::advance(float seconds, bool calm) {
  if (!controller_ && !load()) return;
  // Comes before the transitions so that exit times are tested against this frame's progress.
  player_.advance(seconds, calm);
  tryTransitions();
}

void Animator::onEnable() {
  if (AnimationSystem* s = AnimationSystem::of(*this)) s->add(*this);
  // Each activation starts over from the initial state, so parameters set or states played while
  // inactive are lost. On the first activation load does the same through rebind.
  if (controller_) rebind();
  else load();
}

void Animator::onDisable() {
  if (AnimationSystem* s = AnimationSystem::of(*this)) s->remove(*this);
}

}  // namespace engine

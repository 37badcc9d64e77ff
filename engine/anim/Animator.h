// Animator — the state machine animator: plays the clip of its current state and moves
// between states on its parameters (see AnimatorController.h for the content format).
// Enabling it starts over from the initial state with the parameters' initial values;
// while disabled it does nothing.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/detail/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class Animator : public Component {
 public:
  AnimatorControllerRef controller;

  // Jumps to the named state and plays its clip from the start; false (logged) when none.
  bool play(const std::string& stateName);
  // Parameters; an unknown name or a parameter of another type is logged and ignored.
  void setInteger(const std::string& name, int value);
  void setFloat(const std::string& name, float value);
  void setBool(const std::string& name, bool value);
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  int getInteger(const std::string& name) const;
  float getFloat(const std::string& name) const;
  bool getBool(const std::string& name) const;
  // Back to the initial state and the parameters' initial values.
  void rebind();

  // The current state's name; empty without a controller.
  std::string currentState() const;
  // Passes of the current state's clip since the state began.
  double stateTime() const { return player_.passes(); }
  bool hasController() const { return controller_ != nullptr; }

  // Called by the animation system each frame; `calm`: the world asks for calm motion.
  void advance(float seconds, bool calm = false);

  void onEnable() override;
  void onDisable() override;
  static void reflect(TypeInfo<Animator>& t);

 private:
  bool load();
  void enter(int state);
  bool conditionsHold(const AnimatorTransition& tr) const;
  bool tryTransitions();
  float* param(const std::string& name, ParamType type, const char* action);

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, float, std::less<>> values_;
  std::optional<std::string> failed_;  // the controller name that failed to load
  int state_ = -1;
  detail::ClipPlayer player_;
};

}  // namespace engine

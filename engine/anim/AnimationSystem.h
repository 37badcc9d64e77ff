// AnimationSystem — advances clip players, animators and particle systems in the
// animate phase, in the order they became active.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Component;
class Animation;
class Animator;
class ParticleSystem;

class AnimationSystem : public System {
 public:
  void animate(float seconds) override;

  // Components enter while active and enabled (their onEnable/onDisable call these).
  void add(Component& c);
  void remove(Component& c);
  size_t size() const { return entries_.size(); }

  // The system of the component's world, or nullptr.
  static AnimationSystem* of(const Component& c);

  // Calm motion: ambient clips play calmer (AnimationClip::ambient, CalmMotion.h).
  void setCalm(bool calm) { calm_ = calm; }
  bool calm() const { return calm_; }

 private:
  std::vector<Ref<Component>> entries_;
  bool compact_ = false;
  bool calm_ = false;
};

}  // namespace engine

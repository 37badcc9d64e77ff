// RightToLeftMirror — lays its object's contents out mirrored while the game speaks a
// right-to-left language: every descendant's local x is negated, so rows read from the
// right (the first key of a pad, a label before its switch). Pictures and play scenes
// keep their layout; this goes only on panels where reading order matters.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class RightToLeftMirror : public Behaviour {
 public:
  // Whether the contents are laid out mirrored now.
  bool mirrored() const { return mirrored_; }

  void onEnable() override;
  void update() override;
  static void reflect(TypeInfo<RightToLeftMirror>& t);

 private:
  void follow();
  bool mirrored_ = false;
};

}  // namespace engine

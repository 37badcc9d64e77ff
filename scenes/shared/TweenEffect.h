// TweenEffect — the base of components whose whole behaviour is one motion: each plays the
// motion of content/motions named like its content type as it starts.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

class TweenEffect : public engine::Behaviour {
 public:
  void start() override;
  // A content problem: no motion of that name, or one that did not read cleanly.
  std::string validate() const;
};

// BackKeyRouter — gives a released back key to the topmost open modal panel, if any, and
// marks it taken; the scene's own back key then sees nothing left for it this frame.
#pragma once

#include <vector>

#include "engine/core/System.h"

namespace engine {

class ModalPanel;

class BackKeyRouter : public System {
 public:
  // After InputSystem has made the frame's key state, before the pointer routers.
  int order() const override { return -95; }
  void input() override;

 private:
  std::vector<ModalPanel*> panels_;  // input()'s list, kept for its capacity
};

}  // namespace engine

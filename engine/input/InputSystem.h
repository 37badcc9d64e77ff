// InputSystem — owns the world's Input and opens the input phase of the frame by making
// the pointer state of the frame; the routers (object presses and drags, UI pointer events
// and clicks) are systems with a later order in the same phase.
#pragma once

#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem : public System {
 public:
  int order() const override { return -100; }
  void input() override;

  Input& state() { return input_; }

 private:
  Input input_;
};

}  // namespace engine

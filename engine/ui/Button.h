// Button — clicks when the pointer is released over the same button it was pressed on,
// only while interactable, active and enabled. A press lands on the topmost image under
// the pointer; the button is the first one on that image's object or its ancestors.
//
// A click calls the content-bound `onClick` method calls (each with its argument), then
// the run-time listeners in the order they were added. The button's image is tinted
// darker while pressed and greyed while not interactable.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodCall.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<MethodCall> onClick;  // set in content

  // Adds a run-time click listener; returns its id for removeListener.
  int addListener(std::function<void()> listener);
  // Removes one listener; false when no listener has that id.
  bool removeListener(int id);
  void removeAllListeners();
  size_t listenerCount() const { return listeners_.size(); }

  // Whether a click would be accepted now.
  bool canClick() const;
  // Runs the click (method calls, then listeners); does nothing when it cannot click.
  void click();
  // The multiplier the button's image is drawn with (pressed, disabled, normal).
  Color tint() const;
  // Set by the pointer router while a press that began on this button is held.
  void setPressed(bool pressed) { pressed_ = pressed; }

  static void reflect(TypeInfo<Button>& t);

 private:
  struct Listener {
    int id;
    std::function<void()> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
  bool pressed_ = false;
};

}  // namespace engine

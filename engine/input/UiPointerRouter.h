// UiPointerRouter — UI pointer events in the input phase, after the InputSystem.
//
// A primary press goes (onPointerDown) to the topmost graphic under the pointer that
// receives pointers: highest canvas first, then later in the hierarchy; parts clipped away
// by a scroll view are not hit. The release goes (onPointerUp) to the same object. A
// button clicks on release over the same button it was pressed on. Dragging a press that
// began inside a scroll view scrolls it while its axis is switched on.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/detail/UiTraversal.h"

namespace engine {

class Button;
class Graphic;
class ScrollRect;

class UiPointerRouter : public System {
 public:
  int order() const override { return -50; }
  void input() override;
  void sceneUnloading() override;

  // The topmost graphic that receives pointers at a screen point, or nullptr.
  Graphic* hit(Vec2 screen) const;
  // The object the current press went to (empty when none or no press is held).
  GameObject* pressedObject() const { return pressed_.get(); }

 private:
  void press(Vec2 screen);
  void drag(Vec2 screen);
  void release(Vec2 screen);
  PointerEvent eventAt(Vec2 screen, GameObject& go) const;

  Ref<GameObject> pressed_;
  Ref<Button> pressedButton_;
  Ref<ScrollRect> scroll_;
  Vec2 pressScreen_, lastScreen_;
  bool active_ = false;  // a press is held
  bool dragging_ = false;
  mutable detail::UiFrame frame_;  // hit()'s working frame, kept for its capacity
};

}  // namespace engine

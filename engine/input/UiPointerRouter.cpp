/*
 * Follows one primary press over the UI from press to release. press() finds the topmost graphic
 * and remembers its object, the button it belongs to and the scroll view around it; drag() may
 * hand the movement to the scroll view and give up the button; release() sends the up event and
 * decides on the click. active_ guards drag and release, and stays true even for a press that hit
 * nothing.
 */
#include "engine/input/UiPointerRouter.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/detail/UiTraversal.h"

namespace engine {

namespace {

// Screen pixels a press may wander before it counts as a drag.
constexpr float kDragThresholdPixels = 10;

// Takes screen pixels through the letterbox to canvas coordinates, then through the main camera's
// view to world units, the space in which hits and scrolling are worked out.
Vec2 worldOf(Vec2 screen) {
  const Input& in = input();
  Letterbox box = Letterbox::fit(in.screenWidth(), in.screenHeight());
  return View::of(Camera::main()).toWorld({box.toCanvasX(screen.x), box.toCanvasY(screen.y)});
}

// The button a press on `go` belongs to: the first on it or its ancestors.
Button* buttonOf(GameObject& go) { return go.getComponentInParent<Button>(); }

// Disabled scroll views are passed over, so an enabled one further out can still take the drag.
ScrollRect* scrollOf(GameObject& go) {
  for (Transform* t = &go.transform(); t; t = t->parent())
    if (auto* s = t->gameObject().getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

void deliver(World& world, GameObject& go, const PointerEvent& e, bool down) {
  for (auto& c : go.components()) {
    if (!(c->type().hooks & HookPointerUi) || !c->isActiveAndEnabled()) continue;
    Component& target = *c;
    if (down) world.dispatch(target, "onPointerDown", [&] { target.onPointerDown(e); });
    else world.dispatch(target, "onPointerUp", [&] { target.onPointerUp(e); });
  }
}

}  // namespace

void UiPointerRouter::input() {
  const Input& in = engine::input();
  if (in.primaryPressedThisFrame()) {
    // If a press is still held when a new one begins, it is finished first, so its object gets
    // onPointerUp and its button is not left pressed.
    if (active_) release(in.primaryScreen());
    press(in.primaryScreen());
  }
  if (in.primaryReleasedThisFrame() && active_) release(in.primaryScreen());
  else if (in.primaryHeld() && active_) drag(in.primaryScreen());
}

// Drops the press without an onPointerUp or a click. dragging_ can stay as it is, because press()
// resets it.
void UiPointerRouter::sceneUnloading() {
  pressed_.reset();
  pressedButton_.reset();
  scroll_.reset();
  active_ = false;
}

Graphic* UiPointerRouter::hit(Vec2 screen) const {
  detail::UiFrame& ui = frame_;
  detail::collectUi(world(), ui);
  Vec2 point = worldOf(screen);
  // The items are walked from the back because the last one is on top.
  for (auto it = ui.items.rbegin(); it != ui.items.rend(); ++it) {
    Graphic* g = it->graphic;
    if (g->receivesPointer() && detail::insideClips(ui, it->clip, point) && g->containsWorld(point)) return g;
  }
  return nullptr;
}

PointerEvent UiPointerRouter::eventAt(Vec2 screen, GameObject& go) const {
  PointerEvent e;
  e.screen = screen;
  e.world = worldOf(screen);
  e.hitCanvas = go.getComponentInParent<Canvas>();
  e.canvas = e.hitCanvas ? e.hitCanvas->worldToCanvas(e.world) : e.world;
  return e;
}

void UiPointerRouter::press(Vec2 screen) {
  active_ = true;
  dragging_ = false;
  pressScreen_ = lastScreen_ = screen;
  Graphic* g = hit(screen);
  pressed_ = g ? &g->gameObject() : nullptr;
  pressedButton_ = g ? buttonOf(g->gameObject()) : nullptr;
  scroll_ = g ? scrollOf(g->gameObject()) : nullptr;
  if (Button* b = pressedButton_.get()) b->setPressed(true);
  if (GameObject* go = pressed_.get()) deliver(world(), *go, eventAt(screen, *go), true);
}

void UiPointerRouter::drag(Vec2 screen) {
  ScrollRect* scroll = scroll_.get();
  if (!scroll) return;
  // Moving from (100, 100) to (106, 106) is about 8.5 pixels and does nothing; reaching (108, 106)
  // is exactly 10 and starts the drag. lastScreen_ is untouched until then, so the first scroll
  // covers the whole distance from the press.
  if (!dragging_ && (screen - pressScreen_).length() < kDragThresholdPixels) return;
  dragging_ = true;
  Vec2 delta = worldOf(screen) - worldOf(lastScreen_);
  lastScreen_ = screen;
  if (!scroll->isActiveAndEnabled() || !scroll->scrollBy(delta)) return;
  // Once the view has scrolled, the press is no longer a click. If scrollBy() returns false, the
  // button stays pressed and can still click.
  if (Button* b = pressedButton_.get()) b->setPressed(false);
  pressedButton_.reset();
}

void UiPointerRouter::release(Vec2 screen) {
  active_ = false;
  // The state moves into locals and is cleared before any hook runs, so pressedObject() is already
  // empty during onPointerUp.
  Ref<Button> pressedButton = pressedButton_;
  Ref<GameObject> pressed = pressed_;
  pressedButton_.reset();
  pressed_.reset();
  scroll_.reset();
  if (Button* b = pressedButton.get()) b->setPressed(false);
  if (GameObject* go = pressed.get()) deliver(world(), *go, eventAt(screen, *go), false);
  // Fetched from the Ref again, because the onPointerUp hooks may have destroyed the button.
  Button* b = pressedButton.get();
  if (!b || !b->canClick()) return;
  Graphic* g = hit(screen);
  // Buttons are compared, not graphics, so pressing a button's label and releasing on its
  // background still clicks.
  if (g && buttonOf(g->gameObject()) == b) world().dispatch(*b, "onClick", [b] { b->click(); });
}

TOVENDALE_SYSTEM(UiPointerRouter);

}  // namespace engine

#include "scenes/kitchen/BroomController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "characters/DragController.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "scenes/kitchen/MudController.h"
#include "scenes/shared/HouseholdProps.h"

namespace {

// Whether a box moved in a straight line from `from` to `to` crosses `target` on the way:
// the centre's segment against the target grown by the moving box's half size.
bool crossesOnTheWay(const AreaBounds& from, const AreaBounds& to, const AreaBounds& target) {
  engine::Vec2 half = (from.max - from.min) * 0.5f;
  engine::Vec2 start = from.centre(), end = to.centre();
  engine::Vec2 lo = target.min - half, hi = target.max + half;
  float enter = 0, leave = 1;
  const std::array<std::array<float, 4>, 2> axes = {{{start.x, end.x, lo.x, hi.x}, {start.y, end.y, lo.y, hi.y}}};
  for (const auto& [a, b, low, high] : axes) {
    float d = b - a;
    if (d == 0) {
      if (a <= low || a >= high) return false;
      continue;
    }
    float t0 = (low - a) / d, t1 = (high - a) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter >= leave) return false;
  }
  return true;
}

}  // namespace

void BroomController::start() {
  myPos = transform().localPosition();
  rb = gameObject().getComponent<engine::Rigidbody2D>();
  rb.setFieldName("rb");
}

void BroomController::onTriggerEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().getComponent<MudController>()) sweep(other);
}

void BroomController::sweep(engine::BoxCollider2D& mudArea) {
  engine::GameObject& go = mudArea.gameObject();
  auto* mud = go.getComponent<MudController>();
  if (household::wipeOnce(household::required<engine::Image>(go, "image"))) return;
  mud->enabledMud();
  mudArea.setEnabled(false);
}

// A quick swipe may carry the broom right across the mud between two frames, so that the
// physics world never sees them touch: what the broom passed over counts as one sweep.
// Where it starts or ends on the mud, the contact itself counts.
void BroomController::sweepPassedOver(const AreaBounds& from, const AreaBounds& to) {
  for (MudController* mud : engine::world().findObjectsOfType<MudController>()) {
    auto* area = mud->gameObject().getComponent<engine::BoxCollider2D>();
    if (!area || !area->enabled()) continue;
    AreaBounds target = AreaBounds::of(*area);
    if (from.overlaps(target) || to.overlaps(target)) continue;
    if (crossesOnTheWay(from, to, target)) sweep(*area);
  }
}

void BroomController::onPointerRelease() { goHome(); }

void BroomController::lateUpdate() {
  DragController* drag = DragController::instance().get();
  bool carried = drag && drag->carries(gameObject());
  if (carried_ && !carried) goHome();
  carried_ = carried;
  auto* own = gameObject().getComponent<engine::BoxCollider2D>();
  if (!carried || !own) {
    lastBox_.reset();
    return;
  }
  AreaBounds now = AreaBounds::of(*own);
  if (lastBox_) sweepPassedOver(*lastBox_, now);
  lastBox_ = now;
}

void BroomController::goHome() {
  rb->setGravityScale(0);
  rb->setVelocity({0, 0});
  transform().setLocalPosition(myPos);
}

TOVENDALE_COMPONENT(BroomController);

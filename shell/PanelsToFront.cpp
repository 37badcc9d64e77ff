#include "shell/PanelsToFront.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

// Twice a frame: a panel opened by a button (input phase) or by a timer or an animation
// (later phases) is in front before the frame is drawn and before the next tap is routed.
void PanelsToFront::start() {
  if (!gameObject().getComponent<engine::Canvas>())
    engine::logError("shell", "PanelsToFront: '" + gameObject().path() + "' has no canvas");
}

void PanelsToFront::update() { follow(); }
void PanelsToFront::lateUpdate() { follow(); }

bool PanelsToFront::anyOpen() const {
  return std::any_of(panels.begin(), panels.end(), [](const auto& p) { return p && p->activeInHierarchy(); });
}

int PanelsToFront::frontOrder() const {
  const auto* own = gameObject().getComponent<engine::Canvas>();
  int order = restOrder_;
  for (const auto* canvas : engine::world().findObjectsOfType<engine::Canvas>())
    if (canvas != own && canvas->sortingOrder < ceiling) order = std::max(order, canvas->sortingOrder + 1);
  return std::min(order, ceiling - 1);
}

void PanelsToFront::follow() {
  auto* canvas = gameObject().getComponent<engine::Canvas>();
  if (!canvas) return;
  bool open = anyOpen();
  if (open == raised_) return;
  raised_ = open;
  if (open) {
    restOrder_ = canvas->sortingOrder;
    canvas->sortingOrder = frontOrder();
  } else {
    canvas->sortingOrder = restOrder_;
  }
}

void PanelsToFront::reflect(engine::TypeInfo<PanelsToFront>& t) {
  t.field("panels", &PanelsToFront::panels).field("ceiling", &PanelsToFront::ceiling);
}

TOVENDALE_COMPONENT(PanelsToFront);

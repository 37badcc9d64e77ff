// BroomController — a broom that sweeps the mud it passes over and, when the finger that
// took it lifts, goes straight back to its place.
#pragma once

#include <optional>

#include "characters/AreaBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/Rigidbody2D.h"

class BroomController : public engine::Behaviour {
 public:
  engine::Vec3 myPos;                   // local position at start (run time)
  engine::Ref<engine::Rigidbody2D> rb;  // own body (run time)

  void start() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onPointerRelease() override;
  // Also brings the broom back when a drag that began elsewhere swept it up on the way.
  void lateUpdate() override;

  static void reflect(engine::TypeInfo<BroomController>& t) {}

 private:
  void goHome();
  void sweep(engine::BoxCollider2D& mudArea);
  void sweepPassedOver(const AreaBounds& from, const AreaBounds& to);

  bool carried_ = false;
  // Where the carried broom's box was at the end of the last frame.
  std::optional<AreaBounds> lastBox_;
};

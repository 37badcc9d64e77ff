#include "scenes/cafeteria/JugColliderController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
constexpr float kFruitShareOfJugWidth = 0.6f;
}  // namespace

void JugColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& fruit = other.gameObject();
  if (fruit.tag != "Fruit") return;
  household::releaseFromFinger(fruit);
  other.setEnabled(false);
  household::required<engine::Rigidbody2D>(fruit, "body").setSimulated(false);
  fruit.transform().setParent(&transform(), true);
  fruit.transform().setLocalPosition({-7, -14, 0});
  fitInside(fruit.transform());
}

// A fruit as big as the jug would hide it: it is made small enough to be seen inside, and
// goes behind the juice, which rises over it while the juicer runs.
void JugColliderController::fitInside(engine::Transform& fruit) const {
  fruit.setAsFirstSibling();
  float width = fruit.size().x * std::abs(fruit.localScale().x);
  float room = transform().size().x * kFruitShareOfJugWidth;
  if (width <= room || width <= 0) return;
  float shrink = room / width;
  engine::Vec3 s = fruit.localScale();
  fruit.setLocalScale({s.x * shrink, s.y * shrink, s.z});
}

TOVENDALE_COMPONENT(JugColliderController);

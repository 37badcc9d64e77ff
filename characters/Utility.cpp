/*
 * Answers questions about the current touches, converts screen points to world points and fires
 * event lists. It keeps no state: each query reads the input at the moment of the call.
 */
#include "characters/Utility.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Camera.h"

engine::Vec2 Utility::screenToWorld(engine::Vec2 screen) {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera the result is the zero vector, which looks the same as a real hit on the
  // world origin.
  if (!camera) return {};
  const engine::Input& in = engine::input();
  return camera->screenToWorld(screen, in.screenWidth(), in.screenHeight());
}

bool Utility::isTouched() { return engine::input().touches().size() == 1; }

bool Utility::isClicked2D(const engine::BoxCollider2D* collider2D) {
  const auto& touches = engine::input().touches();
  if (touches.size() != 1 || touches[0].phase != engine::TouchPhase::Began) return false;
  // The query yields one collider, so another one overlapping at the same point answers false.
  return engine::Physics2D::overlapPoint(screenToWorld(touches[0].screen)) == collider2D;
}

std::optional<engine::Vec2> Utility::getPositionVector2() {
  const auto& touches = engine::input().touches();
  if (touches.size() != 1) return std::nullopt;
  return screenToWorld(touches[0].screen);
}

int Utility::touchedPhase2D(int touchedIndex) {
  const auto& touches = engine::input().touches();
  if (touchedIndex < 0 || size_t(touchedIndex) >= touches.size()) return -1;
  // The numbers promised in the header hold only while the enum keeps its order.
  return int(touches[touchedIndex].phase);
}

void Utility::raise(const std::vector<engine::MethodCall>& event) {
  for (const engine::MethodCall& call : event) call.invoke();
}

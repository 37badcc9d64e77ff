/*
 * Glides characters along the ice while no finger holds them. onTriggerStay adds a character to
 * skaters_, and update then calls glide on each entry, which moves, turns and sways it, or returns
 * false to have it dropped. Positions and ice ends are compared in the frame of the skater's
 * parent, the one localPosition is given in. A skater that is carried off or leaves the ice goes
 * through stop, which gives back its scale and stands it upright.
 */
#include "scenes/iceskating/SkatingIce.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "characters/DragController.h"
#include "characters/WendlowCharacters.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

constexpr float kThinnestTurn = 0.15f;  // share of its width a turning skater keeps

bool carried(const engine::GameObject& character) {
  DragController* drag = DragController::instance().get();
  return drag && drag->carries(character);
}

// The ice's left and right ends in the skater's parent's frame, uiUnits.
struct Ends {
  float left, right;
};

Ends iceEnds(const engine::BoxCollider2D& ice, const engine::Transform& frame) {
  const engine::Transform& t = ice.transform();
  engine::Vec2 c = ice.offset(), half = ice.size() * 0.5f;
  engine::Vec2 a = frame.inverseTransformPoint(t.transformPoint({c.x - half.x, c.y}));
  engine::Vec2 b = frame.inverseTransformPoint(t.transformPoint({c.x + half.x, c.y}));
  // A mirrored or turned frame can swap the two ends, so they are sorted here.
  return {std::min(a.x, b.x), std::max(a.x, b.x)};
}

}  // namespace

bool SkatingIce::skating(const engine::GameObject& character) const {
  return std::any_of(skaters_.begin(), skaters_.end(), [&](const Skater& s) { return s.who.get() == &character; });
}

void SkatingIce::onTriggerStay(engine::BoxCollider2D& other) {
  auto* character = other.gameObject().getComponentInParent<WendlowCharacters>();
  if (!character || character->inPanel || carried(character->gameObject())) return;
  engine::GameObject& who = character->gameObject();
  // The contact is reported again while it lasts, so without this test one character would be
  // entered many times and moved several times a frame.
  if (skating(who)) return;
  float scale = who.transform().localScale().x;
  skaters_.push_back({&who, scale, scale < 0 ? -1.0f : 1.0f, 0, 0});
}

void SkatingIce::update() {
  float seconds = engine::world().time().deltaTime;
  // The test also does the moving: glide has to run exactly once per skater per frame.
  std::erase_if(skaters_, [&](Skater& s) { return !glide(s, seconds); });
}

// False once the skater is gone, carried off or no longer on the ice.
bool SkatingIce::glide(Skater& s, float seconds) {
  engine::GameObject* who = s.who.get();
  if (!who || !who->activeInHierarchy()) return false;
  if (carried(*who) || offIce(*who)) {
    stop(s);
    return false;
  }
  engine::Transform& t = who->transform();
  auto* ice = gameObject().getComponent<engine::BoxCollider2D>();
  if (!ice || !t.parent()) return false;
  Ends ends = iceEnds(*ice, *t.parent());
  // Taken from the stored scale, since the live one shrinks during a turn and would shift the
  // point where the ice ends.
  float halfWidth = t.size().x * std::abs(s.facingScale) / 2;
  engine::Vec3 p = t.localPosition();
  bool atEnd = (s.heading > 0 && p.x + halfWidth >= ends.right) || (s.heading < 0 && p.x - halfWidth <= ends.left);
  // A turn must finish before another can begin. On ice narrower than the skater both ends are
  // reached at once, and the heading would flip every frame.
  if (atEnd && s.turning <= 0) {
    s.heading = -s.heading;
    s.turning = turnSeconds;
  }
  s.turning = std::max(0.0f, s.turning - seconds);
  s.swayPhase += seconds;
  // Through a turn the skater slows to a stop and picks up speed the other way, its picture
  // narrowing to its edge and widening again facing round.
  float turned = turnSeconds > 0 ? 1 - s.turning / turnSeconds : 1;
  // Heading is already the new one here, so along runs from the old direction through 0 to the
  // new. Turning from right to left in 0.8 s, it is near 1 at first, 0 at 0.4 s and -1 at the end.
  // At speed 150 the skater drifts about 38 units further (150 * 0.8 / pi) before coming back.
  float along = s.turning > 0 ? -s.heading * std::cos(std::numbers::pi_v<float> * turned) : s.heading;
  t.setLocalPosition({p.x + along * glideSpeed * seconds, p.y, p.z});
  engine::Vec3 scale = t.localScale();
  // Never quite edge-on: a box of no width has no area for the physics world.
  float width = std::max(kThinnestTurn, std::abs(along)) * (along < 0 ? -1.0f : 1.0f);
  t.setLocalScale({std::abs(s.facingScale) * width, scale.y, scale.z});
  float sway = swaySeconds > 0 ? std::sin(2 * std::numbers::pi_v<float> * s.swayPhase / swaySeconds) : 0;
  // With the default values the lean peaks at 8 degrees after 0.6 s, a quarter of the 2.4 s sway.
  t.setLocalRotation(swayDegrees * sway);
  return true;
}

bool SkatingIce::offIce(const engine::GameObject& character) const {
  auto* ice = gameObject().getComponent<engine::BoxCollider2D>();
  const engine::Transform* frame = character.transform().parent();
  if (!ice || !frame) return true;
  Ends ends = iceEnds(*ice, *frame);
  // Only the centre's x counts, not the body's edges or its height.
  float x = character.transform().localPosition().x;
  return x < ends.left || x > ends.right;
}

void SkatingIce::stop(Skater& s) {
  engine::GameObject* who = s.who.get();
  if (!who) return;
  engine::Transform& t = who->transform();
  engine::Vec3 scale = t.localScale();
  t.setLocalScale({s.facingScale, scale.y, scale.z});
  t.setLocalRotation(0);
}

void SkatingIce::reflect(engine::TypeInfo<SkatingIce>& t) {
  using S = SkatingIce;
  t.field("glideSpeed", &S::glideSpeed)
      .field("swayDegrees", &S::swayDegrees)
      .field("swaySeconds", &S::swaySeconds)
      .field("turnSeconds", &S::turnSeconds);
}

TOVENDALE_COMPONENT(SkatingIce);

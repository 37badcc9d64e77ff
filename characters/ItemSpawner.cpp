/*
 * Copies a template under a given transform, then fits the copy into the scene as a solid, falling
 * thing in the drag controller's item container. halfSizeBeside and besideHand are the full
 * recipes, and the smaller functions are their steps. A copy starts under the spawn transform so
 * that its offset is measured from there, and only then changes parent. The checks that shift it
 * sideways come last, since they depend on its final size and scale.
 */
#include "characters/ItemSpawner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/DragController.h"
#include "engine/core/CanvasSize.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

std::string describe(Vec3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
  return text;
}

}  // namespace

namespace itemspawner {

GameObject& copyUnder(const GameObject& prefab, Transform& under, Vec3 localPosition) {
  GameObject* copy = engine::instantiate(prefab, &under);
  copy->transform().setLocalPosition(localPosition);
  return *copy;
}

void makeSolid(const GameObject& copy) {
  auto* collider = copy.getComponent<engine::BoxCollider2D>();
  if (!collider) throw engine::MissingReference("'" + copy.path() + "' has no BoxCollider2D");
  collider->setTrigger(false);
}

// A copy put into the scene is a loose thing: it falls to the floor, so that one made above
// the screen's top comes into sight instead of floating there.
void letFall(const GameObject& copy) {
  if (auto* body = copy.getComponent<engine::Rigidbody2D>()) body->setGravityScale(1);
}

void moveToItemParent(GameObject& copy) {
  // The container belongs to the scene's DragController, so a scene without one cannot take
  // copies.
  auto* controller = engine::world().findObjectOfType<DragController>();
  if (!controller) throw engine::MissingReference("no DragAndDropPelmo in the scene");
  copy.transform().setParent(&controller->itemParent->transform(), true);
}

void keepBesideOnScreen(GameObject& copy, const Transform& from) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Input& in = engine::input();
  // Half the view's height times the aspect ratio: an orthographicSize of 5 on a 1600 by 800
  // screen gives 10 worldUnits.
  float halfWidth = camera->orthographicSize * float(in.screenWidth()) / float(in.screenHeight());
  Vec3 at = copy.transform().position();
  float half = copy.transform().size().x * std::abs(copy.transform().lossyScale().x) / engine::kUiUnitsPerWorldUnit / 2;
  if (std::abs(at.x) + half <= halfWidth) return;
  // Reflects the copy's x about that of `from`: with `from` at 8 and the copy at 11, it goes to 5.
  float mirrored = 2 * from.position().x - at.x;
  copy.transform().setPosition({mirrored, at.y, at.z});
}

namespace {

struct Box {
  float left, bottom, right, top;  // worldUnits
};

bool overlaps(const Box& a, const Box& b) {
  // The comparisons are strict, so boxes that merely touch, one ending at 2 where the other
  // begins, do not overlap.
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

Box boxOf(const engine::BoxCollider2D& c) {
  // Starts inside out, so that the first corner replaces all four sides. The result is the upright
  // box around the corners, also for a turned collider.
  Box b{1e30f, 1e30f, -1e30f, -1e30f};
  for (engine::Vec2 p : c.worldCorners())
    b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x), std::max(b.top, p.y)};
  return b;
}

// The copy's box where it stands now; it has not met the physics world yet.
Box boxAt(const GameObject& copy, float x) {
  // Only x comes from the caller, so that places can be tried without moving the copy; y is the
  // copy's own. The collider's size is used where there is one, otherwise the transform's.
  const Transform& t = copy.transform();
  engine::Vec2 size = t.size();
  if (auto* c = copy.getComponent<engine::BoxCollider2D>()) size = c->size();
  Vec3 scale = t.lossyScale();  // takes uiUnits to worldUnits
  float halfW = size.x * std::abs(scale.x) / 2;
  float halfH = size.y * std::abs(scale.y) / 2;
  float y = t.position().y;
  return {x - halfW, y - halfH, x + halfW, y + halfH};
}

// Characters (their boxes let loose things through) and seats, beds and boats.
std::vector<Box> neighbours(const GameObject& copy) {
  std::vector<Box> out;
  std::vector<engine::BoxCollider2D*> colliders;
  engine::world().collectObjectsOfType(colliders);
  for (const engine::BoxCollider2D* c : colliders) {
    const GameObject& go = c->gameObject();
    // The copy must be left out, or it would overlap itself and its own place would never be
    // clear. Disabled colliders and hidden objects take up no room.
    if (&go == &copy || !c->enabled() || !go.activeInHierarchy()) continue;
    bool seat = go.tag == "Chair" || go.tag == "Boat" || go.tag == "Bed";
    if (seat || c->passesLooseThings) out.push_back(boxOf(*c));
  }
  return out;
}

// Together these let the search reach 10 worldUnits to either side.
constexpr float kClearStepWorldUnits = 0.25f;
constexpr int kClearSteps = 40;

}  // namespace

void keepClearOfNeighbours(GameObject& copy) {
  // The room is the canvas, as wide about the camera's centre.
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  float centre = camera->transform().position().x;
  float halfWidth = engine::kCanvasWidth / 2.0f / engine::kUiUnitsPerWorldUnit;
  std::vector<Box> taken = neighbours(copy);
  Vec3 at = copy.transform().position();
  // A place is clear when the whole box lies within the canvas width and overlaps no neighbour.
  auto clear = [&](float x) {
    Box b = boxAt(copy, x);
    if (b.left < centre - halfWidth || b.right > centre + halfWidth) return false;
    return std::none_of(taken.begin(), taken.end(), [&](const Box& n) { return overlaps(b, n); });
  };
  if (clear(at.x)) return;
  // Works outwards, right before left at each distance, so the nearest clear place wins and a tie
  // goes right: from x 2 it tries 2.25, 1.75, 2.5, 1.5. If no step is clear, the copy stays where
  // it was.
  for (int step = 1; step <= kClearSteps; ++step) {
    for (float side : {1.f, -1.f}) {
      float x = at.x + side * float(step) * kClearStepWorldUnits;
      if (!clear(x)) continue;
      copy.transform().setPosition({x, at.y, at.z});
      return;
    }
  }
}

GameObject& halfSizeBeside(const GameObject& prefab, Transform& under) {
  GameObject& copy = copyUnder(prefab, under, {300, 0, 0});
  makeSolid(copy);
  letFall(copy);
  moveToItemParent(copy);
  engine::logDebug("Scalling");
  // Set after the change of parent, so the half is relative to the item container and not to
  // `under`.
  copy.transform().setLocalScale({0.5f, 0.5f, 0});
  // The edge comes first, because it may send the copy to the other side; the search for a clear
  // place then starts from there.
  keepBesideOnScreen(copy, under);
  keepClearOfNeighbours(copy);
  return copy;
}

GameObject& besideHand(const GameObject& prefab, Transform& hand, Vec3 scale) {
  engine::logDebug(describe(scale));
  GameObject& copy = copyUnder(prefab, hand, {-272, 419.3f, 0});
  moveToItemParent(copy);
  copy.setActive(true);
  makeSolid(copy);
  letFall(copy);
  // Size and scale must both be set before keepBesideOnScreen, which works out the copy's width
  // from them.
  if (auto* image = copy.getComponent<engine::Image>()) image->setNativeSize();
  copy.transform().setLocalScale(scale);
  keepBesideOnScreen(copy, hand);
  return copy;
}

}  // namespace itemspawner

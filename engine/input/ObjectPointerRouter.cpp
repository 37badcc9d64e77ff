/*
 * Turns the primary pointer's press, hold and release into hook calls on one scene object. A press
 * looks up the topmost box area through the main camera and stores its object in pressed_; send()
 * then works from pressed_ alone, so drags and the release do no further hit test. Areas under the
 * point are ranked by comparing their hierarchy paths.
 */
#include "engine/input/ObjectPointerRouter.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Camera.h"

namespace engine {

namespace {

// Sibling indices from the root down; with the root's place in the scene first.
std::vector<int> drawPath(const GameObject& go, const std::vector<GameObject*>& roots) {
  // Built from the object upwards, then reversed. The third child of the second child of the first
  // root gives {0, 1, 2}; its parent's {0, 1} is a prefix and compares lower, so children rank
  // above parents.
  std::vector<int> path;
  const Transform* t = &go.transform();
  for (; t->parent(); t = t->parent()) path.push_back(t->siblingIndex());
  auto it = std::find(roots.begin(), roots.end(), &t->gameObject());
  path.push_back(static_cast<int>(it - roots.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

GameObject* ObjectPointerRouter::topmostAt(Vec2 worldPoint) {
  std::vector<BoxCollider2D*> hits = Physics2D::overlapPointAll(worldPoint);
  if (hits.empty()) return nullptr;
  std::vector<GameObject*> roots = World::current().roots();
  GameObject* best = nullptr;
  std::vector<int> bestPath;
  for (BoxCollider2D* c : hits) {
    if (!c->isActiveAndEnabled()) continue;
    std::vector<int> path = drawPath(c->gameObject(), roots);
    // Later in drawing order wins; equal paths (two areas on one object) keep the first.
    if (best && !std::lexicographical_compare(bestPath.begin(), bestPath.end(), path.begin(), path.end())) continue;
    best = &c->gameObject();
    bestPath = std::move(path);
  }
  return best;
}

void ObjectPointerRouter::input() {
  Input& in = engine::input();
  if (in.primaryPressedThisFrame()) {
    // Cleared first, so a press without a main camera leaves no earlier target to receive the
    // hooks.
    pressed_.reset();
    if (Camera* camera = Camera::main()) {
      Vec2 p = camera->screenToWorld(in.primaryScreen(), in.screenWidth(), in.screenHeight());
      pressed_ = topmostAt(p);
    }
    send(HookPointerObject, "onPointerPress", &Component::onPointerPress);
  } else if (in.primaryHeld()) {
    send(HookPointerObject, "onPointerDrag", &Component::onPointerDrag);
  }
  // Tested apart from the chain above, so a press and release within one frame send both hooks.
  // The reset follows send(), which reads pressed_.
  if (in.primaryReleasedThisFrame()) {
    send(HookPointerObject, "onPointerRelease", &Component::onPointerRelease);
    pressed_.reset();
  }
}

void ObjectPointerRouter::send(uint32_t hookBit, const char* name, void (Component::*hook)()) {
  GameObject* go = pressed_.get();
  if (!go || go->destroyRequested() || !go->activeInHierarchy()) return;
  // The receivers are gathered before any hook runs, because a hook may change the component list.
  // Each is checked again before its call, since an earlier hook may have disabled it or asked for
  // its destruction.
  receivers_.clear();
  for (const auto& c : go->components())
    if (c->type().hooks & hookBit) receivers_.push_back(c.get());
  for (Component* c : receivers_) {
    if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    world().dispatch(*c, name, [c, hook] { (c->*hook)(); });
  }
}

TOVENDALE_SYSTEM(ObjectPointerRouter);

}  // namespace engine

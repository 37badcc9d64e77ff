// Component and Behaviour — the parts attached to a GameObject.
//
// Every hook is optional; the engine calls a hook only on types that override it
// (recorded when the type registers). The lifecycle, once and exactly:
//   awake -> onEnable -> start (before the first update) -> update/fixedUpdate/lateUpdate
//   ... -> onDisable -> onDestroy.
// awake runs when the object is first active in the hierarchy; onEnable/onDisable each
// time the component becomes active-and-enabled or stops being so.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class BoxCollider2D;
struct TypeDesc;
struct PointerEvent;

class Component : public Object {
 public:
  ~Component() override = default;

  // The object this component is attached to. A component made in code and attached to
  // nothing has none: asking is a programmer error.
  GameObject& gameObject() const {
    assert(gameObject_ && "Component::gameObject(): this component is attached to no object");
    return *gameObject_;
  }
  Transform& transform() const;
  // The registered type; set when the component is attached to an object.
  const TypeDesc& type() const {
    assert(type_ && "Component::type(): this component is attached to no object");
    return *type_;
  }

  // Whether this component takes part in hooks; only behaviours usually change it.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Physics contacts; `other` is the other box area.
  virtual void onTriggerEnter(BoxCollider2D& other) {}
  virtual void onTriggerStay(BoxCollider2D& other) {}
  virtual void onTriggerExit(BoxCollider2D& other) {}
  virtual void onCollisionEnter(BoxCollider2D& other) {}
  virtual void onCollisionExit(BoxCollider2D& other) {}
  // Pointer over this object's collider: press, each frame held (drag), release.
  virtual void onPointerPress() {}
  virtual void onPointerDrag() {}
  virtual void onPointerRelease() {}
  // Pointer over this object's UI image (topmost receiver).
  virtual void onPointerDown(const PointerEvent& e) {}
  virtual void onPointerUp(const PointerEvent& e) {}

 private:
  friend class GameObject;
  friend class World;
  friend class SceneBuilder;
  GameObject* gameObject_ = nullptr;
  const TypeDesc* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // onEnable delivered and no onDisable since
  uint64_t sequence_ = 0;        // order of joining the world, for lookups in scene order
};

// Hook bits, recorded per registered type for dispatch.
enum Hook : uint32_t {
  HookAwake = 1u << 0,
  HookOnEnable = 1u << 1,
  HookStart = 1u << 2,
  HookUpdate = 1u << 3,
  HookFixedUpdate = 1u << 4,
  HookLateUpdate = 1u << 5,
  HookOnDisable = 1u << 6,
  HookOnDestroy = 1u << 7,
  HookTrigger = 1u << 8,
  HookCollision = 1u << 9,
  HookPointerObject = 1u << 10,
  HookPointerUi = 1u << 11,
};

}  // namespace engine

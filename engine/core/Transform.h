// Transform — position, rotation and scale of a GameObject in its parent's space, and
// the hierarchy. Every object has exactly one, as its first component.
//
// Rotation is about the screen axis in degrees (counter-clockwise). Depth (z) does not
// affect drawing order; it is carried along as scenes use it. UI objects also have a
// rectangle: `size` in UI units and a `pivot` in 0..1 of that size.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  // Local values, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  // World values, derived through the parents.
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  // The product of the scales up the hierarchy (x and y as on screen).
  Vec3 lossyScale() const;
  // Maps a point from this transform's local space into world space and back.
  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;

  // UI rectangle in UI units; `hasRect` is set once a size was given.
  Vec2 size() const { return size_; }
  void setSize(Vec2 uiUnits) {
    size_ = uiUnits;
    hasRect_ = true;
  }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  bool hasRect() const { return hasRect_; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Re-parents; with `keepWorld` the world position, rotation and scale stay as they were.
  void setParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // The direct child with that name, or a "a/b/c" path of names below this one.
  Transform* find(std::string_view path) const;
  Transform* root();
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling() { setSiblingIndex(0); }
  bool isChildOf(const Transform& ancestor) const;

  // A counter that grows whenever any transform's local pose or parent changes; a
  // transform's stamp is the counter value of its last change (physics sync uses both).
  static uint64_t changeEpoch();
  uint64_t changeStamp() const { return changeStamp_; }

 private:
  friend class GameObject;
  friend class World;
  friend class SceneBuilder;
  void detachFromParent();
  void touch();

  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_ = Vec3::one();
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  bool hasRect_ = false;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changeStamp_ = 0;
};

}  // namespace engine

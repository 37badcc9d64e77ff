/*
 * Keeps a pose local to the parent and works out world values by recursing up the parent chain on
 * each call, with nothing cached. World setters go the other way, mapping the wanted value back
 * through the parent and storing it as local. Pose and parent changes pass through touch(), so
 * others can compare stamps to see what moved.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

// Gives 0 for a near-zero divisor, so a transform flattened to scale 0 yields finite coordinates
// instead of infinities or NaN.
float safeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }

uint64_t gChangeEpoch = 0;

}  // namespace

uint64_t Transform::changeEpoch() { return gChangeEpoch; }
void Transform::touch() { changeStamp_ = ++gChangeEpoch; }

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  touch();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

Vec2 Transform::transformPoint(Vec2 local) const {
  Vec2 p = localPosition_.xy() + rotate({local.x * localScale_.x, local.y * localScale_.y}, localRotation_);
  return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint in reverse order: the outermost parent first, then this position, rotation
// and scale.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  Vec2 q = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec2 r = rotate(q - localPosition_.xy(), -localRotation_);
  return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y)};
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return Vec3(parent_->transformPoint(localPosition_.xy()), parent_->position().z + localPosition_.z);
}

void Transform::setPosition(Vec3 world) {
  touch();
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  localPosition_ = Vec3(parent_->inverseTransformPoint(world.xy()), world.z - parent_->position().z);
}

// Angles are summed without wrapping: a parent at 350 with a local 20 gives 370.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::setRotation(float worldDegrees) {
  touch();
  localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  // World values must be read before detaching, because they depend on the old parent.
  Vec3 pos = position(), scale = lossyScale();
  float rot = rotation();
  detachFromParent();
  touch();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    setPosition(pos);
    setRotation(rot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // Divides out the new parent's scale: world scale 2 under a parent of scale 4 becomes local
    // 0.5.
    localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
  }
  // A new parent can switch this subtree on or off; a root counts as active above it once it is in
  // the scene.
  gameObject().refreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : gameObject().inScene_);
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name == part && !c->gameObject().destroyRequested()) {
        next = c;
        break;
      }
    at = next;
  }
  // An empty path never leaves this transform and counts as not found.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal, so the index is the final position: with three children, 5 becomes
  // 2, the last place.
  index = std::clamp(index, 0, int(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_) setSiblingIndex(int(parent_->children_.size()));
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

TOVENDALE_COMPONENT(Transform);

}  // namespace engine

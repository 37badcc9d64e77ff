/*
 * Builds an object around its Transform and keeps its active state in step with its ancestors.
 * attach takes ownership of a component and links it to its object and type; addComponent then
 * tells the world, but only once the object is in the scene. setActive changes the object's own
 * flag and lets refreshActive carry the result down the tree.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World* world) : world_(world) {
  auto t = std::make_unique<Transform>();
  // Kept before the move, which leaves t empty.
  transform_ = t.get();
  attach(std::move(t), *findType(std::type_index(typeid(Transform))));
}

GameObject::~GameObject() = default;

// With the parent inactive and activeInHierarchy_ already false, only activeSelf_ changes and
// nobody is notified. A root has no parent to ask and passes inScene_.
void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_->parent();
  refreshActive(p ? p->gameObject().activeInHierarchy() : inScene_);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && inScene_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (world_) world_->notifyActiveChanged(*this, now);
  auto children = transform_->children();
  // Passes the member and not `now`, so a switch made during the notification is what the children
  // get.
  for (Transform* c : children) c->gameObject().refreshActive(activeInHierarchy_);
}

Component* GameObject::addComponent(std::type_index type) {
  const TypeDesc* d = findType(type);
  assert(d && "addComponent of an unregistered type");
  return addComponent(*d);
}

Component* GameObject::addComponent(const TypeDesc& type) {
  Component* c = attach(type.create(), type);
  if (world_ && inScene_) world_->componentAdded(*c);
  return c;
}

Component* GameObject::attach(std::unique_ptr<Component> c, const TypeDesc& type) {
  c->gameObject_ = this;
  c->type_ = &type;
  components_.push_back(std::move(c));
  return components_.back().get();
}

std::string GameObject::path() const {
  std::string p = name;
  for (Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
  return p;
}

}  // namespace engine

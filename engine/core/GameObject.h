// GameObject — a named, tagged node of a scene with a Transform and components.
//
// Activating or deactivating switches the object with all its children; an object is
// active in the hierarchy when it and every ancestor are active.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
 public:
  ~GameObject() override;

  std::string name;
  std::string tag;
  // Where the scene file put it ("Canvas/Panel/Boy"); empty for objects made while playing.
  // Scene snapshots find an object again by it after it was carried elsewhere.
  std::string origin;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Whether it survives scene changes (see World::dontDestroyOnLoad).
  bool persistent() const { return persistent_; }
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  // The components in order; the Transform is the first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Adds a component of a registered type (its awake/onEnable run now if the object is active).
  template <class T>
  T* addComponent() {
    return static_cast<T*>(addComponent(std::type_index(typeid(T))));
  }
  Component* addComponent(std::type_index type);
  Component* addComponent(const TypeDesc& type);

  // The first component of type T (or derived) on this object, or nullptr.
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Searches this object and then its descendants, depth first, in sibling order.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // Searches this object and then its ancestors.
  template <class T>
  T* getComponentInParent() const;

  // The world this object lives in; nullptr for template objects held as assets.
  World* world() const { return world_; }
  // True for objects that belong to a loaded template (never updated, only copied).
  bool isTemplate() const { return world_ == nullptr; }
  // The path of names from the scene root, for messages ("Canvas/Panel/Boy").
  std::string path() const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class SceneBuilder;
  explicit GameObject(World* world);
  Component* attach(std::unique_ptr<Component> c, const TypeDesc& type);
  void refreshActive(bool parentActive);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool inScene_ = false;  // hooks may run: created in the world and past construction
};

template <class T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
  return out;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_) {
    auto* t = dynamic_cast<T*>(c.get());
    if (!t || c->destroyRequested()) continue;
    out.push_back(t);
    if (firstOnly) return;
  }
  for (Transform* child : transform_->children()) {
    child->gameObject().collectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive || isTemplate(), true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive || isTemplate(), false);
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().getComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine

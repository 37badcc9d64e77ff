// The world's objects: activation, hooks on and off, creation, copying and deferred destruction.
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/detail/SceneBuilder.h"
#include "engine/core/detail/WorldParts.h"

namespace engine {
namespace fs = std::filesystem;

// --- Lifecycle --------------------------------------------------------------------

void World::notifyActiveChanged(GameObject& go, bool nowActive) {
  // Objects still being built or copied get no hooks; adopt sets the flag first and then refreshes
  // their active state.
  if (!go.inScene_) return;
  // Walks a copy, since a hook may add components to this object and so move components_.
  std::vector<Component*> comps;
  for (auto& c : go.components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyRequested()) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        if (c->type_->hooks & HookAwake) dispatch(*c, "awake", [c] { c->awake(); });
      }
      // awake may have deactivated the object again
      if (c->enabled_ && go.activeInHierarchy_ && !c->enableNotified_) enableHooks(*c);
    } else {
      if (c->enableNotified_) disableHooks(*c);
      // Deactivating the object stops routines; disabling just the component, through
      // componentEnabledChanged, does not.
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->stopAllRoutines();
    }
  }
}

void World::enableHooks(Component& c) {
  // Set before the hook, so that if onEnable disables the component, componentEnabledChanged sees
  // the flag and sends the matching onDisable. The component is then still queued below, but
  // runStarts passes over it.
  c.enableNotified_ = true;
  if (c.type_->hooks & HookOnEnable) dispatch(c, "onEnable", [&c] { c.onEnable(); });
  if (!c.started_) toStart_.push_back(&c);
}

void World::disableHooks(Component& c) {
  c.enableNotified_ = false;
  if (c.type_->hooks & HookOnDisable) dispatch(c, "onDisable", [&c] { c.onDisable(); });
}

// Before awake, or on an inactive object, a change of enabled_ has no immediate effect;
// notifyActiveChanged reads the value when the object becomes active.
void World::componentEnabledChanged(Component& c) {
  if (!c.gameObject().activeInHierarchy() || !c.awoken_) return;
  if (c.enabled_ && !c.enableNotified_) enableHooks(c);
  else if (!c.enabled_ && c.enableNotified_) disableHooks(c);
}

// Enters a component in every list that the frame and the type lookups walk. Call it once per
// component: a second call would run its hooks twice a frame.
void World::index(Component& c) {
  c.sequence_ = ++componentSequence_;
  components_.push_back(&c);
  for (uint32_t bit : {HookFixedUpdate, HookUpdate, HookLateUpdate})
    if (c.type_->hooks & bit) hookList(bit).push_back(&c);
  auto [it, made] = byType_.try_emplace(std::type_index(typeid(c)));
  // The pointer stays good because unordered_map does not move its elements when it grows; the
  // entry itself must never be erased while typeLists_ holds it.
  if (made) typeLists_.push_back(&it->second);
  it->second.push_back(&c);
}

void World::componentAdded(Component& c) {
  // Indexed before awake, so awake can already find the component by type.
  index(c);
  GameObject& go = c.gameObject();
  if (!go.activeInHierarchy()) return;
  c.awoken_ = true;
  if (c.type_->hooks & HookAwake) dispatch(c, "awake", [&c] { c.awake(); });
  // awake may have disabled the component, deactivated the object, or already caused enableHooks
  // to run; each case is checked so onEnable comes once at most.
  if (c.enabled_ && go.activeInHierarchy() && !c.enableNotified_) enableHooks(c);
}

GameObject* World::newObject() {
  owned_.push_back(std::unique_ptr<GameObject>(new GameObject(this)));
  order_.push_back(owned_.back().get());
  return order_.back();
}

// Indexes every built object before activating any, so an awake in the first can find components
// of the last. `top` holds just the topmost objects, each taking its active state from its parent,
// or active when it has none.
void World::adopt(const std::vector<GameObject*>& built, const std::vector<GameObject*>& top) {
  for (GameObject* go : built) {
    go->inScene_ = true;
    for (auto& c : go->components_)
      if (c.get() != go->transform_) index(*c);
  }
  for (GameObject* go : top) {
    Transform* p = go->transform().parent();
    go->refreshActive(p ? p->gameObject().activeInHierarchy() : true);
  }
}

GameObject* World::createObject(std::string name, Transform* parent) {
  GameObject* go = newObject();
  go->name = std::move(name);
  go->tag = "Untagged";
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  adopt({go}, {go});
  return go;
}

// Copies in two passes: first the whole tree of objects and components, then their fields. A field
// of the first child may refer to the second, whose copy exists only once the tree is complete.
GameObject* World::instantiate(const GameObject& original, Transform* parent) {
  RemapTable remap;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  std::function<GameObject*(const GameObject&, Transform*)> copy = [&](const GameObject& src, Transform* under) {
    GameObject* go = newObject();
    go->name = src.name;
    go->tag = src.tag;
    go->activeSelf_ = src.activeSelf_;
    Transform &t = *go->transform_, &s = *src.transform_;
    t.localPosition_ = s.localPosition_;
    t.localRotation_ = s.localRotation_;
    t.localScale_ = s.localScale_;
    t.size_ = s.size_;
    t.pivot_ = s.pivot_;
    t.hasRect_ = s.hasRect_;
    if (under) {
      t.parent_ = under;
      under->children_.push_back(&t);
    }
    remap.add(&src, go);
    remap.add(src.transform_, go->transform_);
    // Starts at 1 because slot 0 is the transform, which the new object already has and whose
    // values were copied above.
    for (size_t i = 1; i < src.components_.size(); ++i) {
      const Component& sc = *src.components_[i];
      Component* dc = go->attach(sc.type_->create(), *sc.type_);
      dc->enabled_ = sc.enabled_;
      remap.add(&sc, dc);
    }
    pairs.push_back({&src, go});
    for (Transform* child : s.children_) copy(child->gameObject(), &t);
    return go;
  };
  GameObject* root = copy(original, parent);
  std::vector<GameObject*> built;
  for (auto& [src, dst] : pairs) {
    built.push_back(dst);
    for (size_t i = 1; i < src->components_.size(); ++i)
      for (const FieldDesc& f : src->components_[i]->type_->fields)
        f.copy(*dst->components_[i], *src->components_[i], remap);
  }
  // Hooks run only now, so awake sees the copied field values and remapped references.
  adopt(built, {root});
  return root;
}

void World::dontDestroyOnLoad(GameObject& object) { object.transform().root()->gameObject().persistent_ = true; }

// --- Destruction ------------------------------------------------------------------

void World::destroy(Object* target) {
  if (!target || target->destroyRequested_) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->isTemplate()) return;
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
      g.destroyRequested_ = true;
      for (Transform* c : g.transform_->children_) mark(c->gameObject());
    };
    mark(*go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c == &c->gameObject().transform() || c->gameObject().isTemplate()) return;
    c->destroyRequested_ = true;
  }
  toDestroy_.push_back(target);
}

// Runs the final hooks for everything queued while all of it is still in memory, then clears the
// raw pointers from the lists, and frees last.
void World::destroyPending() {
  std::unordered_set<const GameObject*> goneObjects;
  std::unordered_set<const Component*> goneComponents;
  auto finalHooks = [&](Component& c) {
    if (c.enableNotified_) disableHooks(c);
    // A component that never awoke gets no onDestroy, though the systems are still told of it.
    if (c.awoken_ && (c.type_->hooks & HookOnDestroy)) dispatch(c, "onDestroy", [&c] { c.onDestroy(); });
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      b->stopAllRoutines();
      cancelCalls(*b, nullptr);
    }
    for (auto& s : systems_) s->componentDestroyed(c);
    goneComponents.insert(&c);
  };
  // An onDestroy may destroy more, which the next round handles. The limit of 16 keeps hooks that
  // go on destroying new objects from hanging the frame; the rest stays queued for the next call.
  for (int round = 0; round < 16 && !toDestroy_.empty(); ++round) {
    auto batch = std::move(toDestroy_);
    toDestroy_.clear();
    for (Object* o : batch) {
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        // Happens when a child was destroyed before its parent in the same frame: the parent's
        // subtree may already have covered it.
        if (goneObjects.count(go)) continue;
        std::vector<GameObject*> subtree;
        std::function<void(GameObject&)> collect = [&](GameObject& g) {
          subtree.push_back(&g);
          for (Transform* c : g.transform_->children_) collect(c->gameObject());
        };
        collect(*go);
        for (GameObject* g : subtree) {
          for (auto& c : g->components_)
            if (!goneComponents.count(c.get())) finalHooks(*c);
          goneObjects.insert(g);
        }
        // Only the top needs detaching, so that a surviving parent keeps no pointer to it; its
        // descendants go with it.
        go->transform_->detachFromParent();
      } else {
        auto* c = static_cast<Component*>(o);
        if (goneComponents.count(c) || goneObjects.count(&c->gameObject())) continue;
        finalHooks(*c);
      }
    }
  }
  if (goneComponents.empty() && goneObjects.empty()) return;
  auto gone = [&](Component* c) { return goneComponents.count(c) > 0; };
  components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
  for (auto& list : hookLists_) std::erase_if(list, gone);
  // Emptied lists stay in the map, since typeLists_ and matches_ point to them.
  for (auto& [type, list] : byType_) std::erase_if(list, gone);
  // Made and destroyed before the next frame's starts: never started, and never touched again.
  std::erase_if(toStart_, gone);
  // Frees single components taken off surviving objects; those of gone objects are freed with
  // their owner below.
  for (GameObject* go : order_) {
    if (goneObjects.count(go)) continue;
    auto& cs = go->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [&](auto& c) { return goneComponents.count(c.get()) > 0; }),
             cs.end());
  }
  order_.erase(std::remove_if(order_.begin(), order_.end(), [&](GameObject* g) { return goneObjects.count(g) > 0; }),
               order_.end());
  // Comes last, because the loop over order_ above still reads these objects.
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [&](auto& g) { return goneObjects.count(g.get()) > 0; }),
               owned_.end());
}

}  // namespace engine

/*
 * Keeps the enrolled components in a list and advances each by its concrete type once per animate
 * call. Removal only empties a slot; the list is compacted after the loop, so indexes stay valid
 * while callbacks change it.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

TOVENDALE_SYSTEM(AnimationSystem);

AnimationSystem* AnimationSystem::of(const Component& c) {
  World* w = c.gameObject().world();
  return w ? w->system<AnimationSystem>() : nullptr;
}

void AnimationSystem::add(Component& c) {
  for (auto& e : entries_)
    if (e.get() == &c) return;
  entries_.emplace_back(&c);
}

void AnimationSystem::remove(Component& c) {
  for (auto& e : entries_) {
    if (e.get() != &c) continue;
    // Erasing here would shift later entries under a running animate and make it skip one.
    e.reset();
    compact_ = true;
  }
}

void AnimationSystem::animate(float seconds) {
  // By index: clip events and active keys may add or remove entries on the way.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Component* c = entries_[i].get();
    if (!c) {
      compact_ = true;
      continue;
    }
    // An exception from one component is logged with its path, and the others still advance.
    try {
      if (auto* a = dynamic_cast<Animation*>(c)) a->advance(seconds, calm_);
      else if (auto* m = dynamic_cast<Animator*>(c)) m->advance(seconds, calm_);
      else if (auto* p = dynamic_cast<ParticleSystem*>(c)) p->simulate(seconds);
    } catch (const std::exception& e) {
      logError("anim", "'" + c->gameObject().path() + "': " + e.what());
    }
  }
  if (!compact_) return;
  std::erase_if(entries_, [](const Ref<Component>& e) { return !e; });
  compact_ = false;
}

}  // namespace engine

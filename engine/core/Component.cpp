/*
 * Reaches the component's surroundings through its object, and reports a real change of the
 * enabled flag to the world once the object is in a scene; before that the flag is just stored.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject().transform(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (World* w = gameObject_->world(); w && gameObject_->inScene_) w->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

}  // namespace engine

/*
 * Plays clips by name through a ClipPlayer and enrols the component with the world's
 * AnimationSystem, which then calls advance. A name is first checked against the component's own
 * clips and then looked up in the library, so a clip the library knows but the component does not
 * list is refused.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

TOVENDALE_COMPONENT(Animation);

void Animation::reflect(TypeInfo<Animation>& t) {
  t.field("clip", &Animation::clip)
      .field("clips", &Animation::clips)
      .field("playAutomatically", &Animation::playAutomatically)
      .method("Play", static_cast<void (Animation::*)()>(&Animation::play))
      .method("PlayClip", static_cast<bool (Animation::*)(const std::string&)>(&Animation::play))
      .method("Stop", &Animation::stop);
}

bool Animation::owns(const std::string& name) const {
  if (clip.name == name) return true;
  for (const AnimationClipRef& c : clips)
    if (c.name == name) return true;
  return false;
}

void Animation::play() {
  if (!clip) return logError("anim", "'" + gameObject().path() + "' has no default clip to play");
  play(clip.name);
}

bool Animation::play(const std::string& clipName) {
  auto asset = owns(clipName) ? AnimationLibrary::current().clip(clipName) : nullptr;
  if (!asset) {
    logError("anim", "'" + gameObject().path() + "' has no clip named '" + clipName + "'");
    return false;
  }
  player_.play(std::move(asset), gameObject());
  // An inactive component still gets its clip started, but it only moves once onEnable has
  // enrolled it. Enrolling twice is harmless, since add ignores a component it already holds.
  if (isActiveAndEnabled())
    if (AnimationSystem* s = AnimationSystem::of(*this)) s->add(*this);
  return true;
}

void Animation::stop() { player_.stop(); }

bool Animation::isPlaying(const std::string& clipName) const {
  // The player keeps its clip after stopping, so the name alone would not prove that it is
  // playing.
  return player_.playing() && player_.clip() && player_.clip()->name == clipName;
}

std::string Animation::currentClip() const { return player_.clip() ? player_.clip()->name : std::string(); }

void Animation::advance(float seconds, bool calm) { player_.advance(seconds, calm); }

void Animation::onEnable() {
  if (AnimationSystem* s = AnimationSystem::of(*this)) s->add(*this);
  // With playAutomatically set, this replaces whatever clip was started while the component was
  // inactive.
  if (playAutomatically && clip) play();
}

void Animation::onDisable() {
  if (AnimationSystem* s = AnimationSystem::of(*this)) s->remove(*this);
}

}  // namespace engine

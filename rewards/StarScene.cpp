/*
 * Finds scene objects by tag or name at the moment of use, and switches their buttons or plays
 * their sounds. Nothing found is kept between calls; the only lasting state is the per-world set
 * of sound names already reported missing.
 */
#include "rewards/StarScene.h"

#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldSlot.h"
#include "engine/ui/Button.h"

namespace stargame {

std::vector<engine::Ref<engine::GameObject>> tagged(std::string_view tag) {
  std::vector<engine::GameObject*> found = engine::world().findAllWithTag(tag);
  return {found.begin(), found.end()};
}

void setButton(engine::GameObject& object, bool interactable) {
  if (auto* button = object.getComponent<engine::Button>()) button->interactable = interactable;
}

void setStarButtons(bool interactable) {
  for (auto& star : tagged(kStarTag)) setButton(*star, interactable);
}

// The missing sound objects this run has already reported.
struct MissingSounds {
  // The transparent comparator std::less<> allows lookups by string_view without building a
  // string.
  std::set<std::string, std::less<>> names;
};
TOVENDALE_WORLD_SLOT(MissingSounds);

void playNamed(std::string_view objectName) {
  engine::GameObject* go = engine::find(objectName);
  // A missing object and an object without an audio source both end up as null here and share the
  // log message below.
  if (auto* source = go ? go->getComponent<engine::AudioSource>() : nullptr) return source->play();
  // insert() reports true in second only for a new name, so repeated taps do not flood the log.
  if (engine::worldSlot<MissingSounds>().names.insert(std::string(objectName)).second)
    engine::log("stars: no \"" + std::string(objectName) + "\" object with an audio source in this scene");
}

}  // namespace stargame

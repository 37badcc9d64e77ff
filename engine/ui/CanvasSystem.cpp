#include "engine/ui/CanvasSystem.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"

namespace engine {

void CanvasSystem::layout() {
  auto fitters = world().findObjectsOfType<ContentSizeFitter>();
  // Children were created after their parents: fit them first so the parents see their sizes.
  for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
    if ((*it)->enabled()) (*it)->fit();
  for (Canvas* c : world().findObjectsOfType<Canvas>())
    if (c->enabled()) c->place();
}

TOVENDALE_SYSTEM(CanvasSystem);

}  // namespace engine

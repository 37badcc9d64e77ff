#include "engine/ui/CanvasSystem.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"

namespace engine {

void CanvasSystem::layout() {
  world().collectObjectsOfType(fitters_);
  // Children were created after their parents: fit them first so the parents see their sizes.
  for (auto it = fitters_.rbegin(); it != fitters_.rend(); ++it)
    if ((*it)->enabled()) (*it)->fit();
  world().collectObjectsOfType(canvases_);
  for (Canvas* c : canvases_)
    if (c->enabled()) c->place();
}

TOVENDALE_SYSTEM(CanvasSystem);

}  // namespace engine

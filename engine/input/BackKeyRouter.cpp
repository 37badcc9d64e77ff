/*
 * Looks for an Escape release, ranks the open panels (on a tie the first collected wins) and takes
 * the key before calling back() on the winner.
 */
#include "engine/input/BackKeyRouter.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ModalPanel.h"

namespace engine {

void BackKeyRouter::input() {
  Input& in = engine::input();
  if (!in.keyReleasedThisFrame(Key::Escape)) return;
  World::current().collectObjectsOfType(panels_);
  ModalPanel* top = nullptr;
  for (ModalPanel* p : panels_)
    if (p->modalOpen() && (!top || p->modalRank() > top->modalRank())) top = p;
  if (!top) return;
  in.takeBack();
  top->back();
}

}  // namespace engine

TOVENDALE_SYSTEM(engine::BackKeyRouter);

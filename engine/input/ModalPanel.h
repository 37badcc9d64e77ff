// ModalPanel — a behaviour that, while open, takes the back key before anything under it.
// Of the open panels the one raised last gets it (BackKeyRouter, in the input phase, before
// any update); what no panel takes is left to the scene (Input::backLeftForScene), so no
// component needs to know which others might be open.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class ModalPanel : public Behaviour {
 public:
  virtual bool modalOpen() const = 0;
  // The back key while this panel is the topmost open one.
  virtual void back() = 0;
  uint64_t modalRank() const { return rank_; }

 protected:
  // Call as the panel opens, so that it lies over those opened before it.
  void raiseModal();

 private:
  uint64_t rank_ = 0;
};

}  // namespace engine

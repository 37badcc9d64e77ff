// PanelsToFront — a canvas whose panels, while one of them is open, draw above every other
// canvas (the corner buttons, the trophy, the other overlays) and take the taps first; the
// parental gate, at the ceiling and above, stays over them. Closed, the canvas goes back
// to its own order.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PanelsToFront : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> panels;
  int ceiling = 200;  // canvases from this order up are never passed (the gate)

  void start() override;
  void update() override;
  void lateUpdate() override;

  static void reflect(engine::TypeInfo<PanelsToFront>& t);

 private:
  bool anyOpen() const;
  // Just above the highest other canvas below the ceiling.
  int frontOrder() const;
  void follow();

  bool raised_ = false;
  int restOrder_ = 0;
};

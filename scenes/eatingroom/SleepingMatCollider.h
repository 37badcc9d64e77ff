// SleepingMatCollider — a spot on the floor ("Ghada1" to "Ghada3") where the rolled-up mat
// of its own colour ("Green", "Red", "Purple", tagged "MatRoller") unrolls when it is
// brought there; tapping the laid mat rolls it up again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class SleepingMatCollider : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // The rolled mat laid on this spot, by colour (run time).
  ObjectRef greemMat, redMat, purpleMat;

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  // Rolls up the mat of spot 1 ("Ghada1"), 2 or 3 when this is that spot.
  void sleepingMatClicked(int spot);

  static void reflect(engine::TypeInfo<SleepingMatCollider>& t);

 private:
  ObjectRef* slotFor(const std::string& matName);
  bool holdsSleeper() const;
};

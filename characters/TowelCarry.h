// TowelCarry (content name "HangsBackOnRack") — a towel that lives on its rack: taken, the
// rack shows its empty look and the towel its own; let go anywhere, it hangs on the rack
// again and stays there.
#pragma once

#include <string>

#include "characters/Carriable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

class TowelCarry : public Carriable {
 public:
  engine::Vec3 hangAt{0, 30, 0};  // the towel's local position on the rack, uiUnits

  void picked() override;
  void dropped() override;

  // The content problem of this prop (a part it needs is missing), empty when sound.
  std::string validate() const;

  static void reflect(engine::TypeInfo<TowelCarry>& t);

 private:
  // The rack shows itself full or its first child (the empty rack), the towel the other way.
  void showOnRack(bool hanging);
  engine::Ref<engine::GameObject> rack_;  // the towel's parent at the pick
};

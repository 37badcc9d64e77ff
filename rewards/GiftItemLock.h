// GiftItemLock (content name "itemchk") — on each item a gift can pop: the item stays hidden, with its placeholder in
// its place, until a gift wins it; from then on it is there in every visit and every run.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class GiftItemLock : public engine::Behaviour {
 public:
  std::string savestring;              // preference key of the won flag (1 once won)
  engine::Ref<engine::GameObject> gb;  // the placeholder shown while not won

  // Whether the item has been won.
  bool itemUnlocked() const;
  // Marks the item won.
  void unlock();

  void awake() override;
  void update() override;
  static void reflect(engine::TypeInfo<GiftItemLock>& t);

 private:
  void showWon();
  bool won_ = false;  // seen won; the flag is never cleared by the game
};

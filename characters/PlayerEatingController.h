// PlayerEatingController — the face of a character of the sitting kind: it chews food and
// drinks with both bodies' mouths, and wears glasses, a hat and a mask together on both
// bodies; nothing is given back.
#pragma once

#include "characters/EatingFace.h"

class PlayerEatingController : public EatingFace {
 public:
  engine::Ref<engine::Image> sitLips;
  engine::Ref<engine::Image> glassesSit, glassesStand, hatSit, hatStand, maskSit, maskStand;

  void glassesActivate(engine::GameObject* tempGlasses) override;
  void hatsActivate(engine::GameObject* tempHat) override;
  void maskActivate(engine::GameObject* tempMask) override;

  void start() override;
  static void reflect(engine::TypeInfo<PlayerEatingController>& t);

 protected:
  bool ownerInPanel() const override;
  void setMouth(const engine::Sprite& look) override;

 private:
  void putOn(engine::GameObject* item, engine::Image& sit, engine::Image& stand);
};

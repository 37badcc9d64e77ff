// PlayerEatingController — the face of a character of the sitting kind: it chews food and
// drinks with both bodies' mouths, and wears glasses, a hat and a mask together on both
// bodies; nothing is given back.
#pragma once

#include "characters/EatingFace.h"

class PlayerEatingController : public EatingFace {
 public:
  engine::Ref<engine::Image> SitLips;
  engine::Ref<engine::Image> GlassesSit, GlassesStand, hatSit, hatStand, maskSit, maskStand;

  void GlassesActivate(engine::GameObject* tempGlasses) override;
  void HatsActivate(engine::GameObject* tempHat) override;
  void MaskActivate(engine::GameObject* tempMask) override;
  void DisableGlasses() override;

  void start() override;
  static void reflect(engine::TypeInfo<PlayerEatingController>& t);

 protected:
  bool ownerInPanel() const override;
  void setMouth(const engine::Sprite& look) override;

 private:
  void putOn(engine::GameObject* item, engine::Image& sit, engine::Image& stand);
};

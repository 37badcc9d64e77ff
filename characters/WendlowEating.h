// WendlowEating — the face of a WendlowCharacters character: it chews food and drinks, and
// wears one pair of glasses or one mask, and one hat; what it wore before comes back into
// the scene as an item of its own kind, beside the face.
#pragma once

#include "characters/EatingFace.h"
#include "engine/core/Math.h"

class WendlowEating : public EatingFace {
 public:
  engine::Ref<engine::Image> glassesStand, hatStand, maskStand;  // enabled: worn
  bool printPos = false;                          // logs the local position of the last item given back, every frame
  engine::Vec3 itemScale = engine::Vec3::one();   // scale of the item worn now
  engine::Sprite oldHats;                         // the look being taken off
  bool change = false;                            // something taken off must be given back
  int index = 0;                                  // 1: glasses taken off by a mask; 2: a mask taken off by glasses
  engine::Ref<engine::GameObject> lastGivenBack;  // the last item given back

  void glassesActivate(engine::GameObject* tempGlasses) override;
  void hatsActivate(engine::GameObject* tempHat) override;
  void maskActivate(engine::GameObject* tempMask) override;
  // Gives `obj` back beside the face at `itemScale`, named "abc"; returns the copy.
  engine::GameObject* generatePrefabs(engine::GameObject* obj, engine::Transform* pos) override;

  void update() override;
  static void reflect(engine::TypeInfo<WendlowEating>& t);

 protected:
  bool ownerInPanel() const override;
  void setMouth(const engine::Sprite& look) override;
  void react(const char* what, const std::function<void()>& body) override;
  void note(const char* text) override;

 private:
  void giveBack(engine::GameObject& item);
  static engine::Image& lookOf(engine::GameObject& item);
};

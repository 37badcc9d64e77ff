// EatingFace — what both kinds of face have in common: the face's trigger area chews food
// of the kind being carried, drinks drinks, and puts on glasses, hats and masks carried to
// it. WendlowEating and PlayerEatingController derive from it and say how a look is worn.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class DragController;

class EatingFace : public engine::Behaviour {
 public:
  engine::Sprite normal, eating;  // mouth closed / chewing
  engine::Ref<engine::Image> standLips;
  engine::Ref<DragController> tmpDrag;

  // Puts on a look; the item object is destroyed by the caller afterwards.
  virtual void glassesActivate(engine::GameObject* tempGlasses) = 0;
  virtual void hatsActivate(engine::GameObject* tempHat) = 0;
  virtual void maskActivate(engine::GameObject* tempMask) = 0;
  // Puts a half-size copy of `obj` created under `pos` into the scene; returns the copy.
  virtual engine::GameObject* generatePrefabs(engine::GameObject* obj, engine::Transform* pos);

  // Whether the chewing routine runs now.
  bool chewing() const { return isRunning(chewing_); }

  void start() override;
  // Food being eaten sits at the mouth, wherever on the face the finger holds it.
  void lateUpdate() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerExit(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<EatingFace>& t);

 protected:
  // The character that owns the face takes part in nothing while in the panel.
  virtual bool ownerInPanel() const = 0;
  virtual void setMouth(const engine::Sprite& look) = 0;
  // Runs one reaction of the face (WendlowEating contains its errors).
  virtual void react(const char* what, const std::function<void()>& body) { body(); }
  // The trace line a reaction writes, for the faces that write one.
  virtual void note(const char* text) {}

 private:
  engine::Routine<> eatingAnim();
  void eat(engine::GameObject& food);
  void drink(engine::GameObject& cup);
  void wear(engine::GameObject& item, void (EatingFace::*activate)(engine::GameObject*));
  // Food carried to the mouth is held at the lips while it is bitten.
  void holdAtMouth(engine::GameObject& food);
  // What the finger holds as `toucher` (a thing touching the face) sees it.
  engine::GameObject* held(engine::GameObject& toucher) const;
  engine::RoutineId chewing_ = 0;
};

// CoffeeMachine — a coffee machine with a lever: a tap pours for 1 s and fills the last
// cup that was put to the machine, if any.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class DrinkingCup;

class CoffeeMachine : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> coffeeLayer;  // the coffee pouring
  engine::Ref<engine::Image> machineLever;
  engine::Ref<DrinkingCup> tempCup;  // the last cup that touched the machine (run time)

  void onCollisionEnter(engine::BoxCollider2D& other) override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void coffeeMachineClicked();
  // The pour ends (timer call, 1 s after a tap) and the cup is full.
  void coffeeLayerOff();

  static void reflect(engine::TypeInfo<CoffeeMachine>& t);
};

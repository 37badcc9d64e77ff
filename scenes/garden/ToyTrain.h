// ToyTrain — the garden's toy train, found in pieces. A piece a slot has just put in its
// place rides on the train from then on, part of it; once every piece rides, the train sets
// off, horn and all.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/Train.h"

class ToyTrain : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> pieces;
  std::vector<engine::Ref<engine::GameObject>> slots;  // each with its TrainColliderController
  engine::Ref<Train> train;                            // switched off until the train is whole

  void update() override;
  bool assembled() const;

  static void reflect(engine::TypeInfo<ToyTrain>& t);

 private:
  bool onSpot(const engine::GameObject& piece) const;
  bool riding(const engine::GameObject& piece) const;
  void ride(engine::GameObject& piece);
  void hold(engine::GameObject& piece);
  bool held(const engine::GameObject& piece) const;

  std::vector<engine::Ref<engine::GameObject>> held_;  // the riding pieces this run has held
};

// Small components used by the core tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace coretest {

// Records what happened to it, in order, in a shared journal.
std::vector<std::string>& journal();

class Holder : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> outside;
  int count = 0;
  static void reflect(engine::TypeInfo<Holder>& t);
};

// Counts its timer calls; notes its starts and calls in the journal as "NAME:start" and
// "NAME:Fire", which outlive the component.
class Counter : public engine::Behaviour {
 public:
  int fired = 0;
  void Fire();
  void Take(int n) { fired += n; }
  void start() override;
  static void reflect(engine::TypeInfo<Counter>& t);
};

// The game's singleton pattern: the first live one keeps the field; a later duplicate
// destroys its own object.
class Keeper : public engine::Behaviour {
 public:
  static engine::Ref<Keeper> instance;
  void awake() override;
  static void reflect(engine::TypeInfo<Keeper>&) {}
};

// Records the frame number at each step of a routine.
class Stepper : public engine::Behaviour {
 public:
  std::vector<uint64_t> frames;
  engine::Routine<void> run();
  engine::Routine<int> child();
  static void reflect(engine::TypeInfo<Stepper>&) {}
};

}  // namespace coretest

// Small components and helpers shared by the animation tests.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace animtest {

// Counts the calls it gets from tweens and clip events, with the game time of each.
class Recorder : public engine::Behaviour {
 public:
  int pings = 0;
  int total = 0;
  std::vector<double> times;
  void Ping();
  void Add(int n);
  static void reflect(engine::TypeInfo<Recorder>& t);
};

}  // namespace animtest

// CloudEffect — a cloud that drifts from (initialx, initialy) to (finalx, finaly), world
// units, in `time` seconds, and starts over from the beginning without end.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class CloudEffect : public engine::Behaviour {
 public:
  float finalx = 0, finaly = 0;      // worldUnits
  float initialx = 0, initialy = 0;  // worldUnits
  float time = 10;                   // seconds per crossing

  // The first crossing starts from wherever the cloud is placed in the scene.
  void start() override;
  // One crossing to the final point, then back to the initial point for the next.
  void moveLeft();

  static void reflect(engine::TypeInfo<CloudEffect>& t);

 private:
  engine::Routine<> restart();
};

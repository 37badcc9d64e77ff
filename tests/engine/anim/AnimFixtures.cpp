/*
 * Registers Recorder as a component, so scene JSON can create it and tweens and clip events can
 * call its methods by name.
 */
#include "AnimFixtures.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace animtest {

TOVENDALE_COMPONENT(Recorder);

void Recorder::reflect(engine::TypeInfo<Recorder>& t) {
  t.method("Ping", &Recorder::Ping).method("Add", &Recorder::Add);
}

void Recorder::Ping() {
  ++pings;
  times.push_back(engine::World::current().time().time);
}

void Recorder::Add(int n) { total += n; }

}  // namespace animtest

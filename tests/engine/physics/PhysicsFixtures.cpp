/*
 * Records contact and pointer messages as text lines in one journal and lets a component change
 * the other object while a contact message is being delivered. Recorders append to the journal,
 * and tests read it whole or filtered by receiver after advancing the world step by step.
 */
#include "tests/engine/physics/PhysicsFixtures.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace physicstest {

// Created on first use and kept for the whole process, so lines from an earlier test remain until
// someone clears them.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

// The colon is part of the compared prefix, so "Area" does not also pick up an object called
// "Area2".
std::vector<std::string> seenBy(const std::string& object) {
  std::vector<std::string> out;
  for (const std::string& line : journal())
    if (line.rfind(object + ":", 0) == 0) out.push_back(line);
  return out;
}

void physicsSteps(engine::testing::Harness& h, int count) {
  // A frame as long as the fixed step gives the physics exactly one step to run.
  for (int i = 0; i < count; ++i) h.world().frame(h.world().time().fixedDeltaTime);
}

void Recorder::note(const char* event, engine::BoxCollider2D& other) {
  journal().push_back(gameObject().name + ":" + event + ":" + other.gameObject().name);
}

void Recorder::note(const char* event) { journal().push_back(gameObject().name + ":" + event); }

void Reactor::onTriggerEnter(engine::BoxCollider2D& other) {
  // An action that matches none of these names leaves the other object as it is.
  if (action == "solid") other.setTrigger(false);
  else if (action == "destroy") engine::destroy(&other.gameObject());
  else if (action == "disable") other.setEnabled(false);
  else if (action == "deactivate") other.gameObject().setActive(false);
}

void Reactor::reflect(engine::TypeInfo<Reactor>& t) { t.field("action", &Reactor::action); }

TOVENDALE_COMPONENT(Recorder);
TOVENDALE_COMPONENT(Reactor);

}  // namespace physicstest

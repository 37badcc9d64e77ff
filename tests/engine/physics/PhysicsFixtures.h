// Small components and helpers used by the physics tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/testing/Harness.h"

namespace physicstest {

// What the recorders saw, as "Object:event:Other", in order.
std::vector<std::string>& journal();
// The journal lines that mention `object` as the receiver.
std::vector<std::string> seenBy(const std::string& object);

// Runs `count` frames of exactly one physics step each.
void physicsSteps(engine::testing::Harness& h, int count);

// Writes every contact and pointer message it receives to the journal.
class Recorder : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override { note("enter", other); }
  void onTriggerStay(engine::BoxCollider2D& other) override { note("stay", other); }
  void onTriggerExit(engine::BoxCollider2D& other) override { note("exit", other); }
  void onCollisionEnter(engine::BoxCollider2D& other) override { note("hit", other); }
  void onCollisionExit(engine::BoxCollider2D& other) override { note("unhit", other); }
  void onPointerPress() override { note("press"); }
  void onPointerDrag() override { note("drag"); }
  void onPointerRelease() override { note("release"); }
  static void reflect(engine::TypeInfo<Recorder>&) {}

 private:
  void note(const char* event, engine::BoxCollider2D& other);
  void note(const char* event);
};

// On a trigger enter, does what `action` names to the other object: "solid" makes its
// area solid, "destroy" destroys it, "disable" disables its area, "deactivate" deactivates it.
class Reactor : public engine::Behaviour {
 public:
  std::string action;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<Reactor>& t);
};

}  // namespace physicstest

// ContactBook — turns Box2D's begin/end callbacks into our contact messages. Internal to
// the physics module.
//
// Callbacks only record; messages go out in deliver(), outside any Box2D call, so that
// handlers may change physics state (the system applies it at its next sync).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class BoxCollider2D;
class Component;
class GameObject;
class World;

class ContactBook : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Marks the start of a physics step: contacts that begin from now on get no stay this step.
  void beginStep() { ++step_; }
  // Sends the enters and exits in the order they happened, then (when `stays`) a stay for
  // every trigger contact older than this step.
  void deliver(World& world, bool stays);
  bool delivering() const { return delivering_; }
  // Live contacts (touching solid pairs and overlapping trigger pairs).
  size_t liveCount() const { return live_.size() - free_.size(); }

 private:
  struct Live {
    b2Contact* contact;
    BoxCollider2D* a;
    BoxCollider2D* b;
    bool trigger;
    bool alive;
    uint64_t since;
  };
  struct Event {
    BoxCollider2D* a;
    BoxCollider2D* b;
    bool trigger;
    bool enter;
  };
  using Hook = void (Component::*)(BoxCollider2D&);

  void notifyPair(World& world, const Event& e, uint32_t hookBit, const char* name, Hook hook);
  void notify(World& world, BoxCollider2D& self, BoxCollider2D& other, uint32_t hookBit, const char* name, Hook hook);
  void sendTo(World& world, GameObject& go, BoxCollider2D& other, uint32_t hookBit, const char* name, Hook hook);

  std::vector<Live> live_;
  std::vector<uint32_t> free_;
  std::vector<Event> events_, sending_;
  std::vector<Component*> receivers_;
  uint64_t step_ = 0;
  bool delivering_ = false;
};

}  // namespace engine

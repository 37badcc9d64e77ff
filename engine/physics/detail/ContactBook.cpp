/*
 * Records contacts as Box2D reports them and later sends them to components as messages.
 * BeginContact and EndContact keep a table of live contacts, whose slot numbers are also listed in
 * both areas, and queue an event for each change. deliver() sends the queue, then the stays,
 * through notifyPair, notify and sendTo, which narrow a pair down to single components.
 */
#include "engine/physics/detail/ContactBook.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/detail/Lookup.h"

namespace engine {

namespace {
using detail::colliderOf;

// Removes by moving the last entry into the gap, so the list's order is not kept; an index that is
// not listed changes nothing.
void dropIndex(std::vector<uint32_t>& list, uint32_t index) {
  auto it = std::find(list.begin(), list.end(), index);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}
}  // namespace

void ContactBook::BeginContact(b2Contact* contact) {
  BoxCollider2D* a = colliderOf(contact->GetFixtureA());
  BoxCollider2D* b = colliderOf(contact->GetFixtureB());
  bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  uint32_t index;
  // Freed slots are used first, because the areas hold slot numbers and live entries must not
  // move. With three slots and slot 1 free, the new contact gets 1; with none free it gets 3.
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(live_.size());
    live_.emplace_back();
  }
  live_[index] = {contact, a, b, trigger, true, step_};
  a->contacts_.push_back(index);
  b->contacts_.push_back(index);
  events_.push_back({a, b, trigger, true});
}

void ContactBook::EndContact(b2Contact* contact) {
  BoxCollider2D* a = colliderOf(contact->GetFixtureA());
  // Searching one area's list is enough, since both areas hold the index. Dropping it changes the
  // list being walked, so the loop must return straight after.
  for (uint32_t index : a->contacts_) {
    Live& l = live_[index];
    if (l.contact != contact) continue;
    // The trigger flag is the one stored at the begin, so an exit is of the same kind as its
    // enter.
    events_.push_back({l.a, l.b, l.trigger, false});
    dropIndex(l.a->contacts_, index);
    dropIndex(l.b->contacts_, index);
    l.alive = false;
    free_.push_back(index);
    return;
  }
}

void ContactBook::deliver(World& world, bool stays) {
  if (delivering_) return;
  delivering_ = true;
  // Events recorded while handlers run land in the emptied events_ and wait for the next delivery,
  // so the list walked here does not change.
  sending_.swap(events_);
  for (const Event& e : sending_) {
    if (e.trigger && e.enter) notifyPair(world, e, HookTrigger, "onTriggerEnter", &Component::onTriggerEnter);
    else if (e.trigger) notifyPair(world, e, HookTrigger, "onTriggerExit", &Component::onTriggerExit);
    else if (e.enter) notifyPair(world, e, HookCollision, "onCollisionEnter", &Component::onCollisionEnter);
    else notifyPair(world, e, HookCollision, "onCollisionExit", &Component::onCollisionExit);
  }
  sending_.clear();
  if (stays) {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
      const Live& l = live_[i];
      // A contact whose since is 5 is skipped while step_ is 5 and gets its first stay when step_
      // is 6. Activity is checked for each contact, as an earlier handler may have switched an
      // area off.
      if (!l.alive || !l.trigger || l.since == step_ || !l.a->isActiveAndEnabled() || !l.b->isActiveAndEnabled())
        continue;
      notifyPair(world, Event{l.a, l.b, true, false}, HookTrigger, "onTriggerStay", &Component::onTriggerStay);
    }
  }
  delivering_ = false;
}

void ContactBook::notifyPair(World& world, const Event& e, uint32_t hookBit, const char* name, Hook hook) {
  // The older area hears first, so the order does not depend on Box2D's pairing.
  BoxCollider2D* first = e.a->serial() < e.b->serial() ? e.a : e.b;
  BoxCollider2D* second = first == e.a ? e.b : e.a;
  notify(world, *first, *second, hookBit, name, hook);
  notify(world, *second, *first, hookBit, name, hook);
}

void ContactBook::notify(World& world, BoxCollider2D& self, BoxCollider2D& other, uint32_t hookBit, const char* name,
                         Hook hook) {
  GameObject& go = self.gameObject();
  sendTo(world, go, other, hookBit, name, hook);
  PhysicsBody* body = self.attachedBody();
  // When the body sits on the area's own object, that object has already been told, so it is not
  // told twice.
  if (body && &body->gameObject() != &go) sendTo(world, body->gameObject(), other, hookBit, name, hook);
}

void ContactBook::sendTo(World& world, GameObject& go, BoxCollider2D& other, uint32_t hookBit, const char* name,
                         Hook hook) {
  if (go.destroyRequested() || !go.activeInHierarchy()) return;
  // A handler may add components to this object while we call the others.
  size_t first = receivers_.size();
  for (const auto& c : go.components())
    if (c->type().hooks & hookBit) receivers_.push_back(c.get());
  size_t last = receivers_.size();
  for (size_t i = first; i < last; ++i) {
    Component* c = receivers_[i];
    // Checked right before the call, because a handler called earlier in this loop may have
    // disabled or destroyed this component.
    if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    struct Call {
      Component* c;
      Hook hook;
      BoxCollider2D* other;
    } call{c, hook, &other};
    world.dispatch(*c, name, [&call] { (call.c->*call.hook)(*call.other); });
  }
  receivers_.resize(first);
}

}  // namespace engine

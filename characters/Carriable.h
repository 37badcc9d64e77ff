// Carriable — what the drag controller knows of the things it carries: a component on a
// carried object that reacts to being picked up, carried and put down. A prop's own ways
// (a jug that tips, a dryer that blows) and a character's body are Carriables; the
// controller calls every one on the object it carries and knows nothing more about them.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

class Carriable : public engine::Behaviour {
 public:
  // The finger has just taken the object, before its first carry frame.
  virtual void picked() {}
  // Every frame the finger carries the object (once more at a tap's release).
  virtual void whileCarried() {}
  // The finger let go of the object, after it was made solid again.
  virtual void dropped() {}
  // Another component took the object out of the hand and left it falling free; it was
  // made solid again, as at a drop.
  virtual void letGo() {}
  // The press that took the object is done with it: it was dropped, taken over, or the
  // finger went on to another thing.
  virtual void carryEnded() {}
  // Whether a finger may take the object now: a prop that is still part of the room (a gem
  // held in its rock) says no, and the press goes to nothing behind it either.
  virtual bool canBePicked() const { return true; }

 protected:
  // A part of `object` the reaction works on; a missing one is logged against the object
  // and the reaction does nothing.
  template <class T>
  static T* part(const engine::GameObject& object, const char* name) {
    if (T* c = object.getComponent<T>()) return c;
    engine::logError("characters", "'" + object.path() + "' has no " + name);
    return nullptr;
  }
  // The content problem of a reaction that needs a `T` on `object` (empty when it has one).
  template <class T>
  static std::string needs(const engine::GameObject* object, const char* what) {
    if (object && object->getComponent<T>()) return {};
    return std::string("needs ") + what;
  }
  // The object's child `index`, logged when it has none.
  static engine::GameObject* childPart(const engine::GameObject& object, size_t index) {
    if (engine::Transform* child = object.transform().child(index)) return &child->gameObject();
    engine::logError("characters", "'" + object.path() + "' has no child " + std::to_string(index + 1));
    return nullptr;
  }
};

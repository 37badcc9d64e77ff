// HouseholdProps — small pieces the household scene controllers and props share: the
// scene's effects voice, taking a thing out of the child's hand, the item container, and
// the wipe-away fade of mud and splashes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

class SoundManager;

namespace household {

// The scene's sound manager; throws engine::MissingReference when the scene has none.
SoundManager& sounds();

// Takes `item` out of the child's hand: the drag controller stops carrying it. Something
// else in the hand stays there (a thing that falls in by itself must not drop what the
// finger holds); nothing happens in a scene without a drag controller.
void releaseFromFinger(const engine::GameObject& item);

// The drag controller's item container, where released and new things belong.
engine::Transform& itemParent();

// The component of type T on `object`; throws naming the object and `what` when missing.
template <class T>
T& required(const engine::GameObject& object, std::string_view what) {
  if (T* c = object.getComponent<T>()) return *c;
  throw std::runtime_error("'" + object.path() + "' has no " + std::string(what));
}

// The thing an area belongs to: the object of the body it moves with (a character for the
// area of its face), or the area's own object when it has no body.
engine::GameObject& thingOf(const engine::BoxCollider2D& area);

// One wipe of a fading picture: visible pictures lose 0.1 of opacity (tinted white) and
// true is returned; a picture already wiped away (at 0, give or take float rounding) is
// left alone and false is returned. Ten wipes take an opaque picture to nothing.
bool wipeOnce(engine::Image& image);

// A tapped worm: it ducks flat into the ground, stays down five seconds, then grows back
// to its full height in tenths.
engine::Routine<> duckAndReturn(engine::Ref<engine::GameObject> worm);

}  // namespace household

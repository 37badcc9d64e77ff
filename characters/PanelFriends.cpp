#include "characters/PanelFriends.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void PanelFriends::awake() {
  FriendPalette palette = FriendPalette::load();
  for (const FriendLook& look : Friends::stored(palette)) add(look, palette);
}

engine::Transform& PanelFriends::rowTransform() { return row ? *row : transform(); }

// Past the last character of the row; the row widens on its right, its other children
// staying where they are on the screen.
float PanelFriends::nextX() {
  engine::Transform& r = rowTransform();
  float last = -r.size().x / 2 - gap / 2;
  for (size_t i = 0; i < r.childCount(); ++i) last = std::max(last, r.child(i)->localPosition().x);
  float x = last + gap;
  float overflow = x + gap / 2 - r.size().x / 2;
  if (overflow <= 0) return x;
  r.setSize({r.size().x + overflow, r.size().y});
  engine::Vec3 at = r.localPosition();
  r.setLocalPosition({at.x + overflow / 2, at.y, at.z});
  for (size_t i = 0; i < r.childCount(); ++i) {
    engine::Vec3 p = r.child(i)->localPosition();
    r.child(i)->setLocalPosition({p.x - overflow / 2, p.y, p.z});
  }
  return x - overflow / 2;
}

engine::GameObject* PanelFriends::add(const FriendLook& look, const FriendPalette& palette) {
  if (!friendTemplate) {
    engine::logError("friends", "'" + gameObject().path() + "' has no friend template");
    return nullptr;
  }
  // A row woken after the maker put a friend in holds that friend already.
  if (engine::Transform* there = rowTransform().find("Friend" + std::to_string(look.id))) return &there->gameObject();
  float x = nextX();
  engine::GameObject* friendObject = engine::instantiate(*friendTemplate, &rowTransform());
  friendObject->transform().setLocalPosition({x, 0, 0});
  friendObject->transform().setLocalScale({scale, scale, 1});
  Friends::dress(*friendObject, look, palette);
  friendObject->setActive(true);
  return friendObject;
}

void PanelFriends::reflect(engine::TypeInfo<PanelFriends>& t) {
  t.field("friend", &PanelFriends::friendTemplate)
      .field("row", &PanelFriends::row)
      .field("gap", &PanelFriends::gap)
      .field("scale", &PanelFriends::scale);
}

TOVENDALE_COMPONENT(PanelFriends);

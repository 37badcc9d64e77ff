#include "characters/PanelFriends.h"

#include <algorithm>
#include <limits>

#include "characters/PlayerController.h"
#include "characters/PlayerSittingController.h"
#include "characters/WendlowCharacters.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {

// A friend is no object of the scene file, yet the child leaves it about a place as the
// family: named by its id, the scene's memory finds it again at the next visit.
bool isCharacter(const engine::GameObject& object) {
  return object.getComponent<WendlowCharacters>() || object.getComponent<PlayerSittingController>() ||
         object.getComponent<PlayerController>();
}

void nameOrigins(engine::GameObject& object, const std::string& origin) {
  object.origin = origin;
  for (size_t i = 0; i < object.transform().childCount(); ++i) {
    engine::GameObject& child = object.transform().child(i)->gameObject();
    nameOrigins(child, origin + "/" + child.name);
  }
}

}  // namespace

void PanelFriends::awake() {
  FriendPalette palette = FriendPalette::load();
  for (const FriendLook& look : Friends::stored(palette)) add(look, palette);
}

engine::Transform& PanelFriends::rowTransform() { return row ? *row : transform(); }

// Right after the row's last character, so that a friend waits with the family where the
// panel opens; the things after it move along, and the row widens on its right, its first
// children staying where they are on the screen.
float PanelFriends::nextX() {
  engine::Transform& r = rowTransform();
  float after = -r.size().x / 2 - gap / 2;
  for (size_t i = 0; i < r.childCount(); ++i)
    if (isCharacter(r.child(i)->gameObject())) after = std::max(after, r.child(i)->localPosition().x);
  float last = after + gap;
  for (size_t i = 0; i < r.childCount(); ++i) {
    engine::Transform& child = *r.child(i);
    engine::Vec3 p = child.localPosition();
    if (p.x <= after) continue;
    child.setLocalPosition({p.x + gap, p.y, p.z});
    last = std::max(last, p.x + gap);
  }
  float x = after + gap;
  float overflow = last + gap / 2 - r.size().x / 2;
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
  if (auto* body = friendObject->getComponent<WendlowCharacters>()) body->myBedPosition2 = bedPosition;
  nameOrigins(*friendObject, rowTransform().gameObject().origin + "/" + friendObject->name);
  friendObject->setActive(true);
  return friendObject;
}

void PanelFriends::reflect(engine::TypeInfo<PanelFriends>& t) {
  t.field("friend", &PanelFriends::friendTemplate)
      .field("row", &PanelFriends::row)
      .field("gap", &PanelFriends::gap)
      .field("scale", &PanelFriends::scale)
      .field("bedPosition", &PanelFriends::bedPosition);
}

TOVENDALE_COMPONENT(PanelFriends);

/*
 * Swaps the two pictures of a numbered door on a tap, and teaches the loader to read, write and
 * remap such a pair of image references as one field.
 */
#include "scenes/cafeteria/Door.h"

#include <stdexcept>
#include <string>

#include "engine/core/Reflection.h"

// A door entry in content: { "open": "path/to/OpenPicture", "close": "path/to/ShutPicture" }.
template <>
struct engine::FieldTraits<Door::Entry> {
  using Side = FieldTraits<Ref<Image>>;
  static const char* name() { return "door entry"; }
  static void read(Door::Entry& v, const Json& j, LoadContext& ctx, const char* f) {
    if (!j.is_object()) return ctx.error(f, "expected a door entry { \"open\": ..., \"close\": ... }");
    // A missing key is handed on as a null value, so the image reference's own reader decides what
    // that means.
    Side::read(v.open, j.value("open", Json()), ctx, f);
    Side::read(v.close, j.value("close", Json()), ctx, f);
  }
  static Json write(const Door::Entry& v) { return {{"open", Side::write(v.open)}, {"close", Side::write(v.close)}}; }
  static void remap(Door::Entry& v, const RemapTable& r) {
    Side::remap(v.open, r);
    Side::remap(v.close, r);
  }
};

void Door::doorClicked(int index) {
  if (index < 0 || size_t(index) >= doorItems.size())
    throw std::out_of_range("no door " + std::to_string(index) + " of " + std::to_string(doorItems.size()));
  Entry& door = doorItems[size_t(index)];
  // The shut picture's active flag is the door's state: active before the tap, it is turned off
  // and the open picture on. The open picture's own flag is never read.
  engine::GameObject& shut = door.close->gameObject();
  bool wasShut = shut.activeSelf();
  shut.setActive(!wasShut);
  door.open->gameObject().setActive(wasShut);
}

void Door::reflect(engine::TypeInfo<Door>& t) {
  t.field("doorItems", &Door::doorItems).method("DoorClicked", &Door::doorClicked);
}

TOVENDALE_COMPONENT(Door);

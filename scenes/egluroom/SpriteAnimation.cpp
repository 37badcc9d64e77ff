/*
 * Converts a picture record from and to JSON and passes its image reference on for remapping. Each
 * part goes through the FieldTraits of its own type, and read accepts the same three keys that
 * write puts out.
 */
#include "scenes/egluroom/SpriteAnimation.h"

namespace engine {

void FieldTraits<SpriteAnimation>::read(SpriteAnimation& v, const Json& j, LoadContext& ctx, const char* f) {
  if (!j.is_object()) return ctx.error(f, R"(expected {"id": text, "myimage": path, "mySprites": [sprites]})");
  for (const auto& [key, value] : j.items()) {
    // Keys may come in any order; an absent one leaves its field as it was, and an unknown one is
    // reported.
    if (key == "id") FieldTraits<std::string>::read(v.id, value, ctx, f);
    else if (key == "myimage") FieldTraits<Ref<Image>>::read(v.myimage, value, ctx, f);
    else if (key == "mySprites") FieldTraits<std::vector<Sprite>>::read(v.mySprites, value, ctx, f);
    else ctx.error(f, "a sprite animation has no field '" + key + "'");
  }
}

Json FieldTraits<SpriteAnimation>::write(const SpriteAnimation& v) {
  return {{"id", v.id},
          {"myimage", FieldTraits<Ref<Image>>::write(v.myimage)},
          {"mySprites", FieldTraits<std::vector<Sprite>>::write(v.mySprites)}};
}

void FieldTraits<SpriteAnimation>::remap(SpriteAnimation& v, const RemapTable& r) {
  FieldTraits<Ref<Image>>::remap(v.myimage, r);
}

}  // namespace engine

// SpriteAnimation — one tap-to-play picture of the igloo room: its name, its image and the
// frames it plays, first to last. A plain record, written in content as
//   { "id": "GrennChar", "myimage": "Canvas/Room/Pictures/Green", "mySprites": ["a", "b"] }
#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

struct SpriteAnimation {
  std::string id;                         // "GrennChar" also sounds and counts as a cartoon watched
  engine::Ref<engine::Image> myimage;     // its object carries the picture's button
  std::vector<engine::Sprite> mySprites;  // the frames
};

template <>
struct engine::FieldTraits<SpriteAnimation> {
  static const char* name() { return "sprite animation"; }
  static void read(SpriteAnimation& v, const Json& j, LoadContext& ctx, const char* f);
  static Json write(const SpriteAnimation& v);
  static void remap(SpriteAnimation& v, const RemapTable& r);
};

// Achievement — one achievement of the panel, as the scene data describes it: the key its
// progress is stored under, what the child reads, its icons, its target and its reward.
#pragma once

#include <string>

#include "engine/core/JsonFwd.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Sprite.h"

struct Achievement {
  std::string key;          // preference key of the progress; what scene events pass to Add
  std::string name;         // display name; the claimed flag is "is" + Name
  std::string description;  // shown on the row
  engine::Sprite iconIncomplete;
  engine::Sprite iconComplete;
  int rewardPoints = 0;        // shown on the row; claiming credits nothing else
  float targetProgress = 100;  // reached once the stored progress is at least this
};

// Written in content as an object with the fields above, by name; absent fields keep their
// defaults, unknown ones are reported.
template <>
struct engine::FieldTraits<Achievement> {
  static const char* name() { return "achievement"; }
  static void read(Achievement& v, const Json& j, LoadContext& ctx, const char* f);
  static Json write(const Achievement& v);
  static void remap(Achievement&, const RemapTable&) {}
};

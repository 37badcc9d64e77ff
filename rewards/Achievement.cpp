/*
 * Converts an Achievement to and from its JSON object. Reading reports unknown names first, then
 * fills the members that are present, and last checks that there is a key; problems go to the load
 * context.
 */
#include "rewards/Achievement.h"

#include <algorithm>

#include "engine/core/Reflection.h"

namespace {

// Returns before touching the member when the name is absent, so targetProgress stays 100 unless
// given. T selects the traits that parse the value.
template <class T>
void readMember(T& member, const engine::Json& j, const char* key, engine::LoadContext& ctx, const char* f) {
  if (!j.contains(key)) return;
  engine::FieldTraits<T>::read(member, j[key], ctx, f);
}

}  // namespace

void engine::FieldTraits<Achievement>::read(Achievement& v, const Json& j, LoadContext& ctx, const char* f) {
  // Keep in step with the readMember() calls below and with write(): a name missing here is
  // reported as unknown even when it is read.
  static const char* const kKeys[] = {"Key",          "Name",         "Description",   "IconIncomplete",
                                      "IconComplete", "RewardPoints", "TargetProgress"};
  if (!j.is_object()) return ctx.error(f, "expected an achievement {\"Key\": ..., \"Name\": ...}");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
      ctx.error(f, "an achievement has no field '" + it.key() + "'");
  readMember(v.key, j, "Key", ctx, f);
  readMember(v.name, j, "Name", ctx, f);
  readMember(v.description, j, "Description", ctx, f);
  readMember(v.iconIncomplete, j, "IconIncomplete", ctx, f);
  readMember(v.iconComplete, j, "IconComplete", ctx, f);
  readMember(v.rewardPoints, j, "RewardPoints", ctx, f);
  readMember(v.targetProgress, j, "TargetProgress", ctx, f);
  // Checked after reading, so an absent key and an empty one are both caught.
  if (v.key.empty()) ctx.error(f, "an achievement needs a \"Key\"");
}

engine::Json engine::FieldTraits<Achievement>::write(const Achievement& v) {
  return Json{{"Key", v.key},
              {"Name", v.name},
              {"Description", v.description},
              {"IconIncomplete", FieldTraits<Sprite>::write(v.iconIncomplete)},
              {"IconComplete", FieldTraits<Sprite>::write(v.iconComplete)},
              {"RewardPoints", v.rewardPoints},
              {"TargetProgress", v.targetProgress}};
}

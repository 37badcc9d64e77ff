/*
 * Holds the clips and controllers read from descriptors, keyed by name, and answers lookups for
 * them. Entries are handed out as shared pointers to const, so a clip being played stays alive
 * even if its name is later given to another.
 */
#include "engine/anim/AnimationLibrary.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace {

// The constant exists for its initializer, which registers both kinds during static
// initialization. The library itself is fetched inside the callbacks, and so not before a name is
// checked.
[[maybe_unused]] const bool kAnimationKindsRegistered = [] {
  assets::registerKind("animation", [](std::string_view n) { return AnimationLibrary::current().clip(n) != nullptr; });
  assets::registerKind("animator",
                       [](std::string_view n) { return AnimationLibrary::current().controller(n) != nullptr; });
  return true;
}();

}  // namespace

size_t AnimationLibrary::addJson(const std::string& file, const Json& j) {
  if (!j.is_object()) {
    logError("anim", file + ": expected {\"clips\": {...}, \"animators\": {...}}");
    return 0;
  }
  std::vector<std::string> errors;
  size_t added = 0;
  // Each entry is read on its own: a wrongly typed one is reported with its file and name and
  // leaves the others (and whichever scene first asks for the library) unharmed.
  auto each = [&](const char* section, const char* noun, auto&& read) {
    auto it = j.find(section);
    if (it == j.end()) return;
    if (!it->is_object()) return errors.push_back(std::string("\"") + section + "\" must map names to " + noun + "s");
    for (auto& [name, c] : it->items()) {
      try {
        // A reader that returns false has already put its reason in errors, so nothing is added
        // here.
        if (read(name, c)) ++added;
      } catch (const Json::exception& e) {
        errors.push_back(std::string(noun) + " '" + name + "': " + jsonProblem(e));
      }
    }
  };
  each("clips", "clip", [&](const std::string& name, const Json& c) {
    auto clip = AnimationClip::fromJson(name, c, errors);
    if (!clip) return false;
    // A later entry with the same name replaces the earlier one and still counts as added.
    clips_[name] = std::move(clip);
    return true;
  });
  each("animators", "animator", [&](const std::string& name, const Json& c) {
    auto ctl = AnimatorController::fromJson(name, c, errors);
    if (!ctl) return false;
    controllers_[name] = std::move(ctl);
    return true;
  });
  for (const std::string& e : errors) logError("anim", file + ": " + e);
  return added;
}

std::vector<std::string> AnimationLibrary::missingStateClips() const {
  std::vector<std::string> out;
  // Controllers and clips may come from different descriptors, so this check means something only
  // after all of them are added. States with no clip name are valid and are skipped.
  for (auto& [name, ctl] : controllers_)
    for (const AnimatorState& s : ctl->states)
      if (!s.clip.empty() && !clips_.count(s.clip)) out.push_back(name + "/" + s.name + ": " + s.clip);
  return out;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view name) const {
  // The maps compare with std::less<>, so a string_view is looked up without building a string.
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(std::string_view name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace engine

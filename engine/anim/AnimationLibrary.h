// AnimationLibrary — the clips and animator controllers of content/animations/*.json.
// A file holds either or both:
//   { "clips": { "name": { ...clip... } }, "animators": { "name": { ...controller... } } }
// (formats in AnimationClip.h and AnimatorController.h). Bad entries are logged with their
// file and name and left out. Registers the asset kinds "animation" and "animator".
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ContentFiles.h"

namespace engine {

class AnimationLibrary : public ContentLibrary<AnimationLibrary> {
 public:
  static constexpr const char* kFolder = "animations";
  static constexpr const char* kLogTag = "anim";

  // Adds the clips and controllers of one descriptor; returns the number of entries added.
  size_t addJson(const std::string& source, const Json& document);
  // The clip or controller with that name, or nullptr.
  std::shared_ptr<const AnimationClip> clip(std::string_view name) const;
  std::shared_ptr<const AnimatorController> controller(std::string_view name) const;
  // "controller/state: clip" for every state whose clip is not in the library.
  std::vector<std::string> missingStateClips() const;
  size_t clipCount() const { return clips_.size(); }
  size_t controllerCount() const { return controllers_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine

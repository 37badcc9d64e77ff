// AudioClip — a reference by name to a clip of content/sounds, as scene files write it.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
  static constexpr const char* kAssetKind = "clip";
  static constexpr const char* kAssetNoun = "clip";
  static constexpr const char* kFieldType = "clip";
  std::string name;  // empty: no clip
  bool operator==(const AudioClip&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine

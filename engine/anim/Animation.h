// Animation — the clip player: plays its default clip or one of its named clips on its
// object and the object's children. play restarts a clip that is already playing.
// Clips advance in the animate phase while the component is active and enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClipRef.h"
#include "engine/anim/detail/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class Animation : public Component {
 public:
  AnimationClipRef clip;                // the default clip
  std::vector<AnimationClipRef> clips;  // further clips that play(name) may name
  bool playAutomatically = true;        // play the default clip on each activation

  // Plays the default clip from its start.
  void play();
  // Plays the clip with that name (the default or one of `clips`) from its start;
  // false (logged) when the object has no such clip.
  bool play(const std::string& clipName);
  // Stops where it is; the pose stays.
  void stop();
  bool isPlaying() const { return player_.playing(); }
  // Whether the clip with that name is the one playing.
  bool isPlaying(const std::string& clipName) const;
  // The clip playing or played last; empty before the first play.
  std::string currentClip() const;

  // Called by the animation system each frame; `calm`: the world asks for calm motion.
  void advance(float seconds, bool calm = false);

  void onEnable() override;
  void onDisable() override;
  static void reflect(TypeInfo<Animation>& t);

 private:
  bool owns(const std::string& name) const;
  detail::ClipPlayer player_;
};

}  // namespace engine

// ClipPlayer — plays one clip on an object: samples its tracks and fires its events.
// Shared by Animation and Animator.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
struct AnimationClip;
struct ClipEvent;
}  // namespace engine

namespace engine::detail {

class ClipPlayer {
 public:
  // Starts the clip from its beginning on `root` (its child paths are looked up now).
  void play(std::shared_ptr<const AnimationClip> clip, GameObject& root, float speed = 1);
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  const AnimationClip* clip() const { return clip_.get(); }
  // Seconds of clip time since play.
  double elapsed() const { return elapsed_; }
  // Passes of the clip since play (1.0 = the clip's length once).
  double passes() const;

  // Advances by `seconds`, writes the pose and fires the events passed on the way; an
  // ambient clip plays calmer when `calm` (CalmMotion.h).
  void advance(float seconds, bool calm = false);

 private:
  float localTime(double elapsed) const;
  // The share of its pace a calmed clip plays at: half, less for a turn over the spin limit.
  double calmPace() const;
  void sample(float t, float amplitude);
  void fireEvents(double from, double to);
  void fire(const ClipEvent& e);

  std::shared_ptr<const AnimationClip> clip_;
  Ref<GameObject> root_;
  std::vector<Ref<GameObject>> targets_;  // per track; empty when the path is missing
  double elapsed_ = 0;
  float speed_ = 1;
  float amplitude_ = 1;  // the share of its motion it plays now (below 1 while calmed)
  bool playing_ = false;
  uint64_t plays_ = 0;
  bool fresh_ = false;  // no advance yet: events at time 0 are still due
};

}  // namespace engine::detail

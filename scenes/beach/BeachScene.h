// BeachScene — the beach's scene controller: the goldfish, the octopus, the worms in the
// sand, the sand bucket, the submarine with its door and flickering fan, the balloons and
// the two outdoor showers that share one water sound. List handlers take the index of the
// thing tapped, set on its button. Every sound comes from clips or the shower's source.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class BeachScene : public engine::Behaviour {
 public:
  engine::Ref<engine::Animation> goldFish;
  engine::Ref<engine::Animation> octupus;  // clips "Ocotupus_Beach", "Ocotupus_back_Beach", "Ocotupus_idel_Beach"
  std::vector<engine::Ref<engine::GameObject>> warms;
  engine::Ref<engine::Animator> sandBucket;  // integer parameter "State" picks its two states
  engine::Ref<engine::GameObject> submarineFan;
  engine::Ref<engine::Animation> submarineDoor;
  std::vector<engine::Ref<engine::Animation>> balloons;
  std::vector<engine::Ref<engine::ParticleSystem>> shower;  // entries 0 and 1 are the showers
  int fanState = 0;                                         // frames, 0 to 99
  engine::Ref<engine::AudioSource> showerAudio;             // shared by both showers
  int count = 0;                                            // the sand bucket's state

  void goldFishClicked();
  // Ducks worm `index` into the sand; it comes up again 5 s later.
  void warmClicked(int index);
  void sandBucketClicked();
  // Opens the submarine's door, unless it is moving already.
  void submarineClicked();
  void balloonClicked(int index);
  // The octopus comes out, goes back 8 s later and rests 1.5 s after that.
  void octopusClicked();
  void octopusBack();
  void octopusDefaultState();
  // Turns shower 0 or 1 on or off; the water sounds while either runs.
  void showerBtnClicked(int index);

  void update() override;
  static void reflect(engine::TypeInfo<BeachScene>& t);

 private:
  engine::Routine<> showerSoundCheck();
  bool anyShowerRunning() const;
};

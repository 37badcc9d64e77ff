// EgluRoomScene — the igloo room's scene controller: the dog and the fox animated frame by
// frame, the tap-to-play pictures, the sand pile, the bear, the title sign, the radio that
// swaps the room's music, and the penguin that walks to and fro and turns round every 3 s.
// The bear, the radio and the green cartoon picture count towards achievements.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "scenes/egluroom/SpriteAnimation.h"

class MoveLeftRight;

class EgluRoomScene : public engine::Behaviour {
 public:
  using Sprites = std::vector<engine::Sprite>;

  std::vector<SpriteAnimation> animations;    // the tap-to-play pictures
  engine::Ref<engine::Image> dog, fox;        // each image's object carries its button
  Sprites dogAnim, foxAnim;                   // played from last to first
  bool dogStatus = false, foxStatus = false;  // animating
  engine::Ref<engine::Animator> sand;         // with a state "Sand"
  engine::Ref<engine::Animation> bear;
  engine::Ref<engine::Animation> radio;  // its children are the notes it shows while playing
  engine::Ref<engine::Animation> title;
  engine::Ref<MoveLeftRight> peguin;                    // the walker; its object carries the waddle sound
  engine::Ref<engine::GameObject> peguinFrontScalling;  // the part mirrored to face the other way
  engine::Ref<engine::AudioSource> audioSource;         // the room's music player
  engine::AudioClip bgClip;
  std::vector<engine::AudioClip> radioClips;
  int dogSpriteCount = 0, foxSpriteCount = 0;  // the next frame to show

  // Turns the penguin round and again 3 s later.
  void changePenguinScale();
  void dogClicked();
  void dogClicked2();
  void foxClicked();
  void foxClicked2();
  // Plays the picture at `index` of animations once; taps while it plays do nothing.
  void playAnimation(int index);
  void sandObjectClicked();
  void bearClicked();
  void titleClicked();
  // Switches the radio's song on, or back to the room's music.
  void radioClicked();
  // Stops or starts the penguin's walk and its turning.
  void penguinClicked();

  // The frame routine of the dog / the fox running now, 0 when none.
  engine::RoutineId dogRoutine() const { return dogRoutine_; }
  engine::RoutineId foxRoutine() const { return foxRoutine_; }

  void start() override;
  static void reflect(engine::TypeInfo<EgluRoomScene>& t);

 private:
  struct Flipbook {
    engine::Ref<engine::Image>& image;
    Sprites& frames;
    int& next;
    bool& status;
    engine::RoutineId& routine;
    float frameSeconds;
    void (EgluRoomScene::*restart)();
  };
  Flipbook dogBook();
  Flipbook foxBook();
  void toggle(Flipbook book);
  void runOrStop(Flipbook book);
  engine::Routine<> frameRoutine(Flipbook book);
  engine::Routine<> pictureRoutine(engine::Ref<engine::Image> picture, Sprites frames);

  engine::RoutineId dogRoutine_ = 0, foxRoutine_ = 0;
};

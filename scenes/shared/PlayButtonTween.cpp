#include "scenes/shared/PlayButtonTween.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void PlayButtonTween::start() {
  engine::Tween::scaleTo(
      gameObject(),
      {{"scale", engine::Vec3{1.06f, 1.06f, 0}}, {"time", 0.3f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

TOVENDALE_COMPONENT(PlayButtonTween);

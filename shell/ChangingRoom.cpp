/*
 * Uses the animation's own playing state as the toggle, so swing and creak start and stop
 * together. The sound is optional.
 */
#include "shell/ChangingRoom.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

void ChangingRoom::swingClicked(int index) {
  // at() throws std::out_of_range for an index outside the list.
  engine::Animation& animation = *swing.at(index);
  auto* creak = animation.gameObject().getComponent<engine::AudioSource>();
  if (animation.isPlaying()) {
    animation.stop();
    if (creak) creak->stop();
    return;
  }
  animation.play();
  if (creak) creak->play();
}

void ChangingRoom::reflect(engine::TypeInfo<ChangingRoom>& t) {
  t.field("swing", &ChangingRoom::swing).method("SwingClicked", &ChangingRoom::swingClicked);
}

TOVENDALE_COMPONENT(ChangingRoom);

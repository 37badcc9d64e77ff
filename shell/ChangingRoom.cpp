#include "shell/ChangingRoom.h"

#include "engine/audio/AudioSource.h"

void ChangingRoom::SwingClicked(int index) {
  engine::Animation& animation = *swing.at(index);
  auto* creak = animation.gameObject().getComponent<engine::AudioSource>();
  if (animation.IsPlaying()) {
    animation.Stop();
    if (creak) creak->Stop();
    return;
  }
  animation.Play();
  if (creak) creak->Play();
}

void ChangingRoom::reflect(engine::TypeInfo<ChangingRoom>& t) {
  t.field("swing", &ChangingRoom::swing).method("SwingClicked", &ChangingRoom::SwingClicked);
}

TOVENDALE_COMPONENT(ChangingRoom);

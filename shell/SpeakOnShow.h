// SpeakOnShow — says a text aloud each time it appears, for children who cannot read yet.
//
// It speaks through the AudioSource on its object one frame after it is shown, so words set
// as the object appears (a banner's achievement, a loading screen's words) are the ones said.
// Only one speaker talks at a time: a new phrase waits for the one before it (and for the
// `after` sound, e.g. the menu's welcome) and stays quiet when it waited past `patience`.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class SpeakOnShow : public engine::Behaviour {
 public:
  engine::AudioClip clip;                  // what to say; empty: the clip of the words of the Text here
  engine::AudioClip fallback;              // said when the words have no clip of their own
  engine::Ref<engine::AudioSource> after;  // a sound to let finish first
  float patience = 4;                      // seconds to wait for the others

  // The clip that says `words`: "say_" and the words in lower case, joined by '_'.
  static std::string clipNameFor(std::string_view words);
  // The clip it says now: `clip`, else the words' clip when there is one, else `fallback`.
  std::string phrase() const;
  // True while its phrase sounds.
  bool isSpeaking() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;
  std::string validate() const;

  static void reflect(engine::TypeInfo<SpeakOnShow>& t);

 private:
  void speak();
  // Whether another speaker in the world is still saying its phrase.
  bool anotherSpeaks() const;

  bool spoke_ = false;  // it has said a phrase (its source may play other sounds too)
  bool pending_ = false;
  float waited_ = 0;
};

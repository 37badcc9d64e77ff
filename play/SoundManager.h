// SoundManager — the one effects voice of a play scene: clicks, creature and toy noises,
// piano, numbers, letters and the 48 numbered object sounds. Every effect goes through the
// single audio source, so a new one cuts off the one before.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class SoundManager : public engine::Behaviour {
 public:
  using Clip = engine::AudioClip;
  using Clips = std::vector<engine::AudioClip>;

  // The one in the current world (the first made), or null.
  static engine::Ref<SoundManager> current();
  engine::Ref<engine::AudioSource> controller;  // the source on this object, taken at start

  Clips clickSound;
  Clips pianoClicks;
  Clips numbers;
  Clips babySounds;
  Clips babyLaughing;
  Clips dragonsRoar;
  Clips particleSounds;
  Clips robot;
  Clips abc;
  Clips bird;
  Clips cartoon;

  Clip telephone, printer, lamp, coffeePour, flush, cabin;
  Clip curtain, door, drink, eat, vacuumCleaner, token;
  Clip selectItem, paintingSound, tissueOut, tvClicked, horse, trainHorn;
  Clip ouch, toy, toyFrog, waterDropSound, bedToys, celebration;
  Clip liftDoor, ball1, ball2, coconutFalling, sandInBucket, sandOutFromBucket;
  Clip beachCrap, octopus, umbrella, egyptAnimal, campOpening, airPump;
  Clip fishingRod, eggCrack, eggBroken, wallBell, photoClick, cashMachineBtn;
  Clip machineSound, noCash, noCashAvailable, takeYourCash, ovenMachine, ovenBtn;

  int tempPianoIndex = 0;  // next piano note
  int tempNumber = 0;      // last random pick

  void awake() override;
  void start() override;

  // A random click.
  void playClick();
  // The next piano note, wrapping after the last.
  void playPiano();
  // The sound of `number`, 1 up to the length of Numbers.
  void numbersClicked(int number);
  // A random entry of the list each names.
  void playLaughSounds();
  void playBirds();
  void playCartoon();
  void playParticleSound();
  // Object sound 1..48; any other number plays nothing and leaves the current sound alone.
  void playObjectsSounds(int ObjIndex);
  // Stops the voice and clears its clip.
  void stopSound();

  static void reflect(engine::TypeInfo<SoundManager>& t);

 private:
  void play(const Clip& clip);
  void playRandom(const Clips& clips);
  const Clip* objectSound(int number) const;
};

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
  engine::Ref<engine::AudioSource> Controller;  // the source on this object, taken at start

  Clips clickSound;
  Clips PianoClickes;
  Clips Numbers;
  Clips BabySounds;
  Clips BabyLaughing;
  Clips DragonsRoar;
  Clips particleSounds;
  Clips Robot;
  Clips Abc;
  Clips Bird;
  Clips Cartoon;

  Clip TelePhone, printer, Lamp, CoffeePour, flush, Cabin;
  Clip Curtain, Door, Drink, Eat, VacumeCleaner, Token;
  Clip SelectItem, paintingSound, TissueOut, TvClicked, Horse, trainHorn;
  Clip Ouch, Toy, ToyFrog, WaterDropSound, BedToys, Celebration;
  Clip LiftDoor, Ball1, Ball2, CoconutFalling, SandInBucket, SandOutFromBucket;
  Clip BeachCrap, Octopus, Umberallah, EgyptAnimal, CampOpening, AirPump;
  Clip FishingRod, EggCrack, EggBroken, WallBell, PhotoClick, CashMachineBtn;
  Clip MachineSound, noCash, noCashAvailable, takeYourCash, OvenMachine, OvenBtn;

  int tempPianoIndex = 0;  // next piano note
  int tempNumber = 0;      // last random pick

  void awake() override;
  void start() override;

  // A random click.
  void playClick();
  // The next piano note, wrapping after the last.
  void PlayPiano();
  // The sound of `number`, 1 up to the length of Numbers.
  void NumbersClicked(int number);
  // The letter at `number`, from 0.
  void playAbc(int number);
  // A random entry of the list each names.
  void PlayBabySounds();
  void PlayLaughSounds();
  void PlayDragonRoar();
  void PlayRobot();
  void PlayBirds();
  void PlayCartoon();
  void playParticleSound();
  // Object sound 1..48; any other number plays nothing and leaves the current sound alone.
  void PlayObjectsSounds(int ObjIndex);
  // Stops the voice and clears its clip.
  void StopSound();

  static void reflect(engine::TypeInfo<SoundManager>& t);

 private:
  void play(const Clip& clip);
  void playRandom(const Clips& clips);
  const Clip* objectSound(int number) const;
};

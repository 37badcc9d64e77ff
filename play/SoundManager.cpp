#include "play/SoundManager.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<SoundManager> SoundManager::current() { return engine::world().findObjectOfType<SoundManager>(true); }

void SoundManager::awake() {
  // The first one made plays for the whole run; one that a later scene brings goes.
  if (current() != this) engine::destroy(&gameObject());
}

void SoundManager::start() { Controller = gameObject().getComponent<engine::AudioSource>(); }

void SoundManager::play(const Clip& clip) {
  Controller->clip = clip;
  Controller->play();
}

void SoundManager::playRandom(const Clips& clips) {
  tempNumber = engine::world().random().range(0, int(clips.size()));
  play(clips.at(tempNumber));
}

void SoundManager::playClick() { play(clickSound.at(engine::world().random().range(0, int(clickSound.size())))); }

void SoundManager::PlayPiano() {
  play(PianoClickes.at(tempPianoIndex));
  ++tempPianoIndex;
  if (tempPianoIndex >= int(PianoClickes.size())) tempPianoIndex = 0;
}

void SoundManager::NumbersClicked(int number) { play(Numbers.at(number - 1)); }

void SoundManager::playAbc(int number) { play(Abc.at(number)); }

void SoundManager::PlayBabySounds() { playRandom(BabySounds); }
void SoundManager::PlayLaughSounds() { playRandom(BabyLaughing); }
void SoundManager::PlayDragonRoar() { playRandom(DragonsRoar); }
void SoundManager::PlayRobot() { playRandom(Robot); }
void SoundManager::PlayBirds() { playRandom(Bird); }
void SoundManager::PlayCartoon() { playRandom(Cartoon); }

void SoundManager::playParticleSound() {
  play(particleSounds.at(engine::world().random().range(0, int(particleSounds.size()))));
}

const SoundManager::Clip* SoundManager::objectSound(int number) const {
  static constexpr Clip SoundManager::*kByNumber[] = {
      &SoundManager::TelePhone,
      &SoundManager::Lamp,
      &SoundManager::printer,
      &SoundManager::CoconutFalling,
      &SoundManager::CoffeePour,
      &SoundManager::SandInBucket,
      &SoundManager::SandOutFromBucket,
      &SoundManager::BeachCrap,
      &SoundManager::flush,
      &SoundManager::Cabin,
      &SoundManager::Ball1,
      &SoundManager::Ball2,
      &SoundManager::Curtain,
      &SoundManager::Eat,
      &SoundManager::Drink,
      &SoundManager::Door,
      &SoundManager::Octopus,
      &SoundManager::Umberallah,
      &SoundManager::EgyptAnimal,
      &SoundManager::VacumeCleaner,
      &SoundManager::Token,
      &SoundManager::SelectItem,
      &SoundManager::paintingSound,
      &SoundManager::TissueOut,
      &SoundManager::TvClicked,
      &SoundManager::Horse,
      &SoundManager::trainHorn,
      &SoundManager::Ouch,
      &SoundManager::Toy,
      &SoundManager::ToyFrog,
      &SoundManager::WaterDropSound,
      &SoundManager::BedToys,
      &SoundManager::Celebration,
      &SoundManager::LiftDoor,
      &SoundManager::CampOpening,
      &SoundManager::AirPump,
      &SoundManager::FishingRod,
      &SoundManager::EggCrack,
      &SoundManager::EggBroken,
      &SoundManager::WallBell,
      &SoundManager::PhotoClick,
      &SoundManager::CashMachineBtn,
      &SoundManager::MachineSound,
      &SoundManager::noCash,
      &SoundManager::noCashAvailable,
      &SoundManager::takeYourCash,
      &SoundManager::OvenMachine,
      &SoundManager::OvenBtn,
  };
  if (number < 1 || number > int(std::size(kByNumber))) return nullptr;
  return &(this->*kByNumber[number - 1]);
}

void SoundManager::PlayObjectsSounds(int ObjIndex) {
  if (const Clip* clip = objectSound(ObjIndex)) play(*clip);
}

void SoundManager::StopSound() {
  Controller->stop();
  Controller->clip = {};
}

void SoundManager::reflect(engine::TypeInfo<SoundManager>& t) {
  t.field("clickSound", &SoundManager::clickSound);
  t.field("PianoClickes", &SoundManager::PianoClickes);
  t.field("Numbers", &SoundManager::Numbers);
  t.field("BabySounds", &SoundManager::BabySounds);
  t.field("BabyLaughing", &SoundManager::BabyLaughing);
  t.field("DragonsRoar", &SoundManager::DragonsRoar);
  t.field("particleSounds", &SoundManager::particleSounds);
  t.field("Robot", &SoundManager::Robot);
  t.field("Abc", &SoundManager::Abc);
  t.field("Bird", &SoundManager::Bird);
  t.field("Cartoon", &SoundManager::Cartoon);
  t.field("TelePhone", &SoundManager::TelePhone);
  t.field("printer", &SoundManager::printer);
  t.field("Lamp", &SoundManager::Lamp);
  t.field("CoffeePour", &SoundManager::CoffeePour);
  t.field("flush", &SoundManager::flush);
  t.field("Cabin", &SoundManager::Cabin);
  t.field("Curtain", &SoundManager::Curtain);
  t.field("Door", &SoundManager::Door);
  t.field("Drink", &SoundManager::Drink);
  t.field("Eat", &SoundManager::Eat);
  t.field("VacumeCleaner", &SoundManager::VacumeCleaner);
  t.field("Token", &SoundManager::Token);
  t.field("SelectItem", &SoundManager::SelectItem);
  t.field("paintingSound", &SoundManager::paintingSound);
  t.field("TissueOut", &SoundManager::TissueOut);
  t.field("TvClicked", &SoundManager::TvClicked);
  t.field("Horse", &SoundManager::Horse);
  t.field("trainHorn", &SoundManager::trainHorn);
  t.field("Ouch", &SoundManager::Ouch);
  t.field("Toy", &SoundManager::Toy);
  t.field("ToyFrog", &SoundManager::ToyFrog);
  t.field("WaterDropSound", &SoundManager::WaterDropSound);
  t.field("BedToys", &SoundManager::BedToys);
  t.field("Celebration", &SoundManager::Celebration);
  t.field("LiftDoor", &SoundManager::LiftDoor);
  t.field("Ball1", &SoundManager::Ball1);
  t.field("Ball2", &SoundManager::Ball2);
  t.field("CoconutFalling", &SoundManager::CoconutFalling);
  t.field("SandInBucket", &SoundManager::SandInBucket);
  t.field("SandOutFromBucket", &SoundManager::SandOutFromBucket);
  t.field("BeachCrap", &SoundManager::BeachCrap);
  t.field("Octopus", &SoundManager::Octopus);
  t.field("Umberallah", &SoundManager::Umberallah);
  t.field("EgyptAnimal", &SoundManager::EgyptAnimal);
  t.field("CampOpening", &SoundManager::CampOpening);
  t.field("AirPump", &SoundManager::AirPump);
  t.field("FishingRod", &SoundManager::FishingRod);
  t.field("EggCrack", &SoundManager::EggCrack);
  t.field("EggBroken", &SoundManager::EggBroken);
  t.field("WallBell", &SoundManager::WallBell);
  t.field("PhotoClick", &SoundManager::PhotoClick);
  t.field("CashMachineBtn", &SoundManager::CashMachineBtn);
  t.field("MachineSound", &SoundManager::MachineSound);
  t.field("noCash", &SoundManager::noCash);
  t.field("noCashAvailable", &SoundManager::noCashAvailable);
  t.field("takeYourCash", &SoundManager::takeYourCash);
  t.field("OvenMachine", &SoundManager::OvenMachine);
  t.field("OvenBtn", &SoundManager::OvenBtn);
  t.method("playClick", &SoundManager::playClick);
  t.method("PlayPiano", &SoundManager::PlayPiano);
  t.method("NumbersClicked", &SoundManager::NumbersClicked);
  t.method("playAbc", &SoundManager::playAbc);
  t.method("PlayBabySounds", &SoundManager::PlayBabySounds);
  t.method("PlayLaughSounds", &SoundManager::PlayLaughSounds);
  t.method("PlayDragonRoar", &SoundManager::PlayDragonRoar);
  t.method("PlayRobot", &SoundManager::PlayRobot);
  t.method("PlayBirds", &SoundManager::PlayBirds);
  t.method("PlayCartoon", &SoundManager::PlayCartoon);
  t.method("playParticleSound", &SoundManager::playParticleSound);
  t.method("PlayObjectsSounds", &SoundManager::PlayObjectsSounds);
  t.method("StopSound", &SoundManager::StopSound);
}

TOVENDALE_COMPONENT(SoundManager);

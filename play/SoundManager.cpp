/*
 * Turns requests for a sound into a clip on the one AudioSource of this object. Callers ask by
 * kind, by list position or by object number; each path picks a Clip and ends in play(), which
 * sets it on the source and starts it. awake() settles which copy stays, and start() must have
 * found the source before a sound is played or stopped. The clips themselves are registered in
 * reflect() under the names content uses.
 */
#include "play/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<SoundManager> SoundManager::current() { return engine::world().findObjectOfType<SoundManager>(true); }

void SoundManager::awake() {
  // The first one made plays for the whole run; one that a later scene brings goes.
  if (current() != this) engine::destroy(&gameObject());
}

// play() and stopSound() use controller without a check, so the object needs an AudioSource beside
// this component.
void SoundManager::start() { controller = gameObject().getComponent<engine::AudioSource>(); }

void SoundManager::play(const Clip& clip) {
  controller->clip = clip;
  controller->play();
}

// The pick must stay below the size: with 3 clips it is 0, 1 or 2, since at(3) throws
// std::out_of_range. An empty list has no valid pick at all, so it needs at least one clip.
void SoundManager::playRandom(const Clips& clips) {
  tempNumber = engine::world().random().range(0, int(clips.size()));
  play(clips.at(tempNumber));
}

// Draws its own index instead of going through playRandom(), so tempNumber keeps the last laugh,
// bird or cartoon pick; playParticleSound() does the same.
void SoundManager::playClick() { play(clickSound.at(engine::world().random().range(0, int(clickSound.size())))); }

// Plays first and steps after, so tempPianoIndex is the note to come: with 3 notes, four calls
// play entries 0, 1, 2 and 0. Other sounds in between do not reset the tune.
void SoundManager::playPiano() {
  play(pianoClicks.at(tempPianoIndex));
  ++tempPianoIndex;
  if (tempPianoIndex >= int(pianoClicks.size())) tempPianoIndex = 0;
}

// Number 1 plays entry 0. Number 0 turns into -1, which at() takes as a huge unsigned index and
// rejects with std::out_of_range, as it does a number past the end.
void SoundManager::numbersClicked(int number) { play(numbers.at(number - 1)); }

void SoundManager::playLaughSounds() { playRandom(babyLaughing); }
void SoundManager::playBirds() { playRandom(bird); }
void SoundManager::playCartoon() { playRandom(cartoon); }

void SoundManager::playParticleSound() {
  play(particleSounds.at(engine::world().random().range(0, int(particleSounds.size()))));
}

// Points into this component, so the result is good only while the component lives. Null means the
// number is out of range; a number in range whose clip was left unset still returns that unset
// clip.
const SoundManager::Clip* SoundManager::objectSound(int number) const {
  // A row's place is its sound's number, counted from 1: telephone is 1, lamp 2, ovenBtn 48. The
  // order is not that of the class, where printer is declared second, so moving or inserting a row
  // renumbers the sounds after it for callers that pass plain numbers; add new rows at the end.
  static constexpr Clip SoundManager::*kByNumber[] = {
      &SoundManager::telephone,
      &SoundManager::lamp,
      &SoundManager::printer,
      &SoundManager::coconutFalling,
      &SoundManager::coffeePour,
      &SoundManager::sandInBucket,
      &SoundManager::sandOutFromBucket,
      &SoundManager::beachCrap,
      &SoundManager::flush,
      &SoundManager::cabin,
      &SoundManager::ball1,
      &SoundManager::ball2,
      &SoundManager::curtain,
      &SoundManager::eat,
      &SoundManager::drink,
      &SoundManager::door,
      &SoundManager::octopus,
      &SoundManager::umbrella,
      &SoundManager::egyptAnimal,
      &SoundManager::vacuumCleaner,
      &SoundManager::token,
      &SoundManager::selectItem,
      &SoundManager::paintingSound,
      &SoundManager::tissueOut,
      &SoundManager::tvClicked,
      &SoundManager::horse,
      &SoundManager::trainHorn,
      &SoundManager::ouch,
      &SoundManager::toy,
      &SoundManager::toyFrog,
      &SoundManager::waterDropSound,
      &SoundManager::bedToys,
      &SoundManager::celebration,
      &SoundManager::liftDoor,
      &SoundManager::campOpening,
      &SoundManager::airPump,
      &SoundManager::fishingRod,
      &SoundManager::eggCrack,
      &SoundManager::eggBroken,
      &SoundManager::wallBell,
      &SoundManager::photoClick,
      &SoundManager::cashMachineBtn,
      &SoundManager::machineSound,
      &SoundManager::noCash,
      &SoundManager::noCashAvailable,
      &SoundManager::takeYourCash,
      &SoundManager::ovenMachine,
      &SoundManager::ovenBtn,
  };
  if (number < 1 || number > int(std::size(kByNumber))) return nullptr;
  // The table holds members, not clips, so one static table serves whichever instance asks. Number
  // 48 reads entry 47.
  return &(this->*kByNumber[number - 1]);
}

void SoundManager::playObjectsSounds(int ObjIndex) {
  if (const Clip* clip = objectSound(ObjIndex)) play(*clip);
}

// Needs no matching call to resume, because play() sets a clip again each time. The piano position
// is kept.
void SoundManager::stopSound() {
  controller->stop();
  controller->clip = {};
}

// The strings are the names reflection knows the fields by, and several differ from the members,
// such as "PianoClickes", "VacumeCleaner" and "Umberallah". Correcting a spelling here alone would
// part the field from data that uses it. The source and the two temp counters are left out, being
// run-time state.
void SoundManager::reflect(engine::TypeInfo<SoundManager>& t) {
  t.field("clickSound", &SoundManager::clickSound);
  t.field("PianoClickes", &SoundManager::pianoClicks);
  t.field("Numbers", &SoundManager::numbers);
  t.field("BabySounds", &SoundManager::babySounds);
  t.field("BabyLaughing", &SoundManager::babyLaughing);
  t.field("DragonsRoar", &SoundManager::dragonsRoar);
  t.field("particleSounds", &SoundManager::particleSounds);
  t.field("Robot", &SoundManager::robot);
  t.field("Abc", &SoundManager::abc);
  t.field("Bird", &SoundManager::bird);
  t.field("Cartoon", &SoundManager::cartoon);
  t.field("TelePhone", &SoundManager::telephone);
  t.field("printer", &SoundManager::printer);
  t.field("Lamp", &SoundManager::lamp);
  t.field("CoffeePour", &SoundManager::coffeePour);
  t.field("flush", &SoundManager::flush);
  t.field("Cabin", &SoundManager::cabin);
  t.field("Curtain", &SoundManager::curtain);
  t.field("Door", &SoundManager::door);
  t.field("Drink", &SoundManager::drink);
  t.field("Eat", &SoundManager::eat);
  t.field("VacumeCleaner", &SoundManager::vacuumCleaner);
  t.field("Token", &SoundManager::token);
  t.field("SelectItem", &SoundManager::selectItem);
  t.field("paintingSound", &SoundManager::paintingSound);
  t.field("TissueOut", &SoundManager::tissueOut);
  t.field("TvClicked", &SoundManager::tvClicked);
  t.field("Horse", &SoundManager::horse);
  t.field("trainHorn", &SoundManager::trainHorn);
  t.field("Ouch", &SoundManager::ouch);
  t.field("Toy", &SoundManager::toy);
  t.field("ToyFrog", &SoundManager::toyFrog);
  t.field("WaterDropSound", &SoundManager::waterDropSound);
  t.field("BedToys", &SoundManager::bedToys);
  t.field("Celebration", &SoundManager::celebration);
  t.field("LiftDoor", &SoundManager::liftDoor);
  t.field("Ball1", &SoundManager::ball1);
  t.field("Ball2", &SoundManager::ball2);
  t.field("CoconutFalling", &SoundManager::coconutFalling);
  t.field("SandInBucket", &SoundManager::sandInBucket);
  t.field("SandOutFromBucket", &SoundManager::sandOutFromBucket);
  t.field("BeachCrap", &SoundManager::beachCrap);
  t.field("Octopus", &SoundManager::octopus);
  t.field("Umberallah", &SoundManager::umbrella);
  t.field("EgyptAnimal", &SoundManager::egyptAnimal);
  t.field("CampOpening", &SoundManager::campOpening);
  t.field("AirPump", &SoundManager::airPump);
  t.field("FishingRod", &SoundManager::fishingRod);
  t.field("EggCrack", &SoundManager::eggCrack);
  t.field("EggBroken", &SoundManager::eggBroken);
  t.field("WallBell", &SoundManager::wallBell);
  t.field("PhotoClick", &SoundManager::photoClick);
  t.field("CashMachineBtn", &SoundManager::cashMachineBtn);
  t.field("MachineSound", &SoundManager::machineSound);
  t.field("noCash", &SoundManager::noCash);
  t.field("noCashAvailable", &SoundManager::noCashAvailable);
  t.field("takeYourCash", &SoundManager::takeYourCash);
  t.field("OvenMachine", &SoundManager::ovenMachine);
  t.field("OvenBtn", &SoundManager::ovenBtn);
  t.method("playClick", &SoundManager::playClick);
  t.method("PlayPiano", &SoundManager::playPiano);
  t.method("NumbersClicked", &SoundManager::numbersClicked);
  t.method("PlayLaughSounds", &SoundManager::playLaughSounds);
  t.method("PlayBirds", &SoundManager::playBirds);
  t.method("PlayCartoon", &SoundManager::playCartoon);
  t.method("playParticleSound", &SoundManager::playParticleSound);
  t.method("PlayObjectsSounds", &SoundManager::playObjectsSounds);
  t.method("StopSound", &SoundManager::stopSound);
}

TOVENDALE_COMPONENT(SoundManager);

/*
 * Answers the washroom's buttons by swapping pairs of pictures, playing numbered sounds and
 * scheduling calls that put things back. Most state is read from the pictures themselves, while
 * the tub tap and the basins also keep flags that their running routines check after each wait.
 * The curtain and the tub tap share the spray object through waterFlow, and the towel is shared
 * with TowelCollider, which puts away what towelClicked lets out.
 */
#include "scenes/washroom/WashRoom.h"

#include <exception>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "play/SoundManager.h"

using engine::Image;

engine::Ref<WashRoom> WashRoom::current() { return engine::world().findObjectOfType<WashRoom>(true); }

namespace {

constexpr float kStreamFrameSeconds = 0.2f;
constexpr float kFadeStepSeconds = 0.2f;
constexpr float kFadeStep = 0.1f;
constexpr float kPaperPushWorldUnitsPerSecond = 1.5f;

// These values are passed to SoundManager as they are, so each has to stay in step with the
// numbering it uses.
enum ObjectSound {
  kFlush = 9,
  kCurtain = 13,
  kDoor = 16,
  kVacuum = 20,
  kTissueOut = 24,
  kToy = 29,
  kToyFrog = 30,
  kWaterDrop = 31
};

constexpr std::string_view kLogSubsystem = "washroom";

SoundManager& sounds() { return *SoundManager::current(); }

// A picture without a sound source is an error here; callers run inside guarded handlers.
engine::AudioSource& audioOf(const Image& image) {
  auto* source = image.gameObject().getComponent<engine::AudioSource>();
  if (!source) throw std::runtime_error("'" + image.gameObject().path() + "' has no audio source");
  return *source;
}

void showOne(Image& shown, Image& hidden) {
  shown.shown = true;
  hidden.shown = false;
}

}  // namespace

// The resting place has to be recorded before the towel is moved, since letOutTowel returns it to
// this position.
void WashRoom::awake() {
  if (towel) towelRest_ = towel->transform().localPosition();
}

// Undoes what TowelCollider did to the body: it left gravity at 0, and without the 1 here the
// towel would not fall again.
void WashRoom::letOutTowel() {
  towel->transform().setLocalPosition(towelRest_);
  if (auto* body = towel->getComponent<engine::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setGravityScale(1);
  }
}

void WashRoom::mainDoorClicked() {
  engine::guarded(kLogSubsystem, "MainDoorClicked", [&] {
    sounds().playObjectsSounds(kDoor);
    // The state is read once before either door changes, and both are then set from it, so the
    // doors end up opposite even if they began alike.
    bool open = openDoor->activeSelf();
    openDoor->setActive(!open);
    closeDoor->setActive(open);
  });
}

void WashRoom::vacuumClicked() {
  engine::guarded(kLogSubsystem, "VacuumClicked", [&] {
    sounds().playObjectsSounds(kVacuum);
    vacuum->play();
    auto* button = vacuum->gameObject().getComponentInChildren<engine::Button>();
    if (!button) throw std::runtime_error("the vacuum has no button");
    // The button stays blocked until vacuumBtnEnabled runs 2 s later, so a second tap cannot start
    // the vacuum again meanwhile.
    button->interactable = false;
    invoke(&WashRoom::vacuumBtnEnabled, 2.0f);
  });
}

void WashRoom::vacuumBtnEnabled() {
  engine::guarded(kLogSubsystem, "VacuumBtnEnabled", [&] {
    sounds().stopSound();
    auto* button = vacuum->gameObject().getComponentInChildren<engine::Button>();
    if (!button) throw std::runtime_error("the vacuum has no button");
    button->interactable = true;
  });
}

void WashRoom::towelClicked() {
  engine::guarded(kLogSubsystem, "TowelClicked", [&] {
    sounds().playClick();
    showOne(*towelStandEmpty, *towelStand);
    // A towel hung earlier was put away inside the stand's trigger area: it comes out where
    // it first lay, below the stand, or it would hang itself again at once.
    if (!towel->activeSelf()) letOutTowel();
    // Activation comes last, after letOutTowel has moved the towel out of the trigger area.
    towel->setActive(true);
  });
}

void WashRoom::lotionClicked() { sounds().playObjectsSounds(kWaterDrop); }

void WashRoom::tubTapClicked() {
  engine::guarded(kLogSubsystem, "TubTapClicked", [&] {
    if (waterFlow) {
      waterFlow = false;
      // The routine checks waterFlow only at the top of its loop. Left running, it could wake from
      // a wait and show a water frame again after the tap was closed.
      stopRoutine(stream_);
      stream_ = 0;
      tapWater->shown = false;
      tapWater2->shown = false;
      particle->setActive(false);
      audioOf(*tapWater2).stop();
      return;
    }
    waterFlow = true;
    // stream() ends by itself if it finds waterFlow false, and stream_ then still holds the old
    // id; stopping first ensures a single routine swaps the frames.
    stopRoutine(stream_);
    stream_ = startRoutine(stream(), "stream");
    // Both frames are drawn until the routine's first wait is over; after about 0.2 s only
    // tapWater2 is left, after 0.4 s only tapWater.
    tapWater->shown = true;
    tapWater2->shown = true;
    particle->setActive(true);
    audioOf(*tapWater2).play();
  });
}

engine::Routine<> WashRoom::stream() {
  for (;;) {
    if (!waterFlow) {
      tapWater->shown = false;
      tapWater2->shown = false;
      co_return;
    }
    co_await engine::wait(kStreamFrameSeconds);
    showOne(*tapWater2, *tapWater);
    co_await engine::wait(kStreamFrameSeconds);
    showOne(*tapWater, *tapWater2);
  }
}

void WashRoom::curtainClicked() {
  engine::guarded(kLogSubsystem, "CurtainClicked", [&] {
    sounds().playObjectsSounds(kCurtain);
    if (curtainOpen->shown) {
      showOne(*curtainClose, *curtainOpen);
      // A closed curtain hides the spray but leaves waterFlow alone, so opening it brings the
      // spray back only if the tap is still running.
      particle->setActive(false);
      return;
    }
    showOne(*curtainOpen, *curtainClose);
    particle->setActive(waterFlow);
  });
}

void WashRoom::basinTapClicked(int tap) {
  engine::guarded(kLogSubsystem, "BasinTapClicked", [&] {
    if (tap == 1) toggleBasin(basinTapWater, basinWater, waterOn, waterOff, waterColor);
    else if (tap == 2) toggleBasin(basinTapWater2, basinWater2, water2On, water2Off, waterColor2);
  });
}

// The stream picture decides the direction, and the two flags are set as opposites. They have to
// be set before the fade starts, because basinFade picks its loop by them.
void WashRoom::toggleBasin(ImageRef& stream, ImageRef& water, bool& on, bool& off, float& level) {
  bool running = stream->shown;
  stream->shown = !running;
  if (running) audioOf(*stream).stop();
  else audioOf(*stream).play();
  on = !running;
  off = running;
  // Earlier fades keep running on the same level, so quick taps fade faster.
  startRoutine(basinFade(on, off, level, water), "basin");
}

// on, off and level refer to members, so a running fade notices later taps. If the tap is closed
// while the basin fills, the first loop ends and the same routine goes on to drain it in the
// second.
engine::Routine<> WashRoom::basinFade(bool& on, bool& off, float& level, ImageRef water) {
  while (on && level < 1.0f) {
    // The level moves before the wait and the colour after it, so the picture follows a step late.
    // From 0 to 1 takes ten steps of 0.1, about 2 s.
    level += kFadeStep;
    co_await engine::wait(kFadeStepSeconds);
    water->color = {1, 1, 1, level};
  }
  while (off && level > 0.0f) {
    level -= kFadeStep;
    co_await engine::wait(kFadeStepSeconds);
    water->color = {1, 1, 1, level};
  }
}

void WashRoom::toysClicked(int toy) {
  engine::guarded(kLogSubsystem, "ToysClicked", [&] {
    if (toy == 3) squeeze(kToy, osworld, osworld1, &WashRoom::osworldEnabled);
    else if (toy == 2) squeeze(kToy, duck, duck1, &WashRoom::duckEnabled);
    else if (toy == 1) squeeze(kToyFrog, frog, frog1, &WashRoom::frogEnabled);
  });
}

// restore has to be the handler for the same pair of pictures, since it alone brings the resting
// one back after a second.
void WashRoom::squeeze(int sound, ImageRef& rest, ImageRef& squeezed, void (WashRoom::*restore)()) {
  sounds().playObjectsSounds(sound);
  showOne(*squeezed, *rest);
  invoke(restore, 1.0f);
}

void WashRoom::frogEnabled() { showOne(*frog, *frog1); }
void WashRoom::duckEnabled() { showOne(*duck, *duck1); }
void WashRoom::osworldEnabled() { showOne(*osworld, *osworld1); }

void WashRoom::toiletDoorClicked() {
  engine::guarded(kLogSubsystem, "ToiletDoorClicked", [&] {
    sounds().playObjectsSounds(kDoor);
    // doorL stands for the whole cabin: the other three pictures and the seat's object are all set
    // from its state before the click.
    bool closed = doorL->shown;
    doorL->shown = !closed;
    doorR->shown = !closed;
    openDoorL->shown = closed;
    openDoorR->shown = closed;
    toiletSeatCollider->gameObject().setActive(closed);
  });
}

void WashRoom::flush() {
  engine::guarded(kLogSubsystem, "Flush", [&] {
    showOne(*flushLeverOn, *flushLeverOff);
    toiletWater->shown = true;
    sounds().playObjectsSounds(kFlush);
    invoke(&WashRoom::flushEnabled, 1.0f);
  });
}

// It sets fixed states instead of toggling, so a repeated call changes nothing more.
void WashRoom::flushEnabled() {
  showOne(*flushLeverOff, *flushLeverOn);
  toiletWater->shown = false;
}

void WashRoom::toiletRollerClicked() {
  engine::guarded(kLogSubsystem, "ToiletRollerClicked", [&] {
    sounds().playObjectsSounds(kTissueOut);
    // Counts 0 to 4 pass, so five pieces can be made; further taps only play the sound.
    if (count > 4) return;
    engine::GameObject* piece = engine::instantiate(*toiletPaperPrefabs, &*toiletPaperPosition);
    piece->transform().setLocalPosition({0, 0, 0});
    // Counting comes before the push, so the first piece gets a speed of 1.5 and the fifth 7.5,
    // both towards negative x.
    ++count;
    // Each piece flies a little farther out than the one before, so that they land side by
    // side on the floor instead of piling up into a tower over the roll.
    if (auto* body = piece->getComponent<engine::Rigidbody2D>())
      body->setVelocity({-kPaperPushWorldUnitsPerSecond * float(count), 0});
  });
}

// The strings are the registered names and some differ in spelling from the members, such as
// "Partical" and "FlushEnbaled"; anything that looks a member up by name needs them exactly so.
void WashRoom::reflect(engine::TypeInfo<WashRoom>& t) {
  using W = WashRoom;
  t.field("Partical", &W::particle)
      .field("TapWater", &W::tapWater)
      .field("TapWater2", &W::tapWater2)
      .field("WaterFlow", &W::waterFlow)
      .field("CurtainOpen", &W::curtainOpen)
      .field("CurtainClose", &W::curtainClose)
      .field("BasinTapWater", &W::basinTapWater)
      .field("BasinTapWater2", &W::basinTapWater2)
      .field("BasinWater", &W::basinWater)
      .field("BasinWater2", &W::basinWater2)
      .field("TowelStand", &W::towelStand)
      .field("TowelStandEmpty", &W::towelStandEmpty)
      .field("Towel", &W::towel)
      .field("ToiletWater", &W::toiletWater)
      .field("FlushLeverOn", &W::flushLeverOn)
      .field("FlushLeverOff", &W::flushLeverOff)
      .field("DoorL", &W::doorL)
      .field("DoorR", &W::doorR)
      .field("OpenDoorL", &W::openDoorL)
      .field("OpenDoorR", &W::openDoorR)
      .field("ToiletPaperPrefabs", &W::toiletPaperPrefabs)
      .field("ToiletPaperPosition", &W::toiletPaperPosition)
      .field("ToiletSeatCollider", &W::toiletSeatCollider)
      .field("Vacuum", &W::vacuum)
      .field("Frog", &W::frog)
      .field("Frog1", &W::frog1)
      .field("Duck", &W::duck)
      .field("Duck1", &W::duck1)
      .field("Osworld", &W::osworld)
      .field("Osworld1", &W::osworld1)
      .field("openDoor", &W::openDoor)
      .field("CloseDoor", &W::closeDoor)
      .method("MainDoorClicked", &W::mainDoorClicked)
      .method("VacuumClicked", &W::vacuumClicked)
      .method("VacuumBtnEnabled", &W::vacuumBtnEnabled)
      .method("TowelClicked", &W::towelClicked)
      .method("LotionClicked", &W::lotionClicked)
      .method("TubTapClicked", &W::tubTapClicked)
      .method("CurtainClicked", &W::curtainClicked)
      .method("BasinTapClicked", &W::basinTapClicked)
      .method("ToysClicked", &W::toysClicked)
      .method("FrogEnabled", &W::frogEnabled)
      .method("DuckEnabled", &W::duckEnabled)
      .method("OsworldEnabled", &W::osworldEnabled)
      .method("ToiletDoorClicked", &W::toiletDoorClicked)
      .method("Flush", &W::flush)
      .method("FlushEnbaled", &W::flushEnabled)
      .method("ToiletRollerClicked", &W::toiletRollerClicked);
}

TOVENDALE_COMPONENT(WashRoom);

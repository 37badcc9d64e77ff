#include "scenes/washroom/WashRoom.h"

#include <exception>
#include <string>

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

template <class F>
void guarded(const char* handler, F&& body) {
  engine::guarded("washroom", handler, body);
}

SoundManager& sounds() { return *SoundManager::current(); }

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

void WashRoom::awake() {
  if (Towel) towelRest_ = Towel->transform().localPosition();
}

void WashRoom::letOutTowel() {
  Towel->transform().setLocalPosition(towelRest_);
  if (auto* body = Towel->getComponent<engine::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setGravityScale(1);
  }
}

void WashRoom::MainDoorClicked() {
  guarded("MainDoorClicked", [&] {
    sounds().PlayObjectsSounds(kDoor);
    bool open = openDoor->activeSelf();
    openDoor->setActive(!open);
    CloseDoor->setActive(open);
  });
}

void WashRoom::VacuumClicked() {
  guarded("VacuumClicked", [&] {
    sounds().PlayObjectsSounds(kVacuum);
    Vacuum->play();
    auto* button = Vacuum->gameObject().getComponentInChildren<engine::Button>();
    if (!button) throw std::runtime_error("the vacuum has no button");
    button->interactable = false;
    invoke(&WashRoom::VacuumBtnEnabled, 2.0f);
  });
}

void WashRoom::VacuumBtnEnabled() {
  guarded("VacuumBtnEnabled", [&] {
    sounds().StopSound();
    auto* button = Vacuum->gameObject().getComponentInChildren<engine::Button>();
    if (!button) throw std::runtime_error("the vacuum has no button");
    button->interactable = true;
  });
}

void WashRoom::TowelClicked() {
  guarded("TowelClicked", [&] {
    sounds().playClick();
    showOne(*TowelStandEmpty, *TowelStand);
    // A towel hung earlier was put away inside the stand's trigger area: it comes out where
    // it first lay, below the stand, or it would hang itself again at once.
    if (!Towel->activeSelf()) letOutTowel();
    Towel->setActive(true);
  });
}

void WashRoom::LotionClicked() { sounds().PlayObjectsSounds(kWaterDrop); }

void WashRoom::TubTapClicked() {
  guarded("TubTapClicked", [&] {
    if (WaterFlow) {
      WaterFlow = false;
      stopRoutine(stream_);
      stream_ = 0;
      TapWater->shown = false;
      TapWater2->shown = false;
      Partical->setActive(false);
      audioOf(*TapWater2).stop();
      return;
    }
    WaterFlow = true;
    stopRoutine(stream_);
    stream_ = startRoutine(StreamRoutine(), "stream");
    TapWater->shown = true;
    TapWater2->shown = true;
    Partical->setActive(true);
    audioOf(*TapWater2).play();
  });
}

engine::Routine<> WashRoom::StreamRoutine() {
  for (;;) {
    if (!WaterFlow) {
      TapWater->shown = false;
      TapWater2->shown = false;
      co_return;
    }
    co_await engine::wait(kStreamFrameSeconds);
    showOne(*TapWater2, *TapWater);
    co_await engine::wait(kStreamFrameSeconds);
    showOne(*TapWater, *TapWater2);
  }
}

void WashRoom::CurtainClicked() {
  guarded("CurtainClicked", [&] {
    sounds().PlayObjectsSounds(kCurtain);
    if (CurtainOpen->shown) {
      showOne(*CurtainClose, *CurtainOpen);
      Partical->setActive(false);
      return;
    }
    showOne(*CurtainOpen, *CurtainClose);
    Partical->setActive(WaterFlow);
  });
}

void WashRoom::BasinTapClicked(int _tempTap) {
  guarded("BasinTapClicked", [&] {
    if (_tempTap == 1) toggleBasin(BasinTapWater, BasinWater, waterOn, waterOff, _waterColor);
    else if (_tempTap == 2) toggleBasin(BasinTapWater2, BasinWater2, water2_On, water2_Off, _waterColor2);
  });
}

void WashRoom::toggleBasin(ImageRef& stream, ImageRef& water, bool& on, bool& off, float& level) {
  bool running = stream->shown;
  stream->shown = !running;
  if (running) audioOf(*stream).stop();
  else audioOf(*stream).play();
  on = !running;
  off = running;
  // Earlier fades keep running on the same level, so quick taps fade faster.
  startRoutine(BasinFade(on, off, level, water), "basin");
}

engine::Routine<> WashRoom::BasinFade(bool& on, bool& off, float& level, ImageRef water) {
  while (on && level < 1.0f) {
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

void WashRoom::ToysClicked(int _tempToy) {
  guarded("ToysClicked", [&] {
    if (_tempToy == 3) squeeze(kToy, Osworld, Osworld1, &WashRoom::OsworldEnabled);
    else if (_tempToy == 2) squeeze(kToy, Duck, Duck1, &WashRoom::DuckEnabled);
    else if (_tempToy == 1) squeeze(kToyFrog, Frog, Frog1, &WashRoom::FrogEnabled);
  });
}

void WashRoom::squeeze(int sound, ImageRef& rest, ImageRef& squeezed, void (WashRoom::*restore)()) {
  sounds().PlayObjectsSounds(sound);
  showOne(*squeezed, *rest);
  invoke(restore, 1.0f);
}

void WashRoom::FrogEnabled() { showOne(*Frog, *Frog1); }
void WashRoom::DuckEnabled() { showOne(*Duck, *Duck1); }
void WashRoom::OsworldEnabled() { showOne(*Osworld, *Osworld1); }

void WashRoom::ToiletDoorClicked() {
  guarded("ToiletDoorClicked", [&] {
    sounds().PlayObjectsSounds(kDoor);
    bool closed = DoorL->shown;
    DoorL->shown = !closed;
    DoorR->shown = !closed;
    OpenDoorL->shown = closed;
    OpenDoorR->shown = closed;
    ToiletSeatCollider->gameObject().setActive(closed);
  });
}

void WashRoom::Flush() {
  guarded("Flush", [&] {
    showOne(*FlushLeverOn, *FlushLeverOff);
    ToiletWater->shown = true;
    sounds().PlayObjectsSounds(kFlush);
    invoke(&WashRoom::FlushEnbaled, 1.0f);
  });
}

void WashRoom::FlushEnbaled() {
  showOne(*FlushLeverOff, *FlushLeverOn);
  ToiletWater->shown = false;
}

void WashRoom::ToiletRollerClicked() {
  guarded("ToiletRollerClicked", [&] {
    sounds().PlayObjectsSounds(kTissueOut);
    if (Count > 4) return;
    engine::GameObject* piece = engine::instantiate(*ToiletPaperPrefabs, &*ToiletPaperPosition);
    piece->transform().setLocalPosition({0, 0, 0});
    ++Count;
    // Each piece flies a little farther out than the one before, so that they land side by
    // side on the floor instead of piling up into a tower over the roll.
    if (auto* body = piece->getComponent<engine::Rigidbody2D>())
      body->setVelocity({-kPaperPushWorldUnitsPerSecond * float(Count), 0});
  });
}

void WashRoom::reflect(engine::TypeInfo<WashRoom>& t) {
  using W = WashRoom;
  t.field("Partical", &W::Partical)
      .field("TapWater", &W::TapWater)
      .field("TapWater2", &W::TapWater2)
      .field("WaterFlow", &W::WaterFlow)
      .field("CurtainOpen", &W::CurtainOpen)
      .field("CurtainClose", &W::CurtainClose)
      .field("BasinTapWater", &W::BasinTapWater)
      .field("BasinTapWater2", &W::BasinTapWater2)
      .field("BasinWater", &W::BasinWater)
      .field("BasinWater2", &W::BasinWater2)
      .field("TowelStand", &W::TowelStand)
      .field("TowelStandEmpty", &W::TowelStandEmpty)
      .field("Towel", &W::Towel)
      .field("ToiletWater", &W::ToiletWater)
      .field("FlushLeverOn", &W::FlushLeverOn)
      .field("FlushLeverOff", &W::FlushLeverOff)
      .field("DoorL", &W::DoorL)
      .field("DoorR", &W::DoorR)
      .field("OpenDoorL", &W::OpenDoorL)
      .field("OpenDoorR", &W::OpenDoorR)
      .field("ToiletPaperPrefabs", &W::ToiletPaperPrefabs)
      .field("ToiletPaperPosition", &W::ToiletPaperPosition)
      .field("ToiletSeatCollider", &W::ToiletSeatCollider)
      .field("Vacuum", &W::Vacuum)
      .field("Frog", &W::Frog)
      .field("Frog1", &W::Frog1)
      .field("Duck", &W::Duck)
      .field("Duck1", &W::Duck1)
      .field("Osworld", &W::Osworld)
      .field("Osworld1", &W::Osworld1)
      .field("openDoor", &W::openDoor)
      .field("CloseDoor", &W::CloseDoor)
      .method("MainDoorClicked", &W::MainDoorClicked)
      .method("VacuumClicked", &W::VacuumClicked)
      .method("VacuumBtnEnabled", &W::VacuumBtnEnabled)
      .method("TowelClicked", &W::TowelClicked)
      .method("LotionClicked", &W::LotionClicked)
      .method("TubTapClicked", &W::TubTapClicked)
      .method("CurtainClicked", &W::CurtainClicked)
      .method("BasinTapClicked", &W::BasinTapClicked)
      .method("ToysClicked", &W::ToysClicked)
      .method("FrogEnabled", &W::FrogEnabled)
      .method("DuckEnabled", &W::DuckEnabled)
      .method("OsworldEnabled", &W::OsworldEnabled)
      .method("ToiletDoorClicked", &W::ToiletDoorClicked)
      .method("Flush", &W::Flush)
      .method("FlushEnbaled", &W::FlushEnbaled)
      .method("ToiletRollerClicked", &W::ToiletRollerClicked);
}

TOVENDALE_COMPONENT(WashRoom);

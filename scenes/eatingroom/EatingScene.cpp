/*
 * Handles the taps of the eating room, where most state is read back from the scene itself:
 * whether an animation plays or a picture is shown decides what the next tap does. Two things are
 * kept in the class: the fridge's areas, gathered at start for the door to switch, and a flag that
 * the radio has silenced the music, which the teardown uses to bring it back.
 */
#include "scenes/eatingroom/EatingScene.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "play/BgSoundController.h"
#include "scenes/shared/HouseholdProps.h"

namespace {

constexpr int kRadioNotes = 4;
constexpr int kFlames = 2;

// Shared bounds check for lists of references. The sign is tested before the cast, since -1 as
// size_t would be a huge number. A valid index still needs a set reference, because the result is
// dereferenced.
template <class T>
T& entry(std::vector<engine::Ref<T>>& list, int index, const char* what) {
  if (index < 0 || size_t(index) >= list.size())
    throw std::out_of_range(std::string("no ") + what + " " + std::to_string(index));
  return *list[size_t(index)];
}

// Stopping hides the flames or notes; playing shows them again, since a clip keys only what
// it animates and would leave them hidden for good.
void showChildImages(const engine::GameObject& object, int count, bool shown) {
  for (int i = 0; i < count; ++i) {
    engine::Transform* child = object.transform().child(size_t(i));
    if (!child) throw std::runtime_error("'" + object.path() + "' has no child " + std::to_string(i));
    household::required<engine::Image>(child->gameObject(), "image").shown = shown;
  }
}

}  // namespace

void EatingScene::start() {
  tempColliders.clear();
  // The areas are gathered once, so things put into the fridge later are not switched by its door.
  for (auto* area : frigBase->getComponentsInChildren<engine::BoxCollider2D>()) tempColliders.emplace_back(area);
}

void EatingScene::onDestroy() {
  // The run's music must not stay silent because the child left while the radio played.
  if (!musicPausedByRadio_) return;
  // The run's music is woken only if it is what the radio silenced: either the room has no music
  // of its own, or its reference is the run's object. Music belonging to the room alone is left as
  // it is.
  BgSoundController* run = BgSoundController::current().get();
  if (run && (!bgSound || bgSound.get() == &run->gameObject())) run->gameObject().setActive(true);
}

void EatingScene::warmClicked(int index) {
  if (index < 0 || size_t(index) >= warms.size()) throw std::out_of_range("no worm " + std::to_string(index));
  startRoutine(household::duckAndReturn(warms[size_t(index)]), "worm");
}

void EatingScene::crackerClicked() {
  // Face 1 decides for both, so after any tap exactly one face is active, whatever the scene began
  // with.
  bool firstShown = crackerFace1->activeSelf();
  crackerFace1->setActive(!firstShown);
  crackerFace2->setActive(firstShown);
}

// The room's own music comes first and the run's is the fallback, so stopping and starting the
// radio act on the same object while neither reference changes.
engine::GameObject& EatingScene::music() const {
  if (bgSound) return *bgSound;
  BgSoundController* run = BgSoundController::current().get();
  if (!run) throw engine::MissingReference("the eating room has no background music");
  return run->gameObject();
}

void EatingScene::radioClicked() {
  auto& sound = household::required<engine::AudioSource>(radio->gameObject(), "audio source");
  // The animation's playing state tells whether the radio is on. Turning it off stops animation
  // and song before the music returns.
  if (radio->isPlaying()) {
    radio->stop();
    showChildImages(radio->gameObject(), kRadioNotes, false);
    sound.stop();
    music().setActive(true);
    musicPausedByRadio_ = false;
    return;
  }
  radio->play();
  showChildImages(radio->gameObject(), kRadioNotes, true);
  if (radioClips.empty()) throw std::runtime_error("the radio has no songs");
  sound.clip = radioClips[size_t(engine::random().range(0, int(radioClips.size())))];
  sound.play();
  music().setActive(false);
  // Set only once the music is really off, so onDestroy does not wake music that the radio never
  // silenced.
  musicPausedByRadio_ = true;
}

void EatingScene::changeFoodSprite(int index) {
  engine::Image& dish = entry(food, index, "food");
  // The lower bound was already checked by entry(); this covers a cooked list shorter than the
  // food list. With 4 foods and 3 cooked looks, index 3 throws before the dish is changed.
  if (index >= int(cookedFood.size())) throw std::out_of_range("no cooked look for food " + std::to_string(index));
  dish.sprite = cookedFood[size_t(index)];
  // The area is switched on and the button off together, so a cooked dish changes from something
  // to tap into something to drag.
  household::required<engine::BoxCollider2D>(dish.gameObject(), "box area").setEnabled(true);
  household::required<engine::Button>(dish.gameObject(), "button").setEnabled(false);
}

void EatingScene::fireClicked(int index) {
  engine::Animation& flames = entry(fire, index, "fire");
  // A fire that is out is lit and returns early; the lines below put out a burning one.
  if (!flames.isPlaying()) {
    flames.play();
    return showChildImages(flames.gameObject(), kFlames, true);
  }
  flames.stop();
  showChildImages(flames.gameObject(), kFlames, false);
}

// The open picture's state drives both pictures and the contents: shown before the tap, it is
// hidden, the closed one appears and the areas are switched off.
void EatingScene::fridgeDoorClicked() {
  bool wasOpen = doorOpen->shown;
  doorOpen->shown = !wasOpen;
  doorClose->shown = wasOpen;
  boxColliderStatus(!wasOpen);
}

void EatingScene::boxColliderStatus(bool status) {
  // Only what is still in the fridge: a thing taken out earlier would otherwise lose its
  // area wherever it lies now and drop through the floor when the door shuts.
  for (auto& area : tempColliders)
    if (area && area->transform().isChildOf(frigBase->transform())) area->setEnabled(status);
}

void EatingScene::reflect(engine::TypeInfo<EatingScene>& t) {
  using E = EatingScene;
  // The quoted names are the ones used by content and differ from the C++ names in places, as with
  // "FrigDoorClicked"; renaming a member must leave its string as it is.
  t.field("warms", &E::warms)
      .field("crackerFace1", &E::crackerFace1)
      .field("crackerFace2", &E::crackerFace2)
      .field("radio", &E::radio)
      .field("bgSound", &E::bgSound)
      .field("radioClips", &E::radioClips)
      .field("cookedFood", &E::cookedFood)
      .field("food", &E::food)
      .field("fire", &E::fire)
      .field("frigBase", &E::frigBase)
      .field("doorOpen", &E::doorOpen)
      .field("doorClose", &E::doorClose)
      .method("WarmClicked", &E::warmClicked)
      .method("CrackerClicked", &E::crackerClicked)
      .method("RadioClicked", &E::radioClicked)
      .method("ChangeFoodSprite", &E::changeFoodSprite)
      .method("FireClicked", &E::fireClicked)
      .method("FrigDoorClicked", &E::fridgeDoorClicked)
      .method("BoxColliderStatus", &E::boxColliderStatus);
}

TOVENDALE_COMPONENT(EatingScene);

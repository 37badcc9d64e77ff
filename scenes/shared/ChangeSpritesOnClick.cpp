/*
 * Changes a picture when it is tapped. clicked sends pictures with a changeSprites list to cycle,
 * and the others to openUp or shutDown depending on the sprite now shown. The object's name
 * selects the sound and, when start found a JewelryGlitterSource, the range of particle effects
 * that glitter switches. fillGlass is separate: it works on the room's cups and not on this
 * picture.
 */
#include "scenes/shared/ChangeSpritesOnClick.h"

#include <algorithm>

#include "characters/DrinkingCup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "play/SoundManager.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/HouseholdProps.h"
#include "scenes/shared/JewelryGlitterSource.h"

namespace {

constexpr int kSnowmanSceneIndex = 6;
constexpr float kSnowmanProgress = 50;
constexpr int kUmbrellaSound = 18;
constexpr int kWaterDropSound = 31;

bool isUmbrella(const std::string& name) {
  return name == "Umberalla1" || name == "Umberalla2" || name == "Umberalla3";
}

}  // namespace

void ChangeSpritesOnClick::start() {
  myImage = gameObject().getComponent<engine::Image>();
  myImage.setFieldName("MyImage");
  tempScene = engine::world().findObjectOfType<JewelryGlitterSource>();
}

void ChangeSpritesOnClick::clicked() {
  const std::string& name = gameObject().name;
  if (engine::world().sceneIndex() == kSnowmanSceneIndex && name == "SnowMan2")
    AchievementUpdater::addProgress("snowman", kSnowmanProgress);
  if (!changeSprites.empty()) return cycle();
  // The shown sprite is the state: image1 means shut, and anything else, even a sprite that is
  // neither image, goes back to image1.
  if (myImage->sprite == image1) openUp();
  else shutDown();
  if (isUmbrella(name)) household::sounds().playObjectsSounds(kUmbrellaSound);
}

void ChangeSpritesOnClick::cycle() {
  // tempIndex can be set from content, so an index outside the list starts over at 0 instead of
  // reading past the end.
  if (tempIndex < 0 || size_t(tempIndex) >= changeSprites.size()) tempIndex = 0;
  myImage->sprite = changeSprites[size_t(tempIndex)];
  myImage->setNativeSize();
  const std::string& name = gameObject().name;
  SoundManager& sounds = household::sounds();
  if (name == "Numbers") sounds.numbersClicked(tempIndex + 1);
  else if (name == "Bird") sounds.playBirds();
  else sounds.playClick();
  tempIndex = (tempIndex + 1) % int(changeSprites.size());
}

void ChangeSpritesOnClick::openUp() {
  myImage->sprite = image2;
  myImage->setNativeSize();
  const std::string& name = gameObject().name;
  if (!tempScene) {
    // This name is not among those of isUmbrella, so clicked does not play the sound a second
    // time.
    if (name == "Umbrallah") household::sounds().playObjectsSounds(kUmbrellaSound);
    return;
  }
  if (name == "Shell") return glitter(0, 0, true);
  if (name != "TreasureBox1" && name != "TreasureBox") return;
  // The effects list is shared out by position: 0 for the shell, 1 to 4 for TreasureBox1, 5 to 8
  // for TreasureBox. shutDown must use the same ranges, or effects would keep playing.
  if (name == "TreasureBox1") glitter(1, 4, true);
  else glitter(5, 8, true);
  household::required<engine::AudioSource>(gameObject(), "audio source").play();
}

void ChangeSpritesOnClick::shutDown() {
  myImage->sprite = image1;
  myImage->setNativeSize();
  if (!tempScene) return;
  const std::string& name = gameObject().name;
  if (name == "Shell") glitter(0, 0, false);
  else if (name == "TreasureBox1") glitter(1, 4, false);
  else if (name == "TreasureBox") glitter(5, 8, false);
}

void ChangeSpritesOnClick::glitter(int first, int last, bool on) {
  auto& effects = tempScene->jewleryParticles;
  for (int i = first; i <= last; ++i) {
    engine::ParticleSystem& effect = *effects.at(size_t(i));
    if (on) effect.play();
    else effect.stop();
  }
}

// The first empty cup is filled, so that each tap fills one more until all are full (the
// first cup of the room would otherwise take every filling).
void ChangeSpritesOnClick::fillGlass() {
  auto cups = engine::world().findObjectsOfType<DrinkingCup>();
  if (cups.empty()) return;
  // With no empty cup left, the first one gets changeSprite(1) again and the drop still sounds.
  auto empty = std::find_if(cups.begin(), cups.end(), [](DrinkingCup* cup) { return cup->isEmpty(); });
  (empty != cups.end() ? *empty : cups.front())->changeSprite(1);
  household::sounds().playObjectsSounds(kWaterDropSound);
}

void ChangeSpritesOnClick::reflect(engine::TypeInfo<ChangeSpritesOnClick>& t) {
  using C = ChangeSpritesOnClick;
  t.field("Image1", &C::image1)
      .field("Image2", &C::image2)
      .field("ChangeSprites", &C::changeSprites)
      .field("tempIndex", &C::tempIndex)
      .method("Clicked", &C::clicked)
      .method("FillGlass", &C::fillGlass);
}

TOVENDALE_COMPONENT(ChangeSpritesOnClick);

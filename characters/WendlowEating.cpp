/*
 * Puts glasses, a mask or a hat on the face's layers and returns what was worn by reusing the item
 * just picked up: that item takes over the old look, and the old kind's tag if the kind differs,
 * and is then copied into the scene. The three methods share oldHats, change, index and itemScale
 * as working state, and reset change and index once the swap is done. The new look must be read
 * from the item before the old one is written onto it.
 */
#include "characters/WendlowEating.h"

#include <string>

#include "characters/CharacterParts.h"
#include "characters/ItemSpawner.h"
#include "characters/WendlowCharacters.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

using engine::GameObject;

namespace {
// Values of index while a swap crosses kinds; at 0 the returned item keeps its tag.
constexpr int kGlassesGivenBackByMask = 1;
constexpr int kMaskGivenBackByGlasses = 2;
}  // namespace

// A face with no WendlowCharacters above it counts as outside the panel.
bool WendlowEating::ownerInPanel() const {
  auto* owner = gameObject().getComponentInParent<WendlowCharacters>();
  return owner && owner->inPanel;
}

void WendlowEating::setMouth(const engine::Sprite& look) { standLips->sprite = look; }

void WendlowEating::react(const char* what, const std::function<void()>& body) {
  charparts::guarded(gameObject(), what, body);
}

void WendlowEating::note(const char* text) { engine::logDebug(text); }

void WendlowEating::update() {
  if (!printPos || !lastGivenBack) return;
  engine::Vec3 p = lastGivenBack->transform().localPosition();
  engine::logDebug(std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z));
}

engine::Image& WendlowEating::lookOf(GameObject& item) {
  auto* image = item.getComponent<engine::Image>();
  if (!image) throw std::runtime_error("the item '" + item.path() + "' has no image");
  return *image;
}

void WendlowEating::glassesActivate(GameObject* tempGlasses) {
  if (!tempGlasses) throw engine::MissingReference("no glasses to wear");
  if (glassesStand->enabled()) {
    oldHats = glassesStand->sprite;
    change = true;
  }
  // Worn mask M, picked glasses G: oldHats becomes M and index 2, the glasses layer shows G, then
  // the item G gets look M and tag "Mask" and is copied.
  if (maskStand->enabled()) {
    oldHats = maskStand->sprite;
    maskStand->setEnabled(false);
    change = true;
    index = kMaskGivenBackByGlasses;
  }
  glassesStand->sprite = lookOf(*tempGlasses).sprite;
  glassesStand->setEnabled(true);
  auto& face = charparts::collider(gameObject());
  if (change) {
    lookOf(*tempGlasses).sprite = oldHats;
    if (index == kMaskGivenBackByGlasses) {
      index = 0;
      tempGlasses->tag = "Mask";
    }
    engine::logDebug("Generate Glasses");
    // The face's collider is off while the copy appears and comes back on at the end, swap or not.
    face.setEnabled(false);
    giveBack(*tempGlasses);
    change = false;
  }
  // Stored after the give-back, because generatePrefabs scales the copy by the value kept from the
  // previous wearing.
  itemScale = tempGlasses->transform().localScale();
  face.setEnabled(true);
}

// A hat leaves glasses and mask alone and is swapped only for another hat, so no tag changes.
void WendlowEating::hatsActivate(GameObject* tempHat) {
  if (!tempHat) throw engine::MissingReference("no hat to wear");
  if (hatStand->enabled()) {
    oldHats = hatStand->sprite;
    change = true;
  }
  hatStand->sprite = lookOf(*tempHat).sprite;
  hatStand->setEnabled(true);
  if (change) {
    lookOf(*tempHat).sprite = oldHats;
    giveBack(*tempHat);
    change = false;
  }
  itemScale = tempHat->transform().localScale();
}

void WendlowEating::maskActivate(GameObject* tempMask) {
  if (!tempMask) throw engine::MissingReference("no mask to wear");
  // Mirror of glassesActivate: the glasses layer is hidden and the returned item is tagged
  // "Glasses".
  if (glassesStand->enabled()) {
    oldHats = glassesStand->sprite;
    glassesStand->setEnabled(false);
    change = true;
    index = kGlassesGivenBackByMask;
  }
  if (maskStand->enabled()) {
    oldHats = maskStand->sprite;
    change = true;
  }
  maskStand->sprite = lookOf(*tempMask).sprite;
  maskStand->setEnabled(true);
  if (change) {
    engine::logDebug("Generate mask");
    lookOf(*tempMask).sprite = oldHats;
    if (index == kGlassesGivenBackByMask) {
      index = 0;
      tempMask->tag = "Glasses";
    }
    giveBack(*tempMask);
    change = false;
  }
  itemScale = tempMask->transform().localScale();
}

void WendlowEating::giveBack(GameObject& item) { generatePrefabs(&item, &transform()); }

GameObject* WendlowEating::generatePrefabs(GameObject* obj, engine::Transform* pos) {
  engine::logDebug("Pelmo ");
  if (!obj || !pos) throw engine::MissingReference("nothing to give back");
  GameObject* copy = &itemspawner::besideHand(*obj, *pos, itemScale);
  // Collider and image are switched on whatever state the source had, so the copy can be seen and
  // touched.
  charparts::collider(*copy).setEnabled(true);
  lookOf(*copy).setEnabled(true);
  copy->name = "abc";
  lastGivenBack = copy;
  return copy;
}

void WendlowEating::reflect(engine::TypeInfo<WendlowEating>& t) {
  using W = WendlowEating;
  t.base<EatingFace>()
      .field("GlassesStand", &W::glassesStand)
      .field("hatStand", &W::hatStand)
      .field("maskStand", &W::maskStand)
      .field("printPos", &W::printPos)
      .method("GlassesActivate", &W::glassesActivate)
      .method("HatsActivate", &W::hatsActivate)
      .method("MaskActivate", &W::maskActivate);
}

TOVENDALE_COMPONENT(WendlowEating);

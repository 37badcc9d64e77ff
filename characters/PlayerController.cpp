/*
 * Turns trigger contacts into actions for a character with a standing and a sitting body. The tag
 * of the touched object picks the action, and the carried and inPanel states decide whether it may
 * happen: eating, wearing, holding and sitting need the character to be neither carried nor in the
 * panel, while going into the panel needs it to be carried. Item, glasses and mouth looks are
 * written to the images of both bodies, so a change of body keeps them. Eating also starts two
 * routines that run on after the contact, one for the food and one for the mouths.
 */
#include "characters/PlayerController.h"

#include <array>

#include "characters/CharacterParts.h"
#include "characters/DragController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"

using engine::GameObject;

namespace {

constexpr int kDrinkSound = 15;
constexpr int kEatSound = 14;
// Two rows share this index, "CupPencle2" and "Pencle", so pickableItemsActivated also compares
// the name before it treats the item differently.
constexpr int kPencilIndex = 8;
constexpr float kChairLiftWorldUnits = 0.7f;
// Each tag is also the name eat() hands to the food's animator, so a tag added here needs an
// animation of the same name.
constexpr const char* kFoodTags[] = {"Eatable2Parts", "Eatable3Parts", "Eatable5Parts"};

struct ItemRow {
  const char* name;
  int index;
  int sound;
};

// Held items by exact name: sprite index into pickableItems and object sound (0: none).
constexpr std::array<ItemRow, 43> kHeldItems{{
    {"Cash1", 0, 0},
    {"Cash2", 1, 0},
    {"Cash3", 2, 0},
    {"Bag1", 4, 0},
    {"Bag2", 5, 0},
    {"Bag3", 6, 0},
    {"Bag2_3", 6, 0},
    {"CupPencle", 7, 0},
    {"CupPencle2", 8, 0},
    {"Pencle", 8, 0},
    {"CoffeeCup", 9, kDrinkSound},
    {"CoffeeCup2", 10, kDrinkSound},
    {"ChipsCan", 11, kEatSound},
    {"ChipsCan2", 12, kEatSound},
    {"ChipsPacket", 13, kEatSound},
    {"ChipsPacket2", 14, kEatSound},
    {"Juice", 15, kDrinkSound},
    {"Juice2", 16, kDrinkSound},
    {"WaterBottel", 17, kDrinkSound},
    {"cokeBottle", 18, kDrinkSound},
    {"cokeBottle2", 18, kDrinkSound},
    {"cokeBottle3", 18, kDrinkSound},
    {"cola", 18, kDrinkSound},
    {"ChocoMilk", 19, kDrinkSound},
    {"ChocoMilk_4", 19, kDrinkSound},
    {"ChocoMilk2_4", 19, kDrinkSound},
    {"Milk", 20, kDrinkSound},
    {"Milk_4", 20, kDrinkSound},
    {"Milk2_4", 20, kDrinkSound},
    {"Can1", 21, kDrinkSound},
    {"Can3_4", 21, kDrinkSound},
    {"Can4_4", 21, kDrinkSound},
    {"Ticket", 21, kDrinkSound},
    {"Can2", 22, kDrinkSound},
    {"Can1_4", 22, kDrinkSound},
    {"Can2_4", 22, kDrinkSound},
    {"JuiceGlass", 23, kDrinkSound},
    {"JuiceGlass2", 24, kDrinkSound},
    {"Bag_3", 25, 0},
    {"Bag4", 25, 0},
    {"Bag5", 26, 0},
    {"Bag1_3", 26, 0},
    {"Bag3_3", 27, 0},
}};

}  // namespace

// Exact, case-sensitive search through the table: "Bag2_3" gives index 6 and no sound, while
// "bag1" matches no row and gives the default index -1.
PlayerController::HeldItem PlayerController::heldItem(const std::string& name) {
  for (const ItemRow& row : kHeldItems)
    if (name == row.name) return {row.index, row.sound};
  return {};
}

void PlayerController::onTriggerEnter(engine::BoxCollider2D& other) {
  GameObject& go = other.gameObject();
  GameObject* held = charparts::carried(tmpDrag, go);
  // The tags differ from one another, so one contact starts at most one meal. The held object is
  // tested for null before its tag is read, and both tags must be the same kind of food.
  for (const char* tag : kFoodTags)
    if (go.tag == tag && !carried() && !inPanel && held && held->tag == tag) eat(go);
  if (go.tag == "Glasses" && !carried() && !inPanel) wearGlasses(go);
  if (go.tag == "CharacterPanel" && carried()) enterPanel(go);
  if ((go.tag == "PickAbleItems" || go.tag == "Bag") && !carried() && !inPanel && gameObject().name != "EntryWomen") {
    // The object is only deactivated, so its name can still be read for the table lookup.
    go.setActive(false);
    pickableItemsActivated(go.name);
  }
}

// Sitting is tested on stay because a character brought over a chair is still carried when the
// contact begins; once it is let go, a later stay call seats it.
void PlayerController::onTriggerStay(engine::BoxCollider2D& other) {
  GameObject& go = other.gameObject();
  if (go.tag == "Chair" && !carried() && !inPanel) sitOn(go);
}

// The collider and the rigid body go first, so the food takes no further part in contacts or
// physics while its animation plays. Food without an animator throws, by then already without
// both.
void PlayerController::eat(GameObject& food) {
  if (auto* box = food.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
  if (auto* body = food.getComponent<engine::Rigidbody2D>()) engine::destroy(body);
  auto* animator = food.getComponent<engine::Animator>();
  if (!animator) throw std::runtime_error("the food '" + food.path() + "' has no animator");
  animator->play(food.tag);
  // The two routines run side by side: one hides the food after its animation, the other moves the
  // mouths.
  startRoutine(disableAnimator(animator));
  startRoutine(eatingAnim());
}

// The worn look is drawn by the character's own images, while the glasses object itself is
// released from the drag and sent to a randomly chosen position. The list must not be empty, since
// an index is drawn from it; with three positions the index is 0, 1 or 2.
void PlayerController::wearGlasses(GameObject& glasses) {
  if (glassesPositions.empty()) throw std::runtime_error(gameObject().path() + " has no GlassesPositions");
  randPosForGlasses = engine::world().random().range(0, int(glassesPositions.size()));
  tmpDrag->letGo(glasses);
  auto& body = charparts::body(glasses);
  charparts::collider(glasses).setTrigger(false);
  // Simulation stays off during the move and is switched on again once the glasses are in place.
  body.setSimulated(false);
  glasses.transform().setPosition(glassesPositions[randPosForGlasses]->position());
  glassesActivate(glasses.name);
  body.setSimulated(true);
}

// Finds the row with the group's name and puts the character at a random x on that row's fixed y.
// A group with any other name only becomes the parent, and the position and body shown stay as
// they are.
void PlayerController::settleInPanel(engine::Transform& group) {
  transform().setParent(&group, true);
  struct Row {
    const char* group;
    int minX, maxX;
    float y;
  };
  static constexpr Row kGroups[] = {{"Baby", -350, 328, -26}, {"Adults", -386, 320, 0}, {"Parents", -396, 409, 36}};
  for (const Row& row : kGroups) {
    if (group.gameObject().name != row.group) continue;
    // World depth is saved before the local position is set and put back afterwards, so a change
    // of group leaves the character's z in the world alone.
    float depth = transform().position().z;
    // The upper bound of range is exclusive, so the added 1 lets maxX itself come up: "Baby" asks
    // for -350 to 329 and gets at most 328.
    float x = float(engine::world().random().range(row.minX, row.maxX + 1));
    transform().setLocalPosition({x, row.y, transform().localPosition().z});
    engine::Vec3 world = transform().position();
    transform().setPosition({world.x, world.y, depth});
    charparts::showBody(gameObject(), false);
  }
}

void PlayerController::sitOn(GameObject& chair) {
  engine::logDebug("Hello");
  takeSeat(chair);
  charparts::showBody(gameObject(), true);
  engine::Vec3 seat = chair.transform().position();
  // The height is counted from the chair and not from the character, so sitting down again on the
  // same chair does not raise it by another 0.7.
  transform().setPosition({seat.x, seat.y + kChairLiftWorldUnits, transform().position().z});
  charparts::seat(gameObject());
}

void PlayerController::chairColliderOn() {
  if (!tempChair || inPanel || !carried()) return;
  engine::logDebug("Exit Chair : " + tempChair->name);
  leaveSeat();
  charparts::showBody(gameObject(), false);
}

// The arm is switched to holding before the lookup; an unknown name switches it back and leaves
// both picker images untouched. A known index beyond the sprite list throws.
void PlayerController::pickableItemsActivated(const std::string& name) {
  normalPos->setEnabled(false);
  pickingPos->setEnabled(true);
  HeldItem item = heldItem(name);
  if (item.index < 0) {
    pickingPos->setEnabled(false);
    normalPos->setEnabled(true);
    return;
  }
  if (item.sound) charparts::playObjectSound(item.sound);
  if (size_t(item.index) >= pickableItems.size())
    throw std::runtime_error(gameObject().path() + " has no held-item sprite " + std::to_string(item.index));
  for (engine::Image* picker : {&*sitPicker, &*standPicker}) {
    picker->sprite = pickableItems[item.index];
    // For "Pencle" the picker's whole object is activated; for the other names only its image
    // component is enabled.
    if (item.index == kPencilIndex && name == "Pencle") picker->gameObject().setActive(true);
    else picker->setEnabled(true);
    picker->setNativeSize();
  }
}

void PlayerController::glassesActivate(const std::string& name) {
  // Only the eighth character is read as the number, so "GLasses3" gives 3 and sprite entry 2.
  // "GLasses9" gives 9, fails the range test and leaves the sprites as they were.
  int n = name.size() == 8 && name.starts_with("GLasses") ? name[7] - '0' : 0;
  if (n >= 1 && n <= 8 && size_t(n) <= glasses.size()) {
    glassesSit->sprite = glasses[n - 1];
    glassesStand->sprite = glasses[n - 1];
  } else {
    engine::logDebug("Glasses Not Matched");
  }
  glassesSit->setEnabled(true);
  glassesStand->setEnabled(true);
}

engine::Routine<> PlayerController::disableAnimator(engine::Ref<engine::Animator> animator) {
  co_await engine::wait(0.99f);
  // The food may have been destroyed during the wait, so the reference is tested again before use.
  if (!animator) co_return;
  animator->setEnabled(false);
  animator->gameObject().setActive(false);
}

void PlayerController::setMouths(const engine::Sprite& look) {
  standLips->sprite = look;
  sitLips->sprite = look;
}

engine::Routine<> PlayerController::eatingAnim() {
  // The callback captures this, so the controller has to be alive whenever the chewing changes the
  // look.
  return charparts::chew([this](const engine::Sprite& look) { setMouths(look); }, eating, normal);
}

void PlayerController::reflect(engine::TypeInfo<PlayerController>& t) {
  using P = PlayerController;
  // The quoted names are separate from the C++ ones and differ in spelling, as in "PickAbleItems"
  // for pickableItems, so renaming a member must not change its string.
  t.field("Eyes", bodyField<P>(&P::eyes))
      .field("SittingEyes", bodyField<P>(&P::sittingEyes))
      .field("inPanel", bodyField<P>(&P::inPanel))
      .field("Glasses", &P::glasses)
      .field("GlassesSit", &P::glassesSit)
      .field("GlassesStand", &P::glassesStand)
      .field("GlassesPositions", &P::glassesPositions)
      .field("PickAbleItems", &P::pickableItems)
      .field("SitPicker", &P::sitPicker)
      .field("StandPicker", &P::standPicker)
      .field("NormalPos", &P::normalPos)
      .field("PickingPos", &P::pickingPos)
      .field("StandLips", &P::standLips)
      .field("SitLips", &P::sitLips)
      .field("Normal", &P::normal)
      .field("Eating", &P::eating)
      .method("OpenEyes", &P::openEyes)
      .method("CloseEyes", &P::closeEyes)
      .method("PickAbleItemsActivated", &P::pickableItemsActivated)
      .method("GlassesActivate", &P::glassesActivate)
      .method("ChairColliderOn", &P::chairColliderOn);
}

TOVENDALE_COMPONENT(PlayerController);

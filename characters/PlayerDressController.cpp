/*
 * Swaps whole dresses on a character by changing the sprites of its standing and sitting images.
 * Trigger contacts remember which dress lies over the character, and update waits for that dress
 * to be dropped before it starts the change. The change notes the sprite worn so far, makes a
 * folded copy of that dress, sets the new sprites and hides the dress that was put on. The note
 * must come first, because the folded copy is chosen from it.
 */
#include "characters/PlayerDressController.h"

#include <cctype>
#include <string_view>

#include "characters/DragController.h"
#include "characters/ItemSpawner.h"
#include "characters/PlayerSittingController.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

using engine::GameObject;

namespace {

// The sitting index has its own column because it cannot be worked out from the standing one:
// "Dress8" is 7 and 4, "Dress9" is 6 and 5.
struct GirlDress {
  std::string_view name;
  int dressIndex;
  int sitIndex;
};

constexpr GirlDress kGirlDresses[] = {
    {"Dress8", 7, 4},  {"Dress9", 6, 5}, {"Dress10", 13, 2}, {"Dress11", 12, 3},
    {"Dress5", 10, 8}, {"Dress7", 8, 7}, {"Dress6", 9, 6},
};

// Only the standing index is listed; changeDress derives the sitting one from it.
struct BoyDress {
  std::string_view name;
  int dressIndex;
};

constexpr BoyDress kBoyDresses[] = {{"Dress1", 0}, {"BoyDress", 0}, {"Dress2", 2}, {"Dress3", 3}, {"Dress4", 4}};

constexpr float kFoldedBesideWorldUnits = 300.0f / 108;

// 1 to 11 for "Dress1" to "Dress11" (in any case), otherwise 0.
int dressNumberOf(const std::string& name) {
  // Five letters and one or two digits are the only lengths that can match.
  if (name.size() < 6 || name.size() > 7) return 0;
  for (size_t i = 0; i < 5; ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != "dress"[i]) return 0;
  int n = 0;
  for (size_t i = 5; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    // Builds the number digit by digit: "Dress10" gives 1, then 10. "Dress12" reaches 12 and is
    // turned into 0 by the range test below.
    n = n * 10 + (name[i] - '0');
  }
  return n >= 1 && n <= 11 ? n : 0;
}

bool isDressTag(std::string_view tag) { return tag == "BoyDress" || tag == "GirlDress"; }

// Returns a reference into the list, so the list must not change while it is used. The negative
// test comes before the cast to size_t, and the field name goes into the error text.
const engine::Sprite& dressLook(const std::vector<engine::Sprite>& list, int index, const char* field) {
  if (index < 0 || size_t(index) >= list.size())
    throw std::runtime_error(std::string(field) + " has no entry " + std::to_string(index));
  return list[index];
}

}  // namespace

void PlayerDressController::start() {
  tempSitting = gameObject().getComponent<PlayerSittingController>();
  tempSitting.setFieldName("_tempSitting");
}

// A folded dress let go over the character is put on: a finger (or the taps that carried it)
// has just let go of the dress, and the dress still lies over the character.
// Only a dress that fits is taken: one of the wrong kind stays where it was let go.
void PlayerDressController::update() {
  if (!overDress_) return;
  auto drag = DragController::instance();
  // A dress that is still being carried, or that does not fit, stays remembered, so the test is
  // made again on the next update.
  if (!drag || !drag->justDropped(*overDress_) || !fits(*overDress_)) return;
  changeMyDress = true;
  changeDressObject(&*overDress_);
  overDress_.reset();
}

// Tag and exact name must both match a row, so a "Boy" refuses "Dress5". update asks this first
// because changeDressObject hides the dress it is given whether or not a row matched.
bool PlayerDressController::fits(const GameObject& dress) const {
  const std::string& tag = gameObject().tag;
  if (tag == "Boy" && dress.tag == "BoyDress")
    for (const BoyDress& row : kBoyDresses)
      if (dress.name == row.name) return true;
  if (tag == "Girl" && dress.tag == "GirlDress")
    for (const GirlDress& row : kGirlDresses)
      if (dress.name == row.name) return true;
  return false;
}

void PlayerDressController::onTriggerEnter(engine::BoxCollider2D& other) {
  if (isDressTag(other.gameObject().tag)) overDress_ = &other.gameObject();
}

void PlayerDressController::onTriggerExit(engine::BoxCollider2D& other) {
  // Compared by address, so leaving one dress does not forget another that came over the character
  // later.
  if (overDress_.get() == &other.gameObject()) overDress_.reset();
}

void PlayerDressController::changeDress(GameObject* dress) { changeDressObject(dress); }

void PlayerDressController::changeDressObject(GameObject* dress) {
  if (!dress) throw engine::MissingReference("no dress to put on");
  // Taken before any sprite changes, since generateFoldingDress reads the number of the old dress
  // from this name.
  wearingDressName = standDress->sprite.name;
  const std::string& tag = gameObject().tag;
  if (tag == "Boy" && dress->tag == "BoyDress") {
    for (const BoyDress& row : kBoyDresses)
      if (dress->name == row.name) {
        changeDress(row.dressIndex);
        break;
      }
  } else if (tag == "Girl" && dress->tag == "GirlDress") {
    for (const GirlDress& row : kGirlDresses)
      if (dress->name == row.name) {
        changeDress(row.dressIndex);
        // The sitting look is set here for a girl because changeDress(int) leaves it out for that
        // tag.
        sitDress->sprite = dressLook(sitDressCollection, row.sitIndex, "sitDressCollection");
        break;
      }
  }
  dress->setActive(false);
  changeMyDress = false;
}

void PlayerDressController::changeDress(int dressIndex) {
  // The old dress is folded first; if that throws, the character keeps its present look.
  generateFoldingDress();
  standDress->sprite = dressLook(dressCollection, dressIndex, "dressCollection");
  if (gameObject().tag != "Girl") {
    // The sitting list is one entry shorter at the front: standing 0 and 1 both use sitting 0, and
    // standing 3 uses 2.
    int sitIndex = dressIndex > 0 ? dressIndex - 1 : 0;
    engine::logDebug("Sit Dress Index : " + std::to_string(sitIndex));
    sitDress->sprite = dressLook(sitDressCollection, sitIndex, "sitDressCollection");
  }
  sitDress->setNativeSize();
}

// Sprite names are lower case ("dress3"), dress names are not ("Dress3"): the number is
// read either way, and the folded copy takes the dress's name, so it can be worn again.
void PlayerDressController::generateFoldingDress() {
  // A worn sprite "dress3" gives n = 3, template entry 2 and the name "Dress3". Without a number
  // the copy keeps the sprite's name, and dressNumber still points at the template used last.
  int n = dressNumberOf(wearingDressName);
  std::string name = wearingDressName;
  if (n > 0) {
    dressNumber = n - 1;
    name = "Dress" + std::to_string(n);
  } else {
    engine::logDebug("DressNotMatched");
  }
  if (size_t(dressNumber) >= foldingDressPrefabs.size() || !foldingDressPrefabs[dressNumber])
    throw std::runtime_error(gameObject().path() + " has no folded dress " + std::to_string(dressNumber + 1));
  // The copy starts as a child of the standing dress at local zero, which places it exactly there;
  // it then moves under the drag controller's item parent with its world position kept.
  GameObject* copy = engine::instantiate(*foldingDressPrefabs[dressNumber], &standDress->transform());
  copy->name = name;
  copy->transform().setLocalPosition({0, 0, 0});
  auto drag = DragController::instance();
  if (!drag) throw engine::MissingReference("no DragAndDropPelmo for the folded dress");
  copy->transform().setParent(&drag->itemParent->transform(), true);
  // Beside the character rather than under it, where the finger would pick the character.
  engine::Vec3 at = copy->transform().position();
  copy->transform().setPosition({at.x + kFoldedBesideWorldUnits, at.y, at.z});
  // The screen and neighbour adjustments work from the shifted position, so they come after the
  // step to the side.
  itemspawner::keepBesideOnScreen(*copy, transform());
  itemspawner::keepClearOfNeighbours(*copy);
  tempDress = copy;
}

void PlayerDressController::reflect(engine::TypeInfo<PlayerDressController>& t) {
  using P = PlayerDressController;
  // The cast picks the overload that takes a dress object, as changeDress also has one that takes
  // an index.
  t.field("standDress", &P::standDress)
      .field("SitDress", &P::sitDress)
      .field("dressCollection", &P::dressCollection)
      .field("sitDressCollection", &P::sitDressCollection)
      .field("foldingDressPrefabs", &P::foldingDressPrefabs)
      .method("ChangeDress", static_cast<void (P::*)(GameObject*)>(&P::changeDress))
      .method("GenerateFoldingDress", &P::generateFoldingDress);
}

TOVENDALE_COMPONENT(PlayerDressController);

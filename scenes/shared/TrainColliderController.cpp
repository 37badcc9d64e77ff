/*
 * Decides whether a piece entering a train slot fits, and if so puts it in its place. The slot's
 * name gives its kind, the piece's tag must agree with that kind, and a table row matching both
 * kind and name gives the picture and the position. A piece that fails one of these tests leaves
 * the handler without a change.
 */
#include "scenes/shared/TrainColliderController.h"

#include <string_view>

#include "characters/DragController.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {

enum class Pictures { Engine, boxes };

// The place depends on the piece and not on the slot: Center1 goes to positions[6] from any of the
// three carriage slots. The rows need at least 3 engine pictures, 7 boxes and 9 positions.
struct TrainPiece {
  bool engineSlot;
  std::string_view name;
  Pictures pictures;
  size_t picture;
  size_t position;
};

// Which piece fits which slot kind, the picture the slot then shows and where the piece goes.
constexpr TrainPiece kTrainPieces[] = {
    {true, "ToyTrain", Pictures::Engine, 2, 0},     {true, "ToyTrain2", Pictures::Engine, 1, 1},
    {true, "ToyTrain3", Pictures::Engine, 0, 2},    {false, "Center3", Pictures::boxes, 0, 5},
    {false, "End3", Pictures::boxes, 0, 5},         {false, "CenterRed", Pictures::boxes, 5, 3},
    {false, "CenterYellow", Pictures::boxes, 3, 4}, {false, "Center1", Pictures::boxes, 6, 6},
    {false, "End1", Pictures::boxes, 6, 7},         {false, "End2", Pictures::boxes, 4, 8},
};

bool isCarriageSlot(std::string_view name) { return name == "Boggi1" || name == "Boggi2" || name == "Boggi3"; }

}  // namespace

void TrainColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& piece = other.gameObject();
  const std::string& slot = gameObject().name;
  // An exact match with the object's name, so the spelling must stay the same in both.
  bool engineSlot = slot == "Enginr";
  if (!engineSlot && !isCarriageSlot(slot)) return;
  if (piece.tag != (engineSlot ? "Engine" : "TrainBox")) return;
  for (const TrainPiece& fit : kTrainPieces) {
    if (fit.engineSlot != engineSlot || fit.name != piece.name) continue;
    const auto& pictures = fit.pictures == Pictures::Engine ? enginePictures : boxes;
    requiredOn<engine::Image>(gameObject(), "image").sprite = pictures.at(fit.picture);
    // Looked up before the piece is let go: a list that is too short throws here, with the carry
    // not yet ended.
    engine::Vec2 to = positions.at(fit.position);
    DragController::instance()->letGo(piece);
    other.setTrigger(false);
    piece.transform().setLocalPosition({to.x, to.y, 0});
    return;
  }
}

void TrainColliderController::reflect(engine::TypeInfo<TrainColliderController>& t) {
  t.field("Engine", &TrainColliderController::enginePictures)
      .field("Boxes", &TrainColliderController::boxes)
      .field("positions", &TrainColliderController::positions);
}

TOVENDALE_COMPONENT(TrainColliderController);

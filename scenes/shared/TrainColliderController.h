// TrainColliderController — a slot of the toy train ("Enginr" for the engine, "Boggi1" to
// "Boggi3" for the carriages). A matching piece dropped on it snaps into place and the slot
// shows the piece's picture; anything else is left where it fell.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Sprite.h"

class TrainColliderController : public engine::Behaviour {
 public:
  std::vector<engine::Sprite> enginePictures;
  std::vector<engine::Sprite> boxes;    // carriage pictures
  std::vector<engine::Vec2> positions;  // where accepted pieces are put (local)

  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<TrainColliderController>& t);
};

#include "scenes/eatingroom/SleepingMatCollider.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "scenes/shared/HouseholdProps.h"

SleepingMatCollider::ObjectRef* SleepingMatCollider::slotFor(const std::string& matName) {
  const std::string& spot = gameObject().name;
  if (spot == "Ghada1" && matName == "Green") return &greemMat;
  if (spot == "Ghada2" && matName == "Red") return &redMat;
  if (spot == "Ghada3" && matName == "Purple") return &purpleMat;
  return nullptr;
}

void SleepingMatCollider::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::logDebug("working");
  engine::GameObject& mat = other.gameObject();
  if (mat.tag != "MatRoller") return;
  ObjectRef* slot = slotFor(mat.name);
  if (!slot) return;
  household::required<engine::Image>(gameObject(), "image").color = {1, 1, 1, 1};
  // Out of the hand first: carried on, the hidden mat would follow the finger and come
  // back wherever it was let go instead of on this spot.
  household::releaseFromFinger(mat);
  mat.setActive(false);
  household::required<engine::Animation>(gameObject(), "animation").play();
  *slot = &mat;
  mat.transform().setPosition(transform().position());
}

// A mat rolled up with a sleeper on it would take the sleeper out of the room with it.
bool SleepingMatCollider::holdsSleeper() const {
  for (const engine::Transform* c : transform().children())
    if (c->gameObject().getComponent<engine::Rigidbody2D>()) return true;
  return false;
}

void SleepingMatCollider::sleepingMatClicked(int spot) {
  static const char* const kSpots[] = {"Ghada1", "Ghada2", "Ghada3"};
  ObjectRef* slots[] = {&greemMat, &redMat, &purpleMat};
  if (spot < 1 || spot > 3 || gameObject().name != kSpots[spot - 1]) return;
  if (holdsSleeper()) return;
  (*slots[spot - 1])->setActive(true);
  gameObject().setActive(false);
}

void SleepingMatCollider::reflect(engine::TypeInfo<SleepingMatCollider>& t) {
  // The rolls of mats laid on their spots when the scene starts are set in the scene file.
  t.field("greemMat", &SleepingMatCollider::greemMat)
      .field("RedMat", &SleepingMatCollider::redMat)
      .field("PurpleMat", &SleepingMatCollider::purpleMat)
      .method("SleepingMatClicked", &SleepingMatCollider::sleepingMatClicked);
}

TOVENDALE_COMPONENT(SleepingMatCollider);

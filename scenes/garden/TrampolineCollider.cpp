/*
 * Swaps the mat's picture and plays a sound on landing, then switches the mat's own collider off
 * for a moment once the contact ends. awake has to fill myImage and myCollider before the first
 * contact, and enableCollider ends the pause that onCollisionExit begins.
 */
#include "scenes/garden/TrampolineCollider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace {

constexpr float kLetGoSeconds = 0.3f;

}  // namespace

void TrampolineCollider::awake() {
  myImage = gameObject().getComponent<engine::Image>();
  myCollider = gameObject().getComponent<engine::BoxCollider2D>();
  myImage.setFieldName("myImage");
  myCollider.setFieldName("myCollider");
}

void TrampolineCollider::onCollisionEnter(engine::BoxCollider2D& other) {
  myImage->sprite = jumping;
  auto* boing = gameObject().getComponent<engine::AudioSource>();
  if (!boing) throw engine::MissingReference("the trampoline '" + gameObject().path() + "' has no AudioSource");
  boing->play();
}

void TrampolineCollider::onCollisionExit(engine::BoxCollider2D& other) {
  myImage->sprite = normal;
  myCollider->setEnabled(false);
  // Leaves a single pending call that counts from the last exit: exits at 0 s and 0.1 s make the
  // mat solid at 0.4 s.
  cancelInvoke(&TrampolineCollider::enableCollider);
  invoke(&TrampolineCollider::enableCollider, kLetGoSeconds);
}

void TrampolineCollider::enableCollider() {
  // Called directly, say by its reflected name, this also drops a call still waiting.
  cancelInvoke(&TrampolineCollider::enableCollider);
  myCollider->setEnabled(true);
}

void TrampolineCollider::reflect(engine::TypeInfo<TrampolineCollider>& t) {
  using T = TrampolineCollider;
  t.field("normal", &T::normal)
      .field("jumping", &T::jumping)
      .field("myImage", &T::myImage)
      .field("myCollider", &T::myCollider)
      .method("EnableCollider", &T::enableCollider);
}

TOVENDALE_COMPONENT(TrampolineCollider);

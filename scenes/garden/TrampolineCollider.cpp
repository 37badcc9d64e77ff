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
  cancelInvoke(&TrampolineCollider::EnableCollider);
  invoke(&TrampolineCollider::EnableCollider, kLetGoSeconds);
}

void TrampolineCollider::EnableCollider() {
  cancelInvoke(&TrampolineCollider::EnableCollider);
  myCollider->setEnabled(true);
}

void TrampolineCollider::reflect(engine::TypeInfo<TrampolineCollider>& t) {
  using T = TrampolineCollider;
  t.field("normal", &T::normal)
      .field("jumping", &T::jumping)
      .field("myImage", &T::myImage)
      .field("myCollider", &T::myCollider)
      .method("EnableCollider", &T::EnableCollider);
}

TOVENDALE_COMPONENT(TrampolineCollider);

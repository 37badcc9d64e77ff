// LatherArea — water where soap lathers: while the child rubs one of the `makers` (by
// name: the soap, the sponge) inside the area, foam bubbles up around it, with a bubbly
// sound as it starts; let go or taken out, the foam stops and its bubbles fade.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class LatherArea : public engine::Behaviour {
 public:
  std::vector<std::string> makers;           // names of the things that lather
  engine::Ref<engine::ParticleSystem> foam;  // follows the thing while it lathers
  engine::Ref<engine::AudioSource> foamSound;

  // The thing lathering now, or none.
  engine::GameObject* lathering() const { return lathering_.get(); }

  void onTriggerStay(engine::BoxCollider2D& other) override;
  void onTriggerExit(engine::BoxCollider2D& other) override;
  void update() override;

  static void reflect(engine::TypeInfo<LatherArea>& t);

 private:
  bool isMaker(const engine::GameObject& thing) const;
  void stopFoam();

  engine::Ref<engine::GameObject> lathering_;
};

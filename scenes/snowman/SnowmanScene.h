// SnowmanScene (content name "SnowManScene") — the snow field: a snowman built from dragged parts (see
// SnowmanColliderController), a snowball that rolls, a fairy who fades in and out, and two
// figures that walk about; each figure starts and stops with a tap.
#pragma once

#include <vector>

#include "characters/SnowmanHintSource.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class SnowmanScene : public SnowmanHintSource {
 public:
  std::vector<engine::Ref<engine::Animation>> anim;  // figures 0, 1, 2; 1 and 2 also patrol
  engine::Ref<engine::Image> boyCharSnowFairy;
  engine::Ref<engine::GameObject> snowBall;
  bool rotateBall = false;  // the snowball rolls; set on creation

  void awake() override;
  void update() override;
  // Starts or stops figure `index`, with what goes along with it.
  void playAnimations(int index);

  static void reflect(engine::TypeInfo<SnowmanScene>& t);

 private:
  void setPatrolling(int index, bool on);
};

// IceSkatingScene — the skating rink: a campfire that flickers and can be put out (smoke
// rises for a moment), a ski lift switched on and off, two cars, a skateboard, a patrolling
// penguin, a turtle and trees, each animated by a tap on its picture.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class IceSkatingScene : public engine::Behaviour {
 public:
  using AnimationRef = engine::Ref<engine::Animation>;

  engine::Ref<engine::Image> fire;  // carries the fire's crackle
  std::vector<engine::Sprite> fireAnim;
  bool stopFire = false;  // the fire is out
  engine::Ref<engine::GameObject> smokeParticle;
  AnimationRef car1, car2, skateBoard;
  AnimationRef peguin;  // its object also patrols (MoveLeftRight)
  AnimationRef turtle;
  std::vector<AnimationRef> trees;
  std::vector<engine::Ref<engine::GameObject>> liftCircle;  // the lift's wheels
  engine::Ref<engine::Image> liftOn, liftOff;
  bool liftWorking = false;
  AnimationRef liftAnim;  // the cabins; its object carries the lift's hum

  void awake() override;
  void start() override;
  void update() override;

  void liftBtnClicked();
  void fireBtnClicked();
  void stopSmoke();
  void callFireAnimPass();
  void car1Clicked();
  void car2Clicked();
  void skateboardClicked();
  void penguinClicked();
  void turtleClicked();
  void treeClicked(int index);

  static void reflect(engine::TypeInfo<IceSkatingScene>& t);

 private:
  engine::Routine<> fireAnimation();
  void startFirePass();
};

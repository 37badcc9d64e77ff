// SeaFishWaterSplashController — animation events of a leaping sea fish: the splashes
// where it leaves and enters the water, their sound, and its parent's picture switched off
// and on around the leap.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class SeaFishWaterSplashController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> waterSplashOut, waterSplashIn;
  std::vector<engine::Sprite> waterSplash;  // the splash frames

  void fishOutSplashOn();
  void fishOutSplashOff();
  void fishInSplashOn();
  void fishInSplashOff();
  void playWaterSplashSound();
  void switchParentImageOff();
  void switchParentImageOn();
  void startSplashAnimation();

  static void reflect(engine::TypeInfo<SeaFishWaterSplashController>& t);

 private:
  engine::Routine<> splash();
  void showParentImage(bool shown);
};

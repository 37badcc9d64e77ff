/*
 * Swaps the sprite of the object's own image at a fixed interval. start takes the image and
 * schedules the first changeLips, which then schedules itself again each time.
 */
#include "characters/MainMenuLips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {
constexpr float kLipsSeconds = 3;
}  // namespace

void MainMenuLips::start() {
  myLips = gameObject().getComponent<engine::Image>();
  myLips.setFieldName("myLips");
  invoke(&MainMenuLips::changeLips, kLipsSeconds);
}

void MainMenuLips::changeLips() {
  // An empty list skips the swap but not the next call, so the timer keeps running.
  if (!lips.empty()) {
    myLips->sprite = lips[engine::world().random().range(0, int(lips.size()))];
    myLips->setNativeSize();
  }
  invoke(&MainMenuLips::changeLips, kLipsSeconds);
}

void MainMenuLips::reflect(engine::TypeInfo<MainMenuLips>& t) {
  t.field("lips", &MainMenuLips::lips).method("ChangeLips", &MainMenuLips::changeLips);
}

TOVENDALE_COMPONENT(MainMenuLips);

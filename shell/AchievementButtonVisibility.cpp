/*
 * Switches the achievements button by scene index every frame: hidden in scene 0, shown from 1 on.
 * The separate ab_btn method rescales another object and does nothing when it is absent.
 */
#include "shell/AchievementButtonVisibility.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void AchievementButtonVisibility::update() { achevmentbtn->setActive(engine::world().sceneIndex() > 0); }

void AchievementButtonVisibility::ab_btn() {
  if (engine::GameObject* ab = engine::find("AB")) ab->transform().setLocalScale({0.7f, 0.7f, 0});
}

void AchievementButtonVisibility::reflect(engine::TypeInfo<AchievementButtonVisibility>& t) {
  t.field("achevmentbtn", &AchievementButtonVisibility::achevmentbtn)
      .method("ab_btn", &AchievementButtonVisibility::ab_btn);
}

TOVENDALE_COMPONENT_NAMED(AchievementButtonVisibility, "chking");

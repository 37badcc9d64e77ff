#include "shell/AchievementButtonVisibility.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/SceneRole.h"

void AchievementButtonVisibility::update() { achevmentbtn->setActive(SceneRole::of(engine::world()) != SceneRoleKind::Splash); }

void AchievementButtonVisibility::aboutButton() {
  if (engine::GameObject* ab = engine::find("AB")) ab->transform().setLocalScale({0.7f, 0.7f, 0});
}

void AchievementButtonVisibility::reflect(engine::TypeInfo<AchievementButtonVisibility>& t) {
  t.field("achevmentbtn", &AchievementButtonVisibility::achevmentbtn)
      .method("ab_btn", &AchievementButtonVisibility::aboutButton);
}

TOVENDALE_COMPONENT_NAMED(AchievementButtonVisibility, "chking");

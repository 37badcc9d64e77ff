/*
 * Derives the button's active state from the current scene's role on each update, so it follows
 * scene changes by itself and overrides a state set elsewhere.
 */
#include "shell/AchievementButtonVisibility.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/SceneRole.h"

void AchievementButtonVisibility::update() {
  achevmentbtn->setActive(SceneRole::of(engine::world()) != SceneRoleKind::Splash);
}

void AchievementButtonVisibility::reflect(engine::TypeInfo<AchievementButtonVisibility>& t) {
  t.field("achevmentbtn", &AchievementButtonVisibility::achevmentbtn);
}

TOVENDALE_COMPONENT_NAMED(AchievementButtonVisibility, "chking");

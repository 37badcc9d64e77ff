/*
 * Each frame shows achevmentbtn when the scene index is above 0 and hides it otherwise; ab_btn
 * rescales the object AB if one is found.
 */
#include "shell/chking.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void chking::update() { achevmentbtn->setActive(engine::world().sceneIndex() > 0); }

void chking::ab_btn() {
  if (engine::GameObject* ab = engine::find("AB")) ab->transform().setLocalScale({0.7f, 0.7f, 0});
}

void chking::reflect(engine::TypeInfo<chking>& t) {
  t.field("achevmentbtn", &chking::achevmentbtn).method("ab_btn", &chking::ab_btn);
}

TOVENDALE_COMPONENT(chking);

/*
 * Draws one random spawn point for each of two stars and puts the star there. changePos makes both
 * draws and place carries them out, once at awake and again whenever changePos is called.
 */
#include "rewards/StarSpawner.h"

#include "engine/anim/SimpleTween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

void StarSpawner::awake() { changePos(); }

void StarSpawner::changePos() {
  random = engine::random().range(0, int(poses1.size()));
  random2 = engine::random().range(0, int(poses2.size()));
  place(0, poses1, random);
  place(1, poses2, random2);
}

void StarSpawner::place(size_t star, const std::vector<engine::Ref<engine::Transform>>& points, int index) {
  // The index was drawn from this same list, so only an empty list needs catching before it is
  // used.
  if (star >= stars.size() || points.empty())
    return engine::logError("stars", "star_random_spawn needs two stars and spawn points for each");
  engine::GameObject& s = *stars[star];
  engine::Transform& point = *points[size_t(index)];
  engine::SimpleTween::move(s, point.position(), 0.01f);
  // Parenting the star to its point makes it follow if the point moves later.
  s.transform().setParent(&point, true);
}

void StarSpawner::reflect(engine::TypeInfo<StarSpawner>& t) {
  t.field("poses1", &StarSpawner::poses1)
      .field("poses2", &StarSpawner::poses2)
      .field("stars", &StarSpawner::stars)
      .method("change_pos", &StarSpawner::changePos);
}

TOVENDALE_COMPONENT_NAMED(StarSpawner, "star_random_spawn");

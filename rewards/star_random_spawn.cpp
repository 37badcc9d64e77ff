/*
 * Puts two stars at randomly drawn spawn points, star 0 from poses1 and star 1 from poses2. The
 * draw runs once on awake and again whenever change_pos is called by its reflected name; the drawn
 * indices stay in random and random2.
 */
#include "rewards/star_random_spawn.h"

#include "engine/anim/SimpleTween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

void star_random_spawn::awake() { change_pos(); }

void star_random_spawn::change_pos() {
  random = engine::random().range(0, int(poses1.size()));
  random2 = engine::random().range(0, int(poses2.size()));
  place(0, poses1, random);
  place(1, poses2, random2);
}

void star_random_spawn::place(size_t star, const std::vector<engine::Ref<engine::Transform>>& points, int index) {
  // An empty list is caught before the indexing below, where no index would be valid. Only this
  // star is skipped: the other has its own call.
  if (star >= stars.size() || points.empty())
    return engine::logError("stars", "star_random_spawn needs two stars and spawn points for each");
  engine::GameObject& s = *stars[star];
  engine::Transform& point = *points[size_t(index)];
  engine::SimpleTween::move(s, point.position(), 0.01f);
  s.transform().setParent(&point, true);
}

void star_random_spawn::reflect(engine::TypeInfo<star_random_spawn>& t) {
  t.field("poses1", &star_random_spawn::poses1)
      .field("poses2", &star_random_spawn::poses2)
      .field("stars", &star_random_spawn::stars)
      .method("change_pos", &star_random_spawn::change_pos);
}

TOVENDALE_COMPONENT(star_random_spawn);

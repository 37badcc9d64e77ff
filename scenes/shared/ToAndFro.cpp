#include "scenes/shared/ToAndFro.h"

#include <string>

#include "engine/anim/SimpleTween.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

void ToAndFro::start() { startRoutine(swing()); }

engine::Routine<> ToAndFro::swing() {
  for (;;) {
    co_await engine::wait(0.1f);
    engine::Vec3 p = transform().position();
    engine::SimpleTween::move(gameObject(), {p.x + xAxis, p.y + yAxis, p.z}, time);
    co_await engine::wait(time);
    p = transform().position();
    engine::SimpleTween::move(gameObject(), {p.x - xAxis, p.y - yAxis, p.z}, time);
    co_await engine::wait(time);
  }
}

void ToAndFro::onGems(int i) {
  std::string name = "gm" + std::to_string(i);
  engine::GameObject* gem = engine::world().find(name);
  if (!gem) {
    engine::logError("scene", "ToAndFro.onGems: no gem named '" + name + "'");
    return;
  }
  if (auto* sprite = gem->getComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, 0};
  if (auto* image = gem->getComponent<engine::Image>()) image->color = {1, 1, 1, 0};
}

void ToAndFro::reflect(engine::TypeInfo<ToAndFro>& t) {
  t.field("xAxis", &ToAndFro::xAxis)
      .field("yAxis", &ToAndFro::yAxis)
      .field("time", &ToAndFro::time)
      .method("onGems", &ToAndFro::onGems);
}

TOVENDALE_COMPONENT(ToAndFro);

/*
 * Packs a target value, a channel and an axis mask into a TweenState and hands it to the
 * TweenSystem of the object's world. The states are marked as not named, which lets several of one
 * kind run side by side. The start value is read later, when the tween begins, so settings chained
 * on the returned handle still apply. Without a world the handle is empty and chained calls on it
 * do nothing.
 */
#include "engine/anim/SimpleTween.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

using detail::Channel;
using detail::TweenState;

TweenHandle start(GameObject& go, TweenKind kind, Channel channel, Vec3 to, uint8_t axes, float seconds) {
  TweenSystem* s = TweenSystem::of(go);
  if (!s) return {};
  TweenState t;
  t.kind = kind;
  // TweenSystem::add replaces, and stopKind ends, just the named tweens, so this flag keeps simple
  // ones out of both.
  t.named = false;
  t.channel = channel;
  t.axes = axes;
  t.to = to;
  t.seconds = seconds;
  t.ease = Ease::Linear;
  t.target = Ref<GameObject>(&go);
  return s->add(std::move(t));
}

}  // namespace

TweenHandle SimpleTween::move(GameObject& go, Vec3 world, float seconds) {
  return start(go, TweenKind::Move, Channel::WorldPosition, world, detail::kAxesAll, seconds);
}

TweenHandle SimpleTween::moveX(GameObject& go, float worldX, float seconds) {
  // The zeros are fillers: the mask makes y and z keep their current values on each write, so
  // moveX and moveY can run together.
  return start(go, TweenKind::Move, Channel::WorldPosition, {worldX, 0, 0}, detail::kAxisX, seconds);
}

TweenHandle SimpleTween::moveY(GameObject& go, float worldY, float seconds) {
  return start(go, TweenKind::Move, Channel::WorldPosition, {0, worldY, 0}, detail::kAxisY, seconds);
}

TweenHandle SimpleTween::moveLocal(GameObject& go, Vec3 local, float seconds) {
  return start(go, TweenKind::Move, Channel::LocalPosition, local, detail::kAxesAll, seconds);
}

TweenHandle SimpleTween::moveLocalX(GameObject& go, float localX, float seconds) {
  return start(go, TweenKind::Move, Channel::LocalPosition, {localX, 0, 0}, detail::kAxisX, seconds);
}

TweenHandle SimpleTween::moveLocalY(GameObject& go, float localY, float seconds) {
  return start(go, TweenKind::Move, Channel::LocalPosition, {0, localY, 0}, detail::kAxisY, seconds);
}

TweenHandle SimpleTween::scale(GameObject& go, Vec3 scale, float seconds) {
  return start(go, TweenKind::Scale, Channel::Scale, scale, detail::kAxesAll, seconds);
}

TweenHandle SimpleTween::scaleX(GameObject& go, float x, float seconds) {
  return start(go, TweenKind::Scale, Channel::Scale, {x, 0, 0}, detail::kAxisX, seconds);
}

TweenHandle SimpleTween::rotate(GameObject& go, float degrees, float seconds) {
  // An angle is a single number carried in x, so kAxisX here selects that slot, not a rotation
  // axis.
  return start(go, TweenKind::Rotate, Channel::LocalRotation, {degrees, 0, 0}, detail::kAxisX, seconds);
}

TweenHandle SimpleTween::fade(GameObject& go, float opacity, float seconds) {
  // An object with both components fades its Graphic.
  Component* painted = go.getComponent<Graphic>();
  if (!painted) painted = go.getComponent<SpriteRenderer>();
  if (!painted) {
    logError("tween", "fade: '" + go.path() + "' has no image or sprite to fade");
    return {};
  }
  TweenHandle h = start(go, TweenKind::Fade, Channel::Opacity, {opacity, 0, 0}, detail::kAxisX, seconds);
  // The component must be in the state before the first step, because both reading the start
  // opacity and writing go through `painted`. The lookup also covers the empty handle start can
  // return.
  if (TweenSystem* s = TweenSystem::of(go); s && s->get(h)) s->get(h)->painted = Ref<Component>(painted);
  return h;
}

void SimpleTween::cancel(GameObject& go) {
  if (TweenSystem* s = TweenSystem::of(go)) s->stopAll(go);
}

bool SimpleTween::isTweening(const GameObject& go) {
  // Asks the world directly, because TweenSystem::of logs an error for an object outside a world
  // and a query should stay quiet.
  TweenSystem* s = go.world() ? go.world()->system<TweenSystem>() : nullptr;
  return s && !s->tweensOf(go).empty();
}

}  // namespace engine

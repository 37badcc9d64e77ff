/*
 * Turns a TweenDef into a TweenState and hands it to the TweenSystem of the object's world. Each
 * starter fills the shared settings first, then picks the channel, then reads the target, and ends
 * in start, which gives an empty handle when there is no system. The remaining functions act on
 * the tweens the system already holds for an object and do nothing, or report none, without a
 * system.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/NamedPaths.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using detail::Channel;
using detail::TweenState;

// The settings every named tween shares: time, speed, delay, ease, loop, completion.
TweenState common(GameObject& go, const TweenDef& def, TweenKind kind) {
  TweenState t;
  t.kind = kind;
  t.target = Ref<GameObject>(&go);
  t.seconds = def.time;
  t.delay = def.delay;
  if (def.speed > 0) t.speed = def.speed;
  t.ease = def.ease;
  t.loop = def.loop;
  // Unless the definition says otherwise, a looping tween counts as ambient and a single pass does
  // not.
  t.ambient = def.ambient.value_or(def.loop != LoopType::None);
  t.completeMethod = def.onComplete;
  t.completeTarget = def.onCompleteTarget;
  return t;
}

// The axes given, into the target and the axes they drive.
void readAxes(const TweenDef& def, TweenState& t) {
  t.axes = 0;
  const std::optional<float>* given[] = {&def.x, &def.y, &def.z};
  float* slots[] = {&t.to.x, &t.to.y, &t.to.z};
  for (int i = 0; i < 3; ++i) {
    if (!*given[i]) continue;
    *slots[i] = **given[i];
    // One bit per axis: x and z given make 1 | 4 = 5, and y is left out of the driven axes.
    t.axes |= uint8_t(1 << i);
  }
}

// A whole target: a vector, or an object's value.
void readWhole(const TweenDef& def, TweenState& t, bool objectScale) {
  // A whole target overrides single axes, and a vector wins over an object. With neither, what
  // readAxes found stands.
  if (def.to) {
    t.to = *def.to;
  } else if (def.toObject) {
    Transform& tr = def.toObject->transform();
    // The channel must be set before this call, as it decides between local and world position.
    // The value is copied once, so the tween does not follow the object if it moves later.
    t.to = objectScale ? tr.localScale() : t.channel == Channel::LocalPosition ? tr.localPosition() : tr.position();
  } else {
    return;
  }
  t.axes = detail::kAxesAll;
}

// True means a path was asked for, not that one was found. An unknown name leaves t.path empty,
// and moveTo then starts nothing instead of falling back to the axes. Points given directly win
// over a name.
bool readPath(GameObject& go, const TweenDef& def, TweenState& t) {
  if (!def.path.empty()) {
    t.path = def.path;
    return true;
  }
  if (def.pathName.empty()) return false;
  if (const auto* points = NamedPaths::current().find(def.pathName)) t.path = *points;
  else logError("tween", "'" + go.name + "': no path named '" + def.pathName + "'");
  return true;
}

TweenHandle start(GameObject& go, TweenState t) {
  TweenSystem* s = TweenSystem::of(go);
  return s ? s->add(std::move(t)) : TweenHandle{};
}

TweenHandle rotation(GameObject& go, const TweenDef& def, bool by) {
  TweenState t = common(go, def, TweenKind::Rotate);
  t.channel = def.local ? Channel::LocalRotation : Channel::WorldRotation;
  // A rotation is a single angle, carried in the x slot although the definition gives it as z; its
  // x and y are not read.
  t.axes = detail::kAxisX;
  float z = def.z.value_or(0);
  if (by) {
    t.relative = true;
    // Relative turns are given in whole turns, absolute ones in degrees: z = 0.25 turns by 90
    // degrees here, but means a quarter of a degree in the branch below.
    t.by = {z * 360, 0, 0};
  } else {
    t.to = {z, 0, 0};
  }
  return start(go, std::move(t));
}

}  // namespace

void Tween::preparePaths() { NamedPaths::current(); }

TweenHandle Tween::moveTo(GameObject& go, const TweenDef& def) {
  TweenState t = common(go, def, TweenKind::Move);
  t.channel = def.local ? Channel::LocalPosition : Channel::WorldPosition;
  if (readPath(go, def, t)) {
    // An empty path has no points to follow, so no tween is started.
    if (t.path.empty()) return {};
    return start(go, std::move(t));
  }
  readAxes(def, t);
  readWhole(def, t, false);
  return start(go, std::move(t));
}

TweenHandle Tween::scaleTo(GameObject& go, const TweenDef& def) {
  TweenState t = common(go, def, TweenKind::Scale);
  t.channel = Channel::Scale;
  readAxes(def, t);
  readWhole(def, t, true);
  return start(go, std::move(t));
}

TweenHandle Tween::rotateTo(GameObject& go, const TweenDef& def) { return rotation(go, def, false); }

TweenHandle Tween::rotateBy(GameObject& go, const TweenDef& def) { return rotation(go, def, true); }

TweenHandle Tween::punchScale(GameObject& go, const TweenDef& def) {
  TweenState t = common(go, def, TweenKind::PunchScale);
  t.channel = Channel::Scale;
  t.punch = true;
  // Here the slot holds the strength of the punch per axis, not a scale to end at; an axis not
  // given gets 0.
  t.to = {def.x.value_or(0), def.y.value_or(0), def.z.value_or(0)};
  return start(go, std::move(t));
}

void Tween::pause(GameObject& go) {
  if (TweenSystem* s = TweenSystem::of(go))
    for (TweenHandle h : s->tweensOf(go)) h.pause();
}

void Tween::resume(GameObject& go) {
  if (TweenSystem* s = TweenSystem::of(go))
    for (TweenHandle h : s->tweensOf(go)) h.resume();
}

void Tween::stop(GameObject& go) {
  if (TweenSystem* s = TweenSystem::of(go)) s->stopAll(go);
}

void Tween::stop(GameObject& go, TweenKind kind) {
  if (TweenSystem* s = TweenSystem::of(go)) s->stopKind(go, kind);
}

int Tween::count(const GameObject& go) {
  TweenSystem* s = go.world() ? go.world()->system<TweenSystem>() : nullptr;
  return s ? int(s->tweensOf(go).size()) : 0;
}

TweenHandle Tween::find(const GameObject& go, TweenKind kind) {
  TweenSystem* s = go.world() ? go.world()->system<TweenSystem>() : nullptr;
  if (!s) return {};
  for (TweenHandle h : s->tweensOf(go))
    if (auto* t = s->get(h); t && t->named && t->kind == kind) return h;
  return {};
}

}  // namespace engine

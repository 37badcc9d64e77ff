#include "engine/anim/Tween.h"

#include <cctype>

#include "engine/anim/NamedPaths.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using detail::Channel;
using detail::TweenState;

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The settings every named tween shares: time, speed, delay, ease, loop, completion.
TweenState common(GameObject& go, const TweenArgs& args, TweenKind kind) {
  TweenState t;
  t.kind = kind;
  t.target = Ref<GameObject>(&go);
  t.seconds = args.number("time", 1);
  t.delay = args.number("delay", 0);
  if (float speed = args.number("speed", 0); speed > 0) t.speed = speed;
  else if (args.has("speed")) logError("tween", "'" + go.name + "': speed must be above 0; using the time");
  if (std::string ease = args.text("easeType"); !ease.empty() && !easeFromName(ease, t.ease))
    logError("tween", "'" + go.name + "': unknown easeType '" + ease + "'");
  std::string loop = lower(args.text("loopType"));
  if (loop == "loop") t.loop = LoopType::Loop;
  else if (loop == "pingpong") t.loop = LoopType::PingPong;
  else if (!loop.empty() && loop != "none") logError("tween", "'" + go.name + "': unknown loopType '" + loop + "'");
  t.completeMethod = args.text("onComplete");
  if (const TweenValue* v = args.find("onCompleteTarget"); v && v->object()) t.completeTarget = *v->object();
  return t;
}

// Reads "x", "y", "z" into the target and the axes they drive.
void readAxes(const TweenArgs& args, TweenState& t) {
  t.axes = 0;
  const char* names[] = {"x", "y", "z"};
  float* slots[] = {&t.to.x, &t.to.y, &t.to.z};
  for (int i = 0; i < 3; ++i) {
    if (!args.has(names[i])) continue;
    *slots[i] = args.number(names[i], 0);
    t.axes |= uint8_t(1 << i);
  }
}

// Reads a whole-vector argument ("position", "scale"): a vector, or an object's value.
bool readVector(const TweenArgs& args, const char* name, TweenState& t, bool objectScale) {
  const TweenValue* v = args.find(name);
  if (!v) return false;
  if (const Vec3* p = v->vector()) t.to = *p;
  else if (const Ref<GameObject>* o = v->object(); o && *o) {
    Transform& tr = (*o)->transform();
    t.to = objectScale ? tr.localScale() : t.channel == Channel::LocalPosition ? tr.localPosition() : tr.position();
  } else {
    return false;
  }
  t.axes = detail::kAxesAll;
  return true;
}

bool readPath(GameObject& go, const TweenArgs& args, TweenState& t) {
  const TweenValue* v = args.find("path");
  if (!v) return false;
  if (const auto* points = v->points()) t.path = *points;
  else if (const std::string* name = v->text()) {
    if (const auto* points = NamedPaths::current().find(*name)) t.path = *points;
    else logError("tween", "'" + go.name + "': no path named '" + *name + "'");
  }
  return true;
}

TweenHandle start(GameObject& go, TweenState t) {
  TweenSystem* s = TweenSystem::of(go);
  return s ? s->add(std::move(t)) : TweenHandle{};
}

TweenHandle rotation(GameObject& go, const TweenArgs& args, bool by) {
  TweenState t = common(go, args, TweenKind::Rotate);
  t.channel = args.flag("islocal", false) ? Channel::LocalRotation : Channel::WorldRotation;
  t.axes = detail::kAxisX;
  float z = args.number("z", 0);
  if (by) {
    t.relative = true;
    t.by = {z * 360, 0, 0};
  } else {
    t.to = {z, 0, 0};
  }
  return start(go, std::move(t));
}

}  // namespace

void Tween::preparePaths() { NamedPaths::current(); }

TweenHandle Tween::moveTo(GameObject& go, const TweenArgs& args) {
  TweenState t = common(go, args, TweenKind::Move);
  t.channel = args.flag("islocal", false) ? Channel::LocalPosition : Channel::WorldPosition;
  if (readPath(go, args, t)) {
    if (t.path.empty()) return {};
    return start(go, std::move(t));
  }
  readAxes(args, t);
  readVector(args, "position", t, false);
  return start(go, std::move(t));
}

TweenHandle Tween::scaleTo(GameObject& go, const TweenArgs& args) {
  TweenState t = common(go, args, TweenKind::Scale);
  t.channel = Channel::Scale;
  readAxes(args, t);
  readVector(args, "scale", t, true);
  return start(go, std::move(t));
}

TweenHandle Tween::rotateTo(GameObject& go, const TweenArgs& args) { return rotation(go, args, false); }

TweenHandle Tween::rotateBy(GameObject& go, const TweenArgs& args) { return rotation(go, args, true); }

TweenHandle Tween::punchScale(GameObject& go, const TweenArgs& args) {
  TweenState t = common(go, args, TweenKind::PunchScale);
  t.channel = Channel::Scale;
  t.punch = true;
  t.to = {args.number("x", 0), args.number("y", 0), args.number("z", 0)};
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

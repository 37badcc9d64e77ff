/*
 * Keeps a world's tweens in a table of reusable slots and advances the live ones each frame. add
 * fills a slot and returns its index and generation, and release empties it and raises the
 * generation, so older handles stop matching in get. step takes a tween through its delay, lets
 * begin read the start value, then turns elapsed time into a phase, a value and a write to the
 * object. slots_, free_, byObject_ and live_ describe the same set of tweens and change together,
 * in add and release alone.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

TOVENDALE_SYSTEM(TweenSystem);

namespace {

using detail::Channel;
using detail::TweenState;

// Single-number channels (rotation, opacity) travel in x, so the same Vec3 arithmetic serves all
// of them; write takes them from x again. Opacity reads as zero once the painted component is
// gone.
Vec3 read(const TweenState& t, GameObject& go) {
  Transform& tr = go.transform();
  switch (t.channel) {
    case Channel::WorldPosition: return tr.position();
    case Channel::LocalPosition: return tr.localPosition();
    case Channel::Scale: return tr.localScale();
    case Channel::WorldRotation: return {tr.rotation(), 0, 0};
    case Channel::LocalRotation: return {tr.localRotation(), 0, 0};
    case Channel::Opacity: {
      Component* c = t.painted.get();
      if (auto* g = dynamic_cast<Graphic*>(c)) return {g->color.a, 0, 0};
      if (auto* s = dynamic_cast<SpriteRenderer*>(c)) return {s->color.a, 0, 0};
      return {};
    }
  }
  return {};
}

// Takes only the axes in the mask from `value`. write passes the object's present value as
// `current`, so something else may drive the other axes while the tween runs.
Vec3 merge(Vec3 current, Vec3 value, uint8_t axes) {
  if (axes & detail::kAxisX) current.x = value.x;
  if (axes & detail::kAxisY) current.y = value.y;
  if (axes & detail::kAxisZ) current.z = value.z;
  return current;
}

void write(const TweenState& t, GameObject& go, Vec3 value) {
  Transform& tr = go.transform();
  switch (t.channel) {
    case Channel::WorldPosition: return tr.setPosition(merge(tr.position(), value, t.axes));
    case Channel::LocalPosition: return tr.setLocalPosition(merge(tr.localPosition(), value, t.axes));
    case Channel::Scale: return tr.setLocalScale(merge(tr.localScale(), value, t.axes));
    case Channel::WorldRotation: return tr.setRotation(value.x);
    case Channel::LocalRotation: return tr.setLocalRotation(value.x);
    case Channel::Opacity: {
      Component* c = t.painted.get();
      if (auto* g = dynamic_cast<Graphic*>(c)) g->color.a = value.x;
      else if (auto* s = dynamic_cast<SpriteRenderer*>(c)) s->color.a = value.x;
      return;
    }
  }
}

// Counts only the driven axes: from (0, 0, 0) to (3, 4, 9) with x and y in the mask is 5.
float distance(Vec3 a, Vec3 b, uint8_t axes) {
  Vec3 d = merge({}, b - a, axes);
  return d.length();
}

// Rises to the amount quickly, then swings back and forth around zero, settling at zero.
Vec3 punchOffset(Vec3 amount, float p) {
  if (p <= 0 || p >= 1) return {};
  // Three full swings under a linear fade: at p = 1/12 the sine is 1 and the offset is 11/12 of
  // the amount.
  float wave = std::sin(p * kPi * 6) * (1 - p);
  return amount * wave;
}

// Runs once, when the delay is over, so the start is where the object is then and not where it was
// when the tween was added. `from` has to be read first: the relative target, the axes that were
// not given and the curve's first point all come from it.
void begin(TweenState& t, GameObject& go) {
  t.begun = true;
  t.from = read(t, go);
  if (t.relative) t.to = t.from + t.by;
  t.to = merge(t.from, t.to, t.axes);
  if (!t.path.empty()) {
    std::vector<Vec3> points{t.from};
    points.insert(points.end(), t.path.begin(), t.path.end());
    t.curve = std::make_shared<detail::Spline>(std::move(points));
    // The last point becomes the target because valueAt takes the middle of a back-and-forth from
    // `from` and `to`, also for a curve.
    t.to = t.path.back();
  }
  // Speed replaces the given time: 10 units at 4 a second take 2.5 seconds. A path counts the
  // curve's length, not the straight line to its end.
  if (t.speed > 0) {
    float d = t.curve ? t.curve->length() : t.punch ? t.to.length() : distance(t.from, t.to, t.axes);
    t.seconds = d / t.speed;
  }
}

// `amplitude` below 1 narrows the motion: a back-and-forth about its middle, which is
// where a swinging or bobbing thing rests; any other motion from where it started.
Vec3 valueAt(const TweenState& t, float phase, float amplitude) {
  // For a punch `to` is the amount of the shake, not a target, and the ease is not applied.
  if (t.punch) return t.from + punchOffset(t.to * amplitude, phase);
  float e = applyEase(t.ease, phase);
  Vec3 full = t.curve ? t.curve->at(e) : t.from + (t.to - t.from) * e;
  if (amplitude == 1) return full;
  // At amplitude 0.5 a ping-pong from 0 to 10 rests at 5 and moves between 2.5 and 7.5, while a
  // plain loop moves from 0 to 5.
  Vec3 rest = t.loop == LoopType::PingPong ? (t.from + t.to) * 0.5f : t.from;
  return rest + (full - rest) * amplitude;
}

bool isRotation(const TweenState& t) {
  return t.channel == Channel::WorldRotation || t.channel == Channel::LocalRotation;
}

// A spin turns on and on: it has no swing to narrow, only a pace.
bool isSpin(const TweenState& t) { return isRotation(t) && t.loop == LoopType::Loop; }

// How much of the frame's time a calmed tween takes: half, and less for a turn that would
// still be faster than the limit.
double calmRate(const TweenState& t, float amplitude) {
  double rate = kCalmSpeed;
  if (!isRotation(t) || t.seconds <= 0) return rate;
  // Average turning speed once slowed. With a rate of 0.5, 360 degrees in 2 seconds at full
  // amplitude gives 90 a second; if the limit were 45, the rate would drop to 0.25.
  double degreesPerSecond = rate * amplitude * std::abs(t.to.x - t.from.x) / t.seconds;
  return degreesPerSecond > kCalmSpinDegreesPerSecond ? rate * kCalmSpinDegreesPerSecond / degreesPerSecond : rate;
}

// A function set on the tween wins over a method name. The returned call holds its own copies of
// target and method, because the slot may be released before it runs; the method is looked up only
// at that moment.
std::function<void()> completion(const TweenState& t) {
  if (t.onComplete) return t.onComplete;
  if (t.completeMethod.empty()) return {};
  Ref<GameObject> target = t.completeTarget ? t.completeTarget : t.target;
  std::string method = t.completeMethod;
  return [target, method] {
    GameObject* go = target.get();
    if (!go) return logError("tween", "onComplete '" + method + "': its target is gone");
    const MethodDesc* m = nullptr;
    Component* c = findMethodOwner(*go, "", method, &m);
    if (!c) return logError("tween", "onComplete: no method '" + method + "' on '" + go->path() + "'");
    if (m->arg != ArgKind::None)
      return logError("tween", "onComplete: method '" + method + "' on '" + go->path() + "' takes an argument");
    m->call(*c, Arg{});
  };
}

}  // namespace

TweenSystem* TweenSystem::of(const GameObject& go) {
  World* w = go.world();
  TweenSystem* s = w ? w->system<TweenSystem>() : nullptr;
  if (!s) logError("tween", "'" + go.name + "' is not in a world; no tween started");
  return s;
}

TweenHandle TweenSystem::add(TweenState state) {
  GameObject* go = state.target.get();
  if (!go) return {};
  // The key is stored in the state so that release can still find the object's list after the
  // target reference has gone empty.
  state.key = go->anchor().get();
  // Done before a slot is chosen, so the slot of the replaced tween can be taken again at once;
  // its generation has already moved on, so the old handle does not match the new tween.
  if (state.named) stopKind(*go, state.kind);
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = uint32_t(slots_.size());
    slots_.emplace_back();
  }
  // The slot's generation must outlive the assignment below, which would overwrite it with the one
  // in the incoming state.
  uint32_t generation = slots_[slot].generation;
  slots_[slot] = std::move(state);
  slots_[slot].generation = generation;
  slots_[slot].alive = true;
  byObject_[slots_[slot].key].push_back(slot);
  ++live_;
  return TweenHandle(slot, generation);
}

// The pointer goes into slots_, so it must not be kept across an add, which may move the storage.
TweenState* TweenSystem::get(TweenHandle h) {
  if (h.generation_ == 0 || h.slot_ >= slots_.size()) return nullptr;
  TweenState& t = slots_[h.slot_];
  return t.alive && t.generation == h.generation_ ? &t : nullptr;
}

void TweenSystem::stop(TweenHandle h) {
  if (get(h)) release(h.slot_);
}

void TweenSystem::release(uint32_t slot) {
  TweenState& t = slots_[slot];
  if (!t.alive) return;
  if (auto it = byObject_.find(t.key); it != byObject_.end()) {
    std::erase(it->second, slot);
    if (it->second.empty()) byObject_.erase(it);
  }
  // Generation 0 means no tween, so a counter that wraps round continues at 1.
  uint32_t next = t.generation + 1;
  t = TweenState{};
  t.generation = next == 0 ? 1 : next;
  free_.push_back(slot);
  --live_;
}

// Returns a copy, which lets stopAll and stopKind release tweens while walking it; release erases
// from the list in byObject_.
std::vector<TweenHandle> TweenSystem::tweensOf(const GameObject& go) const {
  std::vector<TweenHandle> out;
  auto it = byObject_.find(go.anchor().get());
  if (it == byObject_.end()) return out;
  for (uint32_t slot : it->second) out.push_back(TweenHandle(slot, slots_[slot].generation));
  return out;
}

void TweenSystem::stopAll(const GameObject& go) {
  for (TweenHandle h : tweensOf(go)) stop(h);
}

// Leaves tweens that are not named alone, even when they are of the same kind.
void TweenSystem::stopKind(const GameObject& go, TweenKind kind) {
  for (TweenHandle h : tweensOf(go))
    if (TweenState* t = get(h); t && t->named && t->kind == kind) stop(h);
}

bool TweenSystem::step(TweenState& t, float seconds, std::vector<std::function<void()>>& completions) {
  GameObject* go = t.target.get();
  if (!go || go->destroyRequested()) return false;
  // Paused or inactive tweens use up no time at all, not even their delay.
  if (t.paused || !go->activeInHierarchy()) return true;
  double dt = seconds;
  bool calmed = calm_ && t.ambient;
  float target = calmed && !isSpin(t) ? kCalmAmplitude : 1;
  if (!t.begun) {
    t.waited += dt;
    if (t.waited < t.delay) return true;
    // The part of the frame beyond the delay counts as motion: with a delay of 0.5, 0.48 waited
    // and a frame of 0.03, the tween starts 0.01 seconds in.
    dt = t.waited - t.delay;
    begin(t, *go);
    // Starts at the amplitude in force; only a later change of calm is eased in.
    t.amplitude = target;
  }
  t.amplitude = calmAmplitudeTowards(t.amplitude, target, seconds);
  const float amplitude = t.amplitude;
  double previous = t.elapsed;
  t.elapsed += calmed ? dt * calmRate(t, amplitude) : dt;
  double d = std::max(0.0f, t.seconds);
  // The small tolerance keeps rounding in the summed frame times from costing an extra frame.
  if (t.elapsed >= d - 1e-6 && t.loop == LoopType::None) {
    write(t, *go, t.punch ? t.from : valueAt(t, 1, amplitude));
    if (auto done = completion(t)) completions.push_back(std::move(done));
    return false;
  }
  if (d <= 0) {
    // A looping tween of no length would spin forever within one frame.
    write(t, *go, valueAt(t, 1, amplitude));
    return true;
  }
  double period = t.loop == LoopType::PingPong ? 2 * d : d;
  double before = std::floor(previous / period + 1e-9);
  double cycles = std::floor(t.elapsed / period + 1e-9);
  // The tolerance above can count a cycle a hair early, which would make this negative.
  double inCycle = std::max(0.0, t.elapsed - cycles * period);
  // The second half of a ping-pong runs back: with d = 2, 7 seconds elapsed is 3 into the second
  // cycle, so the phase is 2 - 1.5 = 0.5.
  float phase = float(inCycle <= d ? inCycle / d : 2 - inCycle / d);
  write(t, *go, valueAt(t, phase, amplitude));
  // A long frame that passes several cycles queues one completion, not one for each.
  if (cycles > before)
    if (auto done = completion(t)) completions.push_back(std::move(done));
  return true;
}

void TweenSystem::animate(float seconds) {
  std::vector<std::function<void()>> completions;
  // Releasing inside the loop is fine: it resets the slot in place and slots_ never shrinks.
  for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
    TweenState& t = slots_[slot];
    if (t.alive && !step(t, seconds, completions)) release(slot);
  }
  // After the loop: a completion may start new tweens, which would move the storage.
  for (auto& done : completions) {
    // A completion that throws is logged, and those after it still run.
    try {
      done();
    } catch (const std::exception& e) {
      logError("tween", std::string("onComplete failed: ") + e.what());
    }
  }
}

}  // namespace engine

/*
 * Plays an animation clip on an object and its children. play finds the target of each track once;
 * each advance then moves elapsed_ on, poses the targets at the matching clip time and calls the
 * methods of the events just passed. elapsed_ runs on over all passes of a looping clip, and
 * localTime folds it back into the clip's length. The pose is written before the events fire, so
 * their methods see the new one, and such a method may start another clip on this same player.
 */
#include "engine/anim/detail/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/CalmMotion.h"
#include "engine/core/Log.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine::detail {
namespace {

// Events at time 0 belong to the first frame, so the pass starts just before it.
constexpr double kBeforeStart = -1e-9;

// Needs keys sorted by time. A key exactly at `t` counts as before it: with keys at 0, 1 and 2 and
// t = 1, the result is the key at 1 and `next` the one at 2.
const ClipKey* keyBefore(const ClipTrack& tr, float t, const ClipKey** next) {
  auto it = std::upper_bound(tr.keys.begin(), tr.keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; });
  *next = it == tr.keys.end() ? nullptr : &*it;
  return it == tr.keys.begin() ? nullptr : &*(it - 1);
}

// Holds the first value before the first key and the last one after the last key. The track needs
// at least one key, or there is neither a previous nor a next one to read.
Vec3 numberAt(const ClipTrack& tr, float t) {
  const ClipKey* next = nullptr;
  const ClipKey* prev = keyBefore(tr, t, &next);
  if (!prev) return next->value;
  if (!next || next->time <= prev->time) return prev->value;
  // Keys of 10 at 1 second and 20 at 3 seconds give u = 0.25 and a value of 12.5 at 1.5 seconds.
  float u = (t - prev->time) / (next->time - prev->time);
  return prev->value + (next->value - prev->value) * u;
}

// For values that cannot be blended, such as sprite names and flags: each holds until the next
// key.
const ClipKey& stepAt(const ClipTrack& tr, float t) {
  const ClipKey* next = nullptr;
  const ClipKey* prev = keyBefore(tr, t, &next);
  return prev ? *prev : *next;
}

// A track of two dimensions leaves the object's z as it is.
Vec3 withDims(Vec3 current, Vec3 v, int dims) { return {v.x, v.y, dims >= 3 ? v.z : current.z}; }

void setOpacity(GameObject& go, float a) {
  if (auto* g = go.getComponent<Graphic>()) g->color.a = a;
  else if (auto* s = go.getComponent<SpriteRenderer>()) s->color.a = a;
}

void setSprite(GameObject& go, const std::string& name) {
  if (auto* i = go.getComponent<Image>()) i->sprite.name = name;
  else if (auto* s = go.getComponent<SpriteRenderer>()) s->sprite.name = name;
}

// The track's value, narrowed towards its rest when calmed.
Vec3 narrowedAt(const ClipTrack& tr, float t, float amplitude) {
  // A track without a rest value keeps its full motion. With a rest of 1, a value of 1.4 at
  // amplitude 0.5 becomes 1.2.
  Vec3 v = numberAt(tr, t);
  return amplitude == 1 || !tr.calmRest ? v : *tr.calmRest + (v - *tr.calmRest) * amplitude;
}

void apply(const ClipTrack& tr, GameObject& go, float t, float amplitude) {
  Transform& x = go.transform();
  if (tr.property == ClipProperty::Sprite) return setSprite(go, stepAt(tr, t).text);
  if (tr.property == ClipProperty::Active) {
    bool on = stepAt(tr, t).flag;
    // Sampling repeats every frame, so setActive is called only when the state really changes.
    if (go.activeSelf() != on) go.setActive(on);
    return;
  }
  const Vec3 n = narrowedAt(tr, t, amplitude);
  switch (tr.property) {
    case ClipProperty::Position: return x.setLocalPosition(withDims(x.localPosition(), n, tr.dims));
    case ClipProperty::PositionX: return x.setLocalPosition({n.x, x.localPosition().y, x.localPosition().z});
    // Tracks of one number carry it in x, whichever axis they drive.
    case ClipProperty::PositionY: return x.setLocalPosition({x.localPosition().x, n.x, x.localPosition().z});
    case ClipProperty::Scale: return x.setLocalScale(withDims(x.localScale(), n, tr.dims));
    case ClipProperty::ScaleX: return x.setLocalScale({n.x, x.localScale().y, x.localScale().z});
    case ClipProperty::ScaleY: return x.setLocalScale({x.localScale().x, n.x, x.localScale().z});
    case ClipProperty::Rotation: return x.setLocalRotation(n.x);
    case ClipProperty::Opacity: return setOpacity(go, n.x);
    case ClipProperty::Sprite:
    case ClipProperty::Active: return;
  }
}

}  // namespace

void ClipPlayer::play(std::shared_ptr<const AnimationClip> clip, GameObject& root, float speed) {
  clip_ = std::move(clip);
  root_ = Ref<GameObject>(&root);
  targets_.clear();
  elapsed_ = 0;
  speed_ = speed;
  playing_ = clip_ != nullptr;
  fresh_ = true;
  // Lets fireEvents notice that one of its events has started a clip here.
  ++plays_;
  if (!clip_) return;
  for (const ClipTrack& tr : clip_->tracks) {
    Transform* t = tr.path.empty() ? &root.transform() : root.transform().find(tr.path);
    if (!t) logError("anim", "clip '" + clip_->name + "': no child '" + tr.path + "' under '" + root.path() + "'");
    // A missing child still gets an empty entry, because sample pairs targets and tracks by index.
    targets_.push_back(t ? Ref<GameObject>(&t->gameObject()) : Ref<GameObject>());
  }
}

double ClipPlayer::calmPace() const {
  double turn = kCalmSpeed * clip_->calmedTurnSpeed * std::abs(speed_);
  // Over the limit, the pace shrinks until the turn just meets it. If kCalmSpeed were 0.5 and the
  // limit 90, a turn speed of 400 at speed 1 would give 200, so a pace of 0.225, and 400 * 0.225 =
  // 90.
  return turn > kCalmSpinDegreesPerSecond ? kCalmSpeed * kCalmSpinDegreesPerSecond / turn : kCalmSpeed;
}

// Passes played, with fractions: 5 seconds of a 2 second clip are 2.5. Without a length to divide
// by, it is 0 while playing and 1 otherwise.
double ClipPlayer::passes() const {
  if (!clip_ || clip_->length <= 0) return playing_ ? 0 : 1;
  return elapsed_ / clip_->length;
}

float ClipPlayer::localTime(double e) const {
  double length = clip_->length;
  if (length <= 0) return 0;
  switch (clip_->wrap) {
    case WrapMode::Once: return float(std::min(e, length));
    case WrapMode::Loop: return float(std::fmod(e, length));
    case WrapMode::PingPong: {
      // Out and back is one period: with a length of 2, 3 seconds gives 4 - 3 = 1 on the way back
      // and 5 seconds gives 1 on the way out.
      double p = std::fmod(e, 2 * length);
      return float(p <= length ? p : 2 * length - p);
    }
  }
  return 0;
}

void ClipPlayer::advance(float seconds, bool calm) {
  if (!playing_ || !clip_ || !root_) return;
  double before = fresh_ ? kBeforeStart : elapsed_;
  fresh_ = false;
  bool calmed = calm && clip_->ambient;
  float target = calmed ? kCalmAmplitude : 1;
  // The first frame takes the target amplitude at once; later changes are eased in.
  amplitude_ = before < 0 ? target : calmAmplitudeTowards(amplitude_, target, seconds);
  elapsed_ += double(seconds) * speed_ * (calmed ? calmPace() : 1);
  // A clip without length has nothing to repeat, so it ends like a single pass whatever its wrap
  // mode.
  bool once = clip_->wrap == WrapMode::Once || clip_->length <= 0;
  if (once && elapsed_ >= clip_->length) {
    elapsed_ = clip_->length;
    // Cleared before the events fire, so that a clip started by one of them stays playing.
    playing_ = false;
  }
  sample(localTime(elapsed_), amplitude_);
  fireEvents(before, elapsed_);
}

void ClipPlayer::sample(float t, float amplitude) {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (GameObject* go = targets_[i].get()) apply(clip_->tracks[i], *go, t, amplitude);
}

// Fires events after `from` up to and including `to`. As the next frame starts from this `to`, an
// event on the border fires once.
void ClipPlayer::fireEvents(double from, double to) {
  if (clip_->events.empty() || to <= from) return;
  // Held: an event may play another clip on this player.
  std::shared_ptr<const AnimationClip> clip = clip_;
  uint64_t play = plays_;
  double length = clip->length;
  std::vector<std::pair<double, const ClipEvent*>> due;
  if (length <= 0 || clip->wrap == WrapMode::Once) {
    for (const ClipEvent& e : clip->events)
      if (e.time > from && e.time <= to) due.emplace_back(e.time, &e);
  } else {
    // The lower bound of 0 is for the first frame, whose start just below zero would otherwise
    // floor to pass -1.
    long first = long(std::floor(std::max(0.0, from) / length)), last = long(std::floor(to / length));
    for (long pass = first; pass <= last; ++pass) {
      bool backwards = clip->wrap == WrapMode::PingPong && pass % 2 == 1;
      for (const ClipEvent& e : clip->events) {
        // The turning point was the end of the pass before; it fires once, not twice.
        if (pass > 0 && clip->wrap == WrapMode::PingPong && e.time == (backwards ? length : 0.0)) continue;
        // Event time on the running clock: with a length of 2, an event at 0.5 falls at 2 + 2 -
        // 0.5 = 3.5 in the backward pass 1.
        double at = pass * length + (backwards ? length - e.time : e.time);
        if (at > from && at <= to) due.emplace_back(at, &e);
      }
    }
  }
  // Backward passes collect their events in reverse, so they need sorting; a stable sort keeps
  // events of the same moment in the clip's order.
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [at, e] : due) {
    // A clip restarted by one of its own events ends this frame's events.
    if (plays_ != play || !root_) return;
    fire(*e);
  }
}

void ClipPlayer::fire(const ClipEvent& e) {
  GameObject* go = root_.get();
  const MethodDesc* m = nullptr;
  Component* c = findMethodOwner(*go, e.component, e.method, &m);
  // Built before the call, because the method may replace clip_ and the message must still name
  // the clip that fired.
  std::string where = "clip '" + clip_->name + "' event '" + e.method + "' on '" + go->path() + "'";
  if (!c) return logError("anim", where + ": no such method");
  Arg arg;
  if (!readArg(e.arg, m->arg, arg)) return logError("anim", where + ": the argument does not fit the method");
  // For a method that takes an object, the text is a path to a child of the root. If there is
  // none, the method is still called, with an empty reference.
  if (m->arg == ArgKind::Object && e.arg.is_string()) {
    Transform* t = go->transform().find(e.arg.get<std::string>());
    arg.o = Ref<GameObject>(t ? &t->gameObject() : nullptr);
  }
  // An exception is logged here, so the frame's remaining events still get their turn.
  try {
    m->call(*c, arg);
  } catch (const std::exception& ex) {
    logError("anim", where + ": " + ex.what());
  }
}

}  // namespace engine::detail

/*
 * Turns the JSON form of an animation clip into sorted tracks and events, and derives from them
 * what playback needs. Each track or event is validated on its own, so a bad one is reported and
 * dropped while the rest of the clip survives. Once a track is read, its calm rest value is worked
 * out from the wrap mode, and its turn speed from that rest value. The clip's length and its
 * ambient flag come last, as defaults that the content may override.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/CalmMotion.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

struct PropertyName {
  const char* name;
  ClipProperty property;
};

constexpr PropertyName kProperties[] = {
    {"position", ClipProperty::Position},    {"position.x", ClipProperty::PositionX},
    {"position.y", ClipProperty::PositionY}, {"scale", ClipProperty::Scale},
    {"scale.x", ClipProperty::ScaleX},       {"scale.y", ClipProperty::ScaleY},
    {"rotation", ClipProperty::Rotation},    {"opacity", ClipProperty::Opacity},
    {"sprite", ClipProperty::Sprite},        {"active", ClipProperty::Active},
};

// A clip is a few seconds of a few keys; these bounds keep a damaged one from taking the
// memory or the frame time (times beyond them are mistakes, not animations).
constexpr float kMaxClipSeconds = 3600;
// Applied to the keys of one track, and separately to the number of tracks and of events in a
// clip.
constexpr size_t kMaxClipKeys = 10000;

// Written as two comparisons that must both hold, so NaN is refused as well.
bool isClipTime(float t) { return t >= 0 && t <= kMaxClipSeconds; }

constexpr const char* kTimeProblem = "times are seconds from 0 to 3600";

bool isVector(ClipProperty p) { return p == ClipProperty::Position || p == ClipProperty::Scale; }

// Reads one [time, value] key; an empty string when it fits, else what is wrong.
std::string readKey(const Json& k, ClipTrack& track, ClipKey& out) {
  // The track is passed as non-const because a vector key can raise its dims; its property must
  // already be set, as it decides which kind of value is accepted.
  if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return "a key must be [seconds, value]";
  out.time = detail::floatOf(k[0]);
  if (!isClipTime(out.time)) return std::string("key ") + kTimeProblem;
  const Json& v = k[1];
  if (track.property == ClipProperty::Sprite) {
    if (!v.is_string() && !v.is_null()) return "sprite keys take a sprite name";
    // A null sprite key is kept as an empty name.
    out.text = v.is_string() ? v.get<std::string>() : "";
    return {};
  }
  if (track.property == ClipProperty::Active) {
    if (!v.is_boolean()) return "active keys take true or false";
    out.flag = v.get<bool>();
    return {};
  }
  if (!isVector(track.property)) {
    if (!v.is_number()) return "keys of this property take a number";
    out.value.x = detail::floatOf(v);
    if (!detail::withinMagnitude(&out.value.x, 1)) return "key values lie within ±1e+06";
    return {};
  }
  float a[3] = {0, 0, 0};
  if (!detail::readVector(v, a, 2, 3)) return "vector keys take [x, y] or [x, y, z]";
  if (!detail::withinMagnitude(a, 3)) return "key values lie within ±1e+06";
  out.value = {a[0], a[1], a[2]};
  // One three-number key makes the whole track three-dimensional: keys [0, [1, 2]] and [1, [3, 4,
  // 5]] give dims 3, and the first key keeps z at 0.
  track.dims = std::max(track.dims, int(v.size()));
  return {};
}

bool readTrack(const Json& j, ClipTrack& track, std::string& why) {
  if (!j.is_object() || !j.contains("property") || !j["property"].is_string()) {
    why = "a track needs a \"property\"";
    return false;
  }
  std::string name = j["property"].get<std::string>();
  auto it = std::find_if(std::begin(kProperties), std::end(kProperties), [&](auto& p) { return name == p.name; });
  if (it == std::end(kProperties)) {
    why = "unknown property '" + name + "'";
    return false;
  }
  track.property = it->property;
  track.dims = isVector(track.property) ? 2 : 1;
  if (j.contains("path")) {
    // The comma operator sets the message and then returns false; the same form is used for the
    // other short failures.
    if (!j["path"].is_string()) return why = "\"path\" must be a child path", false;
    track.path = j["path"].get<std::string>();
  }
  const Json& keys = j.value("keys", Json::array());
  if (!keys.is_array() || keys.empty()) return why = "track '" + name + "' has no keys", false;
  if (keys.size() > kMaxClipKeys)
    return why = "track '" + name + "' has " + std::to_string(keys.size()) + " keys, more than " +
                 std::to_string(kMaxClipKeys),
           false;
  for (const Json& k : keys) {
    ClipKey key;
    // One bad key rejects the whole track, not just that key.
    if (why = readKey(k, track, key); !why.empty()) return false;
    track.keys.push_back(std::move(key));
  }
  // Later code relies on this order: back() is the last time, and neighbouring keys give the turn
  // speed. Being stable, the sort leaves keys with equal times as they were written, so a jump
  // such as [0.5, 0], [0.5, 1] keeps its direction.
  std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

bool isNumber(ClipProperty p) { return p != ClipProperty::Sprite && p != ClipProperty::Active; }

// For a ping-pong track the rest is the midpoint of the lowest and highest values, taken per
// component: keys 0, 10 and 4 give 5. A loop has one only when its first and last values are
// equal, so a rotation from 0 to 360 has none and counts as a spin. Sprite and active tracks have
// no number to narrow.
std::optional<Vec3> calmRestOf(const ClipTrack& track, WrapMode wrap) {
  if (!isNumber(track.property) || track.keys.empty()) return std::nullopt;
  if (wrap == WrapMode::PingPong) {
    Vec3 low = track.keys.front().value, high = low;
    for (const ClipKey& k : track.keys) {
      low = {std::min(low.x, k.value.x), std::min(low.y, k.value.y), std::min(low.z, k.value.z)};
      high = {std::max(high.x, k.value.x), std::max(high.y, k.value.y), std::max(high.z, k.value.z)};
    }
    return (low + high) * 0.5f;
  }
  if (wrap == WrapMode::Loop && track.keys.front().value == track.keys.back().value) return track.keys.front().value;
  return std::nullopt;
}

// Takes the steepest step between neighbouring keys, whichever way it turns: [0, 0] to [0.5, -80]
// is 160 degrees a second. A track with a rest value swings less when calmed, so its speed is
// scaled by the same amplitude.
float calmedTurnSpeedOf(const ClipTrack& track) {
  if (track.property != ClipProperty::Rotation) return 0;
  float fastest = 0;
  for (size_t i = 1; i < track.keys.size(); ++i) {
    float seconds = track.keys[i].time - track.keys[i - 1].time;
    // Two keys at the same time are a jump with no speed, and the test also avoids dividing by
    // zero.
    if (seconds > 0) fastest = std::max(fastest, std::abs(track.keys[i].value.x - track.keys[i - 1].value.x) / seconds);
  }
  return track.calmRest ? fastest * kCalmAmplitude : fastest;
}

bool readEvent(const Json& j, ClipEvent& e, std::string& why) {
  if (!j.is_object() || !j.contains("time") || !j["time"].is_number() || !j.contains("method") ||
      !j["method"].is_string()) {
    why = "an event needs \"time\" (seconds) and \"method\"";
    return false;
  }
  e.time = detail::floatOf(j["time"]);
  std::string full = j["method"].get<std::string>();
  size_t dot = full.find('.');
  // Only the first dot splits the name: "SoundManager.PlayObjectsSounds" gives component
  // "SoundManager" and method "PlayObjectsSounds", while a name without a dot leaves the component
  // empty.
  e.component = dot == std::string::npos ? "" : full.substr(0, dot);
  e.method = dot == std::string::npos ? full : full.substr(dot + 1);
  e.arg = j.value("arg", Json());
  if (!isClipTime(e.time)) return why = std::string("event ") + kTimeProblem, false;
  return true;
}

}  // namespace

// Returns null only for a non-object or for too many tracks or events; other reported problems
// still yield a clip, possibly with fewer tracks. A "wrap" that is not a string makes the JSON
// library throw, which AnimationLibrary::addJson catches for that entry.
std::shared_ptr<AnimationClip> AnimationClip::fromJson(const std::string& name, const Json& j,
                                                       std::vector<std::string>& errors) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  auto fail = [&](const std::string& why) { errors.push_back("clip '" + name + "': " + why); };
  if (!j.is_object()) return fail("expected an object"), nullptr;
  std::string wrap = j.value("wrap", std::string("once"));
  if (wrap == "loop") clip->wrap = WrapMode::Loop;
  else if (wrap == "pingPong") clip->wrap = WrapMode::PingPong;
  else if (wrap != "once") fail("unknown wrap '" + wrap + "' (once, loop, pingPong); playing once");
  const Json tracks = j.value("tracks", Json::array()), events = j.value("events", Json::array());
  if (tracks.size() > kMaxClipKeys || events.size() > kMaxClipKeys)
    return fail("more than " + std::to_string(kMaxClipKeys) + " tracks or events"), nullptr;
  float last = 0;
  for (const Json& t : tracks) {
    ClipTrack track;
    std::string why;
    if (!readTrack(t, track, why)) {
      fail(why);
      continue;
    }
    last = std::max(last, track.keys.back().time);
    // Must come before calmedTurnSpeedOf, which reads calmRest to choose whether to scale.
    track.calmRest = calmRestOf(track, clip->wrap);
    clip->calmedTurnSpeed = std::max(clip->calmedTurnSpeed, calmedTurnSpeedOf(track));
    clip->tracks.push_back(std::move(track));
  }
  for (const Json& ev : events) {
    ClipEvent e;
    std::string why;
    if (!readEvent(ev, e, why)) {
      fail(why);
      continue;
    }
    last = std::max(last, e.time);
    clip->events.push_back(std::move(e));
  }
  std::stable_sort(clip->events.begin(), clip->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  // The latest key or event that was accepted; dropped tracks and events do not count. A last key
  // at 0.8 and an event at 1.0 give a length of 1.
  clip->length = last;
  // A repeating clip with events is left out by default, but "ambient" in the content overrides
  // this either way.
  clip->ambient = clip->wrap != WrapMode::Once && clip->events.empty();
  if (j.contains("ambient")) {
    if (j["ambient"].is_boolean()) clip->ambient = j["ambient"].get<bool>();
    else fail("\"ambient\" must be true or false");
  }
  // The given length may be shorter or longer than the last key; an invalid one is reported and
  // the derived length stays.
  if (j.contains("length")) {
    if (!j["length"].is_number() || !isClipTime(detail::floatOf(j["length"])))
      fail(std::string("\"length\": ") + kTimeProblem);
    else clip->length = detail::floatOf(j["length"]);
  }
  return clip;
}

}  // namespace engine

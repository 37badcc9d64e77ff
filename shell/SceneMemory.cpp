#include "shell/SceneMemory.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/core/ContentFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "shell/SceneRole.h"
#include "shell/SceneSnapshot.h"

namespace {

constexpr const char* kSettingKey = "RememberWhereLeft";
// After a let-go the thing falls and settles for a moment before it is stored.
constexpr int kSettleFrames = 45;
// And the scene is stored now and then while it plays, for what moves by itself.
constexpr double kStoreEverySeconds = 5;
// A child who keeps carrying lets go every second or so: a let-go's store waits until this
// long after the last one (a snapshot costs about a millisecond and a half), so a game killed
// mid-play loses at most these seconds of it.
constexpr double kLeastSecondsBetweenLetGoStores = 3;

struct Fingerprint {
  uint64_t value = 1469598103934665603ull;
  template <class T>
  void add(const T& v) {
    static_assert(!std::is_pointer_v<T>, "an object's identity goes through addIdentity");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof v; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  // Which object, not what it holds: its address.
  void addIdentity(const void* object) { add(reinterpret_cast<std::uintptr_t>(object)); }
};

}  // namespace

// The parents' choice once they made one; until then the setting (on as shipped; --set
// rememberWhereLeft=false starts a game that forgets).
bool SceneMemory::isOn() {
  const int chosen = engine::prefs().getInt(kSettingKey, -1);
  if (chosen == 0 || chosen == 1) return chosen == 1;
  return engine::settings().flag("rememberWhereLeft", true);
}

void SceneMemory::setOn(bool on) { engine::prefs().setInt(kSettingKey, on ? 1 : 0); }

std::string SceneMemory::keyOf(const std::string& scene) { return "SceneMemory." + scene; }

void SceneMemory::tidyUp(const std::string& scene) { engine::prefs().deleteKey(keyOf(scene)); }

bool SceneMemory::isPlayScene() const {
  const engine::World& w = world();
  return SceneRole::isPlaceName(w.sceneName());
}

bool SceneMemory::remembers() const { return isPlayScene() && isOn(); }

void SceneMemory::input() {
  engine::World& w = world();
  if (restoredScene_ != w.sceneName()) {
    restoredScene_ = w.sceneName();
    nextStoreSeconds_ = w.time().time + kStoreEverySeconds;
    if (!isPlayScene()) return;
    // The scene as new, also while the setting is off (a parent may turn it on mid-play):
    // what is stored later is only what the child changed from it.
    baseline_ = takeSnapshot(w);
    if (!isOn()) return;
    std::string text = engine::prefs().getString(keyOf(w.sceneName()));
    if (text.empty()) return;
    std::string error;
    auto snapshot = engine::parseContentJson(text, keyOf(w.sceneName()), error);
    if (!snapshot) return engine::logError("memory", error + "; the scene starts as new");
    restore(*snapshot);
    return;
  }
  if (engine::input().primaryReleasedThisFrame()) storeInFrames_ = kSettleFrames;
}

void SceneMemory::frameEnd() {
  if (storeInFrames_ > 0 && --storeInFrames_ == 0) {
    if (world().time().time < lastStoreSeconds_ + kLeastSecondsBetweenLetGoStores) storeInFrames_ = 1;
    else store();
  }
  if (world().time().time >= nextStoreSeconds_) {
    nextStoreSeconds_ = world().time().time + kStoreEverySeconds;
    storeIfChanged();
  }
}

// A snapshot of the whole scene is costly (thousands of allocations): while no thing with a
// body falls, slides, settles or is put elsewhere, there is nothing new to store. What only
// decorations do unasked (a twinkle, a flying star, a blink, a glow that comes and goes) is
// the scene's own motion, not the child's doing; what the child changes is stored after
// each let-go and as the scene unloads.
void SceneMemory::storeIfChanged() {
  if (poseFingerprint() != storedFingerprint_) store();
}

// Where the scene's bodies are, hang and whether they show. The same numbers give the same
// value, without allocating.
uint64_t SceneMemory::poseFingerprint() const {
  Fingerprint f;
  for (engine::GameObject* go : world().objects()) {
    engine::Transform& t = go->transform();
    if (go->origin.empty() || go->destroyRequested() || t.root()->gameObject().persistent()) continue;
    if (!go->getComponent<engine::PhysicsBody>()) continue;
    f.addIdentity(go);
    f.addIdentity(t.parent());
    f.add(t.siblingIndex());
    f.add(go->activeSelf());
    // In hundredths: a thing riding a bobbing boat drifts by rounding alone.
    const engine::Vec3 p = t.localPosition(), s = t.localScale();
    for (float v : {p.x, p.y, p.z, t.localRotation(), s.x, s.y, s.z}) f.add(std::lround(v * 100.0));
  }
  return f.value;
}

void SceneMemory::sceneUnloading() {
  if (forgetAtUnload_) tidyUp(world().sceneName());
  else store();
  forgetAtUnload_ = false;
  storeInFrames_ = -1;
  restoredScene_.clear();  // a scene loaded again (a restart button) comes back as left too
  baseline_ = engine::Json();
}

// Whatever a stored snapshot holds, the child's frame goes on: a restore that fails keeps what
// it put back so far, and the next store replaces the snapshot with the scene as it is.
void SceneMemory::restore(const engine::Json& snapshot) {
  try {
    restoreSnapshot(world(), snapshot);
  } catch (const std::exception& e) {
    engine::logError("memory", "scene '" + world().sceneName() + "' could not be put back as left: " + e.what());
  }
}

void SceneMemory::store() {
  storeInFrames_ = -1;
  if (!remembers()) return;
  lastStoreSeconds_ = world().time().time;
  storedFingerprint_ = poseFingerprint();
  try {
    std::string text = changesSince(baseline_, takeSnapshot(world())).dump();
    const std::string key = keyOf(world().sceneName());
    if (engine::prefs().getString(key) != text) engine::prefs().setString(key, text);
  } catch (const std::exception& e) {
    engine::logError("memory", "scene '" + world().sceneName() + "' could not be stored: " + e.what());
  }
}

TOVENDALE_SYSTEM(SceneMemory);

// SceneMemory — unless a parent has turned it off, each play scene stays as the child left it:
// across scene changes and restarts, its characters and things come back where they were,
// with their poses, clothes and what they hold. Stored in the preference store (a committed
// write each time), so a killed game loses at most the last change.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/System.h"

class SceneMemory : public engine::System {
 public:
  // The parents' setting (preference key "RememberWhereLeft": 1 on, 0 off); while they have
  // not chosen, the setting "rememberWhereLeft" (on as shipped).
  static bool isOn();
  static void setOn(bool on);
  // Forgets how the child left `scene`, so it is new at the next visit.
  static void tidyUp(const std::string& scene);
  // The preference key of a scene's snapshot.
  static std::string keyOf(const std::string& scene);

  // The current scene is forgotten as it unloads rather than stored (a start-again button).
  void forgetAtUnload() { forgetAtUnload_ = true; }

  int order() const override { return 1000; }
  // Puts a newly loaded scene back as it was left; stores it again after each let-go.
  void input() override;
  void frameEnd() override;
  void sceneUnloading() override;

 private:
  bool isPlayScene() const;
  bool remembers() const;
  void store();
  void storeIfChanged();
  uint64_t poseFingerprint() const;
  void restore(const engine::Json& snapshot);

  std::string restoredScene_;
  engine::Json baseline_;           // the scene as it was loaded, before it was put back
  int storeInFrames_ = -1;          // frames left until the next store; -1: none due
  double nextStoreSeconds_ = 0;     // game time of the next store while playing
  double lastStoreSeconds_ = -1e9;  // game time of the last store
  uint64_t storedFingerprint_ = 0;  // poseFingerprint() at the last store
  bool forgetAtUnload_ = false;
};

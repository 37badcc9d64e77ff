// GameData (content name "Mubo_GameData") — the achievement store: each achievement's progress, its reached flag and
// its claimed flag in the preference store, so they outlive the run. It decides nothing;
// the achievement updater and the panel read and write through it.
//
// Stored values: progress as a float under the achievement's key ("fish"); reached as an
// integer flag under the key + "unlock" ("fishunlock"); claimed under "is" + the name
// ("isFisher"). A flag reads true only when it holds exactly 1.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class GameData : public engine::Behaviour {
 public:
  // The live store; the first one created keeps it, later copies stay idle.
  // The one in the current world (the first made), or null.
  static engine::Ref<GameData> current();

  // The progress stored under `name`, 0 when absent.
  float getAchievementProgressData(const std::string& name) const;
  void setAchievementProgressData(const std::string& name, float prograss);
  // The flag stored under the full key `name` ("is" + an achievement's name).
  bool getAchievementClaim(const std::string& name) const;
  void setAchievementClaim(const std::string& name, bool value);
  // The reached flag of the achievement key `name` (stored under name + "unlock").
  bool getAchievementIsUnlock(const std::string& name) const;
  void setAchievementIsUnlock(const std::string& name, bool value);

  void awake() override;
  static void reflect(engine::TypeInfo<GameData>& t);
};

/*
 * Keeps achievement progress and flags in the preference store, under keys built from the name
 * passed in, and survives scene loads.
 */
#include "rewards/GameData.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

engine::Ref<GameData> GameData::current() { return engine::world().findObjectOfType<GameData>(true); }

namespace {

// A missing entry reads as false, and so does any stored number other than 1.
bool readFlag(const std::string& key) { return engine::prefs().getInt(key, 0) == 1; }
void writeFlag(const std::string& key, bool value) { engine::prefs().setInt(key, value ? 1 : 0); }

}  // namespace

void GameData::awake() { engine::world().dontDestroyOnLoad(gameObject()); }

float GameData::getAchievementProgressData(const std::string& name) const {
  return engine::prefs().getFloat(name, 0.0f);
}

void GameData::setAchievementProgressData(const std::string& name, float prograss) {
  engine::prefs().setFloat(name, prograss);
}

// The name is used as it comes, so the caller supplies the prefix, as the panel does with "is". A
// bare achievement key would land on the entry that holds its progress.
bool GameData::getAchievementClaim(const std::string& name) const { return readFlag(name); }

void GameData::setAchievementClaim(const std::string& name, bool value) { writeFlag(name, value); }

bool GameData::getAchievementIsUnlock(const std::string& name) const { return readFlag(name + "unlock"); }

void GameData::setAchievementIsUnlock(const std::string& name, bool value) { writeFlag(name + "unlock", value); }

void GameData::reflect(engine::TypeInfo<GameData>&) {}

TOVENDALE_COMPONENT_NAMED(GameData, "Mubo_GameData");

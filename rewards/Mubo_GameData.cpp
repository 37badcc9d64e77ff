/*
 * Translates achievement progress and flags into entries of the preference store. No value is
 * cached in the object, so each read goes to the store and sees the latest write.
 */
#include "rewards/Mubo_GameData.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

engine::Ref<Mubo_GameData> Mubo_GameData::current() { return engine::world().findObjectOfType<Mubo_GameData>(true); }

namespace {

// An absent key reads as 0 and so as false, as does a stored value such as 2.
bool readFlag(const std::string& key) { return engine::prefs().getInt(key, 0) == 1; }
void writeFlag(const std::string& key, bool value) { engine::prefs().setInt(key, value ? 1 : 0); }

}  // namespace

void Mubo_GameData::awake() {
  // Keeps the object through scene loads, so current() can still find it in later scenes.
  engine::world().dontDestroyOnLoad(gameObject());
}

float Mubo_GameData::GetAchievementProgressData(const std::string& name) const {
  return engine::prefs().getFloat(name, 0.0f);
}

void Mubo_GameData::SetAchievementProgressData(const std::string& name, float prograss) {
  engine::prefs().setFloat(name, prograss);
}

// The name is the whole key here, with no suffix added, so it must differ from the key that holds
// the progress.
bool Mubo_GameData::GetAchievemenClaim(const std::string& name) const { return readFlag(name); }

void Mubo_GameData::SetAchievemenClaim(const std::string& name, bool value) { writeFlag(name, value); }

bool Mubo_GameData::GetAchievemenIsUnlock(const std::string& name) const { return readFlag(name + "unlock"); }

void Mubo_GameData::SetAchievemenIsUnlock(const std::string& name, bool value) { writeFlag(name + "unlock", value); }

void Mubo_GameData::reflect(engine::TypeInfo<Mubo_GameData>&) {}

TOVENDALE_COMPONENT(Mubo_GameData);

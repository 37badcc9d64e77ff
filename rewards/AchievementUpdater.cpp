/*
 * Stores added progress and decides which banner announces it. A scene event enters through
 * addProgress, and record saves the new sum and compares it with the registered target. Reaching
 * the target activates the unlock banner directly; anything less becomes a ticket in
 * dictionaryToQue. One ticket at a time passes through startShowNotification, callingNotification
 * and callToUpdateNotification, and the banner's own timer then clears playing and asks for the
 * next.
 */
#include "rewards/AchievementUpdater.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/core/WorldSlot.h"
#include "engine/ui/Text.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementUnlockNotification.h"
#include "rewards/GameData.h"
#include "rewards/GlobalConstants.h"

engine::Ref<AchievementUpdater> AchievementUpdater::current() {
  return engine::world().findObjectOfType<AchievementUpdater>(true);
}

namespace {

constexpr float kBannerGapSeconds = 0.1f;

// What this run has already said once.
struct Reported {
  std::set<std::string, std::less<>> uncounted;     // names added with no updater in the run
  std::set<std::string, std::less<>> unregistered;  // names not in the registry
};
TOVENDALE_WORLD_SLOT(Reported);

// The target of a registered key (first match), or none.
std::optional<float> targetOf(const std::string& name) {
  const auto& keys = AchievementManager::registry().keys;
  const auto& targets = AchievementManager::registry().targets;
  auto it = std::find(keys.begin(), keys.end(), name);
  // The lists are matched by index, so the size check guards against a key that has no target
  // beside it. Before the panel's first build the registry is empty and every key gives none.
  if (it == keys.end() || size_t(it - keys.begin()) >= targets.size()) return std::nullopt;
  return targets[size_t(it - keys.begin())];
}

// What the child reads for a key: its display name, or the key while it has none.
std::string nameOf(const std::string& key) {
  const auto& keys = AchievementManager::registry().keys;
  const auto& names = AchievementManager::registry().names;
  auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end() || size_t(it - keys.begin()) >= names.size()) return key;
  return names[size_t(it - keys.begin())];
}

}  // namespace

std::string achievementNumberText(float value) {
  char buffer[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same float. It
  // adds no terminator, so the string is cut at end.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return std::to_string(value);
  return std::string(buffer, end);
}

void AchievementUpdater::awake() {
  count = 0;
  playing = false;
  dictionaryToQue.clear();
  engine::world().dontDestroyOnLoad(gameObject());
}

void AchievementUpdater::add(const std::string& name, float progress) {
  // Stored first, because the rebuild below reads the progress back from GameData.
  record(name, progress);
  // A panel on screen shows the new progress at once rather than at its next showing.
  if (AchievementManager* panel = AchievementManager::current().get(); panel && panel->isActiveAndEnabled())
    panel->initiateAchievement();
}

void AchievementUpdater::record(const std::string& name, float progress) {
  GameData& store = *GameData::current();
  data = store.getAchievementProgressData(name);
  // Saved before the target is looked up, so progress for an unregistered key is kept. With 25
  // stored and a target of 100, adding 50 stores 75 and queues a banner reading 25 and +50; adding
  // 50 more stores 125 and unlocks.
  store.setAchievementProgressData(name, data + progress);
  std::optional<float> target = targetOf(name);
  if (!target) return logUnregistered(name);
  if (data + progress >= *target) {
    // Past the target the sum keeps growing, but the stored flag stops a second banner and a
    // second badge count, in later runs too.
    if (store.getAchievementIsUnlock(name)) return;
    store.setAchievementIsUnlock(name, true);
    achivementUnlockNotification->gameObject().setActive(true);
    ++GlobalConstants::current().notificationCount;
    achivementUnlockNotification->descriptionText->text =
        engine::format(engine::tr("{name} is Unlocked"), {{"name", engine::tr(nameOf(name))}});
    return;
  }
  // Tickets rise from 1 and the map sorts by them, so begin() is the oldest pending entry.
  ++count;
  dictionaryToQue[count] = {name, progress, data};
  startShowNotification();
}

void AchievementUpdater::startShowNotification() {
  if (dictionaryToQue.empty() || playing) return;
  // Set before the wait in the routine starts, so progress added during that gap only joins the
  // queue and does not start a second showing.
  playing = true;
  startRoutine(callingNotification(), "callingNotification");
}

engine::Routine<> AchievementUpdater::callingNotification() {
  co_await engine::wait(kBannerGapSeconds);
  // Only another showing can have taken the tickets meanwhile; its banner's end goes on.
  if (dictionaryToQue.empty()) co_return;
  auto& [ticket, entry] = *dictionaryToQue.begin();
  // Copies the tuple out of the map. The call below erases this entry before it uses the name, so
  // a reference into the map would dangle.
  auto [name, progress, preValue] = entry;
  callToUpdateNotification(name, progress, preValue, ticket);
}

void AchievementUpdater::callToUpdateNotification(const std::string& name, float progress, float preValue, int key) {
  dictionaryToQue.erase(key);
  AchievementUnlockNotification& banner = *achivementUpdateNotification;
  banner.gameObject().setActive(true);
  banner.descriptionText->text = nameOf(name);
  banner.alreadyPoints->text = achievementNumberText(preValue);
  banner.addingPoints->text = "+" + achievementNumberText(progress);
}

void AchievementUpdater::addProgress(std::string_view name, float progress) {
  if (AchievementUpdater* self = current().get()) return self->add(std::string(name), progress);
  // insert reports true only for a name not yet in the set, which limits the log to one line per
  // name.
  if (engine::worldSlot<Reported>().uncounted.insert(std::string(name)).second)
    engine::log("achievements: no updater in this run; '" + std::string(name) + "' is not counted");
}

void AchievementUpdater::logUnregistered(const std::string& name) {
  if (engine::worldSlot<Reported>().unregistered.insert(name).second)
    engine::log("achievements: '" + name + "' is not in the registry (yet); its progress is stored, nothing is shown");
}

void AchievementUpdater::reflect(engine::TypeInfo<AchievementUpdater>& t) {
  t.field("achivementUnlockNotification", &AchievementUpdater::achivementUnlockNotification)
      .field("achivementUpdateNotification", &AchievementUpdater::achivementUpdateNotification)
      .method("StartShowNotification", &AchievementUpdater::startShowNotification);
}

TOVENDALE_COMPONENT(AchievementUpdater);

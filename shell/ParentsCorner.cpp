/*
 * Runs the parents' settings page, which opens only after the parental gate is passed. The
 * settings live in their own classes or in the preferences; a switch changes one there, and
 * refresh then redraws the page from the current values, so no copy here can go stale. The list of
 * places is filled once in awake, and chosen_ picks the one that tidyUp works on. A reset takes
 * two steps, askReset and then confirmReset, and deletes the stored keys that keptOnReset does not
 * spare.
 */
#include "shell/ParentsCorner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "characters/Friends.h"
#include "characters/TapToCarrySetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemLanguage.h"
#include "play/MotionSettings.h"
#include "play/SoundSettings.h"
#include "rewards/CollectableStar.h"
#include "services/ParentalGate.h"
#include "services/ReminderSettings.h"
#include "services/ServiceLinks.h"
#include "shell/SceneMemory.h"
#include "shell/SceneRole.h"

namespace {

// A fifth of full sound; changeVolume also rounds to multiples of it.
constexpr float kVolumeStep = 0.2f;

// What the install and the services keep when the child's progress goes.
constexpr std::array<std::string_view, 9> kInstallKeys = {"StartDate", "AlreadyStarted", "updateCounter",
                                                          "Show_Kiv",  "privacy",        "PrivacyPolicy",
                                                          "rateus",    "AppRate",        "ratePopupCount"};
// The parents' own settings, which stay too.
constexpr std::array<std::string_view, 9> kParentsKeys = {"ParentalGate",
                                                          "RememberWhereLeft",
                                                          "MasterVolume",
                                                          "MasterMute",
                                                          "UseInternet",
                                                          "Reminders",
                                                          "CalmMotion",
                                                          engine::kLanguagePreference,
                                                          TapToCarrySetting::kPreferenceKey};

// A code that is not among the shipped languages is returned as it is, so the label still shows
// something.
std::string ownNameOf(const std::string& code) {
  for (const engine::Language& l : engine::Translation::languages())
    if (code == l.code) return l.ownName;
  return code;
}

// Skips an empty reference, so a page may leave out objects and the callers need no checks of
// their own.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// "3.WashRoom" → "Wash Room", "5.GardenScene" → "Garden": the words a parent reads.
std::string shownName(const std::string& scene) {
  // Drops everything up to the first dot, which is the number in front: "3.WashRoom" becomes
  // "WashRoom".
  size_t dot = scene.find('.');
  std::string name = dot == std::string::npos ? scene : scene.substr(dot + 1);
  constexpr std::string_view kSuffix = "Scene";
  // The name must be longer than the suffix, so a scene called just "Scene" keeps its name instead
  // of becoming empty.
  if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  std::string words;
  for (size_t i = 0; i < name.size(); ++i) {
    // Puts a space before each capital except a leading one. Capitals in a row are split too:
    // "TVRoom" would read "T V Room".
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) words += ' ';
    words += name[i];
  }
  return words;
}

}  // namespace

// Keeps the places in build order and leaves other scenes out. The page's panels are hidden here,
// so it starts closed whatever state the scene data gave them.
void ParentsCorner::awake() {
  const auto& list = engine::world().buildList();
  for (const std::string& scene : list)
    if (SceneRole::isPlaceName(scene)) scenes_.push_back(scene);
  setActive(panel, false);
  setActive(confirmation, false);
  setActive(done, false);
  setActive(notSaved, false);
}

// Back answers the reset question with no and leaves the page open; only without a question does
// it close the page.
void ParentsCorner::back() {
  if (confirmation && confirmation->activeSelf()) return cancelReset();
  close();
}

void ParentsCorner::open() {
  // The gate may answer after this object is gone, so the callback holds a reference and tests it
  // before use.
  engine::Ref<ParentsCorner> self(this);
  ParentalGate::pass([self] {
    if (self) self->show();
  });
}

void ParentsCorner::show() {
  setActive(panel, true);
  // Clears a question or a done mark left over from the last visit.
  setActive(confirmation, false);
  setActive(done, false);
  raiseModal();
  for (auto& object : hideWhileOpen) setActive(object, false);
  refresh();
}

// Switches on everything in hideWhileOpen, even what was off before the page opened, so list only
// objects that are normally shown.
void ParentsCorner::close() {
  setActive(panel, false);
  for (auto& object : hideWhileOpen) setActive(object, true);
}

bool ParentsCorner::isOpen() const { return panel && panel->activeSelf(); }

// The static empty string gives the returned reference something to point to when the build has no
// places. Otherwise chosen_ is in range, because nextScene and previousScene wrap it and the list
// stays as awake built it.
const std::string& ParentsCorner::chosenScene() const {
  static const std::string none;
  return scenes_.empty() ? none : scenes_[chosen_];
}

// Redraws the whole page from the settings themselves. The texts are optional, so each is tested
// before it is written.
void ParentsCorner::refresh() {
  setActive(gateOn, ParentalGate::isOn());
  setActive(memoryOn, SceneMemory::isOn());
  setActive(remindersOn, ReminderSettings::isOn());
  setActive(internetOn, engine::internetAllowed());
  setActive(tapToCarryOn, TapToCarrySetting::isOn());
  setActive(muteOn, SoundSettings::muted());
  setActive(calmOn, MotionSettings::calm());
  if (sceneName) sceneName->text = engine::trc("place", shownName(chosenScene()));
  if (versionText)
    versionText->text = engine::format(engine::tr("Version {version}"), {{"version", TOVENDALE_VERSION}});
  if (languageName) languageName->text = ownNameOf(engine::world().translation().language());
  if (privacyText) privacyText->text = services::privacyStatement();
  // Rounded, not cut off, so a float just under 0.6 still reads 60%.
  if (volumeText) volumeText->text = std::to_string(static_cast<int>(std::lround(SoundSettings::volume() * 100))) + "%";
  showWhetherSaved();
}

// Whether changes are kept can turn while the page is open without a press, so it is asked every
// frame and not only in refresh.
void ParentsCorner::update() {
  if (isOpen()) showWhetherSaved();
}

void ParentsCorner::showWhetherSaved() {
  bool lost = !engine::prefs().keepsChanges();
  // Sets the object only when its state differs, since this runs each frame.
  if (notSaved && notSaved->activeSelf() != lost) notSaved->setActive(lost);
}

// Like the other switches, this flips the stored setting, clears the done mark, which belongs to
// an earlier tidying or reset, and redraws.
void ParentsCorner::switchGate() {
  ParentalGate::setOn(!ParentalGate::isOn());
  setActive(done, false);
  refresh();
}

void ParentsCorner::switchMemory() {
  SceneMemory::setOn(!SceneMemory::isOn());
  setActive(done, false);
  refresh();
}

void ParentsCorner::switchReminders() {
  ReminderSettings::setOn(!ReminderSettings::isOn());
  setActive(done, false);
  refresh();
}

void ParentsCorner::switchInternet() {
  engine::allowInternet(!engine::internetAllowed());
  // Reads the setting back after the change, so the log tells what is now in force.
  engine::log(std::string("parents: the game may ") + (engine::internetAllowed() ? "" : "not ") + "use the internet");
  setActive(done, false);
  refresh();
}

void ParentsCorner::switchCalm() {
  MotionSettings::setCalm(!MotionSettings::calm());
  engine::log(std::string("parents: calm motion ") + (MotionSettings::calm() ? "on" : "off"));
  setActive(done, false);
  refresh();
}

void ParentsCorner::switchTapToCarry() {
  TapToCarrySetting::setOn(!TapToCarrySetting::isOn());
  engine::log(std::string("parents: a tap ") + (TapToCarrySetting::isOn() ? "picks up and puts down" : "only taps"));
  setActive(done, false);
  refresh();
}

void ParentsCorner::nextLanguage() { chooseLanguage(1); }

void ParentsCorner::previousLanguage() { chooseLanguage(-1); }

// Steps through the shipped languages; the choice is the parents' and outlasts a restart.
void ParentsCorner::chooseLanguage(int step) {
  auto languages = engine::Translation::languages();
  engine::Translation& translation = engine::world().translation();
  auto at = std::find_if(languages.begin(), languages.end(),
                         [&](const engine::Language& l) { return translation.language() == l.code; });
  // A current language missing from the list counts as the first one, so the next step leads to
  // the second.
  long index = at == languages.end() ? 0 : at - languages.begin();
  long count = static_cast<long>(languages.size());
  // C++ remainders keep the sign, so count is added before the second one. With 4 languages,
  // stepping back from index 0 gives -1, then 3, the last. The list must not be empty, as count is
  // the divisor.
  const engine::Language& chosen = languages[static_cast<size_t>(((index + step) % count + count) % count)];
  translation.setLanguage(chosen.code);
  // Written under a key that is in kParentsKeys, so a progress reset leaves the choice alone.
  engine::prefs().setString(engine::kLanguagePreference, chosen.code);
  engine::log(std::string("parents: the game speaks ") + chosen.code);
  setActive(done, false);
  refresh();
}

void ParentsCorner::nextScene() {
  if (!scenes_.empty()) chosen_ = (chosen_ + 1) % scenes_.size();
  setActive(done, false);
  refresh();
}

void ParentsCorner::previousScene() {
  // The size is added before 1 is taken away, so the unsigned index cannot drop below zero: with 5
  // places, 0 becomes 4.
  if (!scenes_.empty()) chosen_ = (chosen_ + scenes_.size() - 1) % scenes_.size();
  setActive(done, false);
  refresh();
}

// Tidies only the chosen place. Without places it returns early and shows no done mark.
void ParentsCorner::tidyUp() {
  if (scenes_.empty()) return;
  SceneMemory::tidyUp(chosenScene());
  engine::log("parents: " + chosenScene() + " is tidied up");
  setActive(done, true);
}

void ParentsCorner::tidyAwayFriends() {
  Friends::tidyAway();
  setActive(done, true);
  refresh();
}

void ParentsCorner::changeVolume(float step) {
  // Whole steps, so that five presses always reach silence or full sound.
  float level = std::round((SoundSettings::volume() + step) / kVolumeStep) * kVolumeStep;
  SoundSettings::setVolume(level);
  // Asking for more sound also ends the mute, while softer leaves it on.
  if (SoundSettings::muted() && step > 0) SoundSettings::setMuted(false);
  setActive(done, false);
  refresh();
}

void ParentsCorner::louder() { changeVolume(kVolumeStep); }
void ParentsCorner::softer() { changeVolume(-kVolumeStep); }

void ParentsCorner::switchMute() {
  SoundSettings::setMuted(!SoundSettings::muted());
  setActive(done, false);
  refresh();
}

// Only opens the question; nothing is deleted until confirmReset. The old done mark goes first, so
// it cannot look like the answer.
void ParentsCorner::askReset() {
  setActive(done, false);
  setActive(confirmation, true);
}

void ParentsCorner::cancelReset() { setActive(confirmation, false); }

void ParentsCorner::confirmReset() {
  if (!confirmation || !confirmation->activeSelf()) return;  // only an answered question resets
  resetProgress();
  // With the question hidden, a second press on confirm finds nothing to answer and does nothing.
  setActive(confirmation, false);
  setActive(done, true);
  refresh();
}

// The friends the child made are not progress: a grown-up tidies them away on their own.
bool ParentsCorner::keptOnReset(const std::string& key) {
  // Friends decides which keys are its own. The two lists are compared by exact name, so a new
  // setting that should outlast a reset must be added to one of them.
  if (Friends::ownsKey(key)) return true;
  for (std::string_view kept : kInstallKeys)
    if (key == kept) return true;
  for (std::string_view kept : kParentsKeys)
    if (key == kept) return true;
  return false;
}

// Whatever keptOnReset does not name counts as progress, so a newly introduced key is forgotten by
// default.
void ParentsCorner::resetProgress() {
  engine::PreferenceStore& store = engine::prefs();
  int forgotten = 0;
  for (const std::string& key : store.keys()) {
    if (keptOnReset(key)) continue;
    store.deleteKey(key);
    ++forgotten;
  }
  CollectableStar::resetCount();  // the star bar of this run starts empty too
  engine::log("parents: all progress reset (" + std::to_string(forgotten) + " values forgotten)");
}

// The quoted names are the ones looked up from outside, so they stay fixed even if a member is
// renamed.
void ParentsCorner::reflect(engine::TypeInfo<ParentsCorner>& t) {
  t.field("panel", &ParentsCorner::panel)
      .field("confirmation", &ParentsCorner::confirmation)
      .field("done", &ParentsCorner::done)
      .field("gateOn", &ParentsCorner::gateOn)
      .field("memoryOn", &ParentsCorner::memoryOn)
      .field("remindersOn", &ParentsCorner::remindersOn)
      .field("muteOn", &ParentsCorner::muteOn)
      .field("internetOn", &ParentsCorner::internetOn)
      .field("calmOn", &ParentsCorner::calmOn)
      .field("tapToCarryOn", &ParentsCorner::tapToCarryOn)
      .field("sceneName", &ParentsCorner::sceneName)
      .field("volumeText", &ParentsCorner::volumeText)
      .field("versionText", &ParentsCorner::versionText)
      .field("privacyText", &ParentsCorner::privacyText)
      .field("languageName", &ParentsCorner::languageName)
      .field("notSaved", &ParentsCorner::notSaved)
      .field("hideWhileOpen", &ParentsCorner::hideWhileOpen)
      .method("Open", &ParentsCorner::open)
      .method("Close", &ParentsCorner::close)
      .method("SwitchGate", &ParentsCorner::switchGate)
      .method("SwitchMemory", &ParentsCorner::switchMemory)
      .method("SwitchReminders", &ParentsCorner::switchReminders)
      .method("SwitchInternet", &ParentsCorner::switchInternet)
      .method("SwitchCalm", &ParentsCorner::switchCalm)
      .method("SwitchTapToCarry", &ParentsCorner::switchTapToCarry)
      .method("NextScene", &ParentsCorner::nextScene)
      .method("PreviousScene", &ParentsCorner::previousScene)
      .method("NextLanguage", &ParentsCorner::nextLanguage)
      .method("PreviousLanguage", &ParentsCorner::previousLanguage)
      .method("TidyUp", &ParentsCorner::tidyUp)
      .method("TidyAwayFriends", &ParentsCorner::tidyAwayFriends)
      .method("Louder", &ParentsCorner::louder)
      .method("Softer", &ParentsCorner::softer)
      .method("SwitchMute", &ParentsCorner::switchMute)
      .method("AskReset", &ParentsCorner::askReset)
      .method("ConfirmReset", &ParentsCorner::confirmReset)
      .method("CancelReset", &ParentsCorner::cancelReset);
}

TOVENDALE_COMPONENT(ParentsCorner);

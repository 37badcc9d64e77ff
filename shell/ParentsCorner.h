// ParentsCorner — the grown-ups' panel of the main menu, opened through the parental gate:
// the gate, internet, reminders, remember-where-left, tap-to-carry and calm-motion switches,
// tidying up one play scene, tidying away the friends made in the dressing-up corner, the
// game's volume and mute, the game's language, resetting all progress (after a confirmation
// that says what goes), the privacy text and the game's version.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ReflectionFwd.h"
#include "engine/input/ModalPanel.h"
#include "engine/ui/Text.h"

class ParentsCorner : public engine::ModalPanel {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> confirmation;  // the reset question
  engine::Ref<engine::GameObject> done;          // shown after a tidy-up or a reset
  // Each switch shows its mark while on.
  engine::Ref<engine::GameObject> gateOn, memoryOn, remindersOn, muteOn, internetOn, calmOn, tapToCarryOn;
  engine::Ref<engine::Text> sceneName, volumeText, versionText;
  engine::Ref<engine::Text> privacyText;     // what this copy of the game sends where
  engine::Ref<engine::Text> languageName;    // the game's language, named in itself
  engine::Ref<engine::GameObject> notSaved;  // says that progress cannot be saved right now
  // Buttons of other canvases that would sit above the panel; hidden while it is open.
  std::vector<engine::Ref<engine::GameObject>> hideWhileOpen;

  void awake() override;
  // While open, the notice follows the store (the disk may fill up or free space again).
  void update() override;
  // The back key closes the reset question, else the panel.
  bool modalOpen() const override { return isOpen(); }
  void back() override;

  void open();  // through the gate
  void close();
  void switchGate();
  void switchMemory();
  void switchReminders();
  // "Let the game use the internet": the one switch before every service's address.
  void switchInternet();
  // "Calm motion": ambient motion calmer, no flashes, softer music (MotionSettings).
  void switchCalm();
  // "Tap to pick up, tap to put down", for hands that cannot drag yet.
  void switchTapToCarry();
  void nextScene();
  void previousScene();
  void nextLanguage();
  void previousLanguage();
  void tidyUp();
  // Every friend made in the dressing-up corner goes, in every place.
  void tidyAwayFriends();
  void louder();
  void softer();
  void switchMute();
  void askReset();
  void confirmReset();
  void cancelReset();

  bool isOpen() const;
  // Whether the corner of the current scene is open (the menu's back key leaves it alone).
  // The play scene the tidy-up is for.
  const std::string& chosenScene() const;

  // Forgets the child's progress: every key but the install and service keys and the
  // parents' own settings.
  static void resetProgress();
  // Whether `key` survives a reset.
  static bool keptOnReset(const std::string& key);

  static void reflect(engine::TypeInfo<ParentsCorner>& t);

 private:
  void show();
  void refresh();
  void showWhetherSaved();
  void changeVolume(float step);
  void chooseLanguage(int step);

  std::vector<std::string> scenes_;  // the play scenes of the build list
  size_t chosen_ = 0;
};

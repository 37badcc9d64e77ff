// ParentalGate — stands before everything that leaves the game (store pages, more games,
// the privacy policy, sharing, deleting pictures, the parents' corner): a grown-up types
// the product of a multiplication, asked in words, on a big number pad. The product has two
// digits, so a guess passes once in 90; a child who cannot read the question only guesses.
//
// A wrong answer closes the gate and the child is back where they were; so does a tap on
// the gate that misses the pad, since tapping about is all a guess is. After two wrong
// answers the gate refuses for 30 seconds, in words and spoken ("ask a grown-up"), and
// only then offers a new question; the refusal outlasts scene changes and restarts.
// Each failed try is logged with the count. Cancel (the cross, the back key) goes back
// without counting. A parent turns the gate off or on in the parents' corner (preference
// "ParentalGate": 1 on, 0 off); until they choose, the setting "parentalGate" (default on)
// decides. A web page that the desktop cannot open is reported on a panel of the gate.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ReflectionFwd.h"
#include "engine/input/ModalPanel.h"
#include "engine/ui/Text.h"

class ParentalGate : public engine::ModalPanel {
 public:
  // The current world's newest one (a scene's own over the run's), or null.
  static engine::Ref<ParentalGate> current();

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> question;
  engine::Ref<engine::Text> entry;          // the digits typed so far
  engine::Ref<engine::GameObject> pad;      // the number keys
  engine::Ref<engine::GameObject> refusal;  // shown instead of the pad while the gate refuses
  engine::Ref<engine::Text> refusalText;
  engine::Ref<engine::GameObject> notOpened;  // "Could not open the web page", for the grown-up

  void awake() override;
  void onDestroy() override;
  // Over any panel it was opened from: the back key closes the note, else the gate.
  bool modalOpen() const override;
  void back() override;

  // Runs `action` once the gate is passed (at once when the gate is off). Without a gate in
  // the scene the action is refused: nothing leaves the game unguarded.
  static void pass(std::function<void()> action);
  // Opens a web page once the gate is passed; when the desktop cannot open it, the grown-up
  // is told so. `then` runs after the page was handed over.
  static void openAddress(const std::string& url, std::function<void()> then = nullptr);
  static bool isOn();
  static void setOn(bool on);

  void open(std::function<void()> action);
  // A number key: the digit 0 to 9.
  void press(int digit);
  // A tap on the gate that is not a key: a wrong answer.
  void miss();
  void cancel();
  void closeNotOpened();

  bool isOpen() const;
  // True while the gate or its could-not-open panel shows: the back key is the gate's.
  // True while the gate refuses after two wrong answers.
  bool refusing() const;
  // The product asked for (tests and scripted play).
  int product() const { return product_; }
  // Failed tries since the last pass or refusal.
  static int failedTries();

  // 42 → "forty-two".
  static std::string numberWords(int n);

  static void reflect(engine::TypeInfo<ParentalGate>& t);

 private:
  void newTask();
  void wrong();
  void showRefusal();
  void close();
  void showNotOpened(const std::string& url);

  std::function<void()> pending_;
  int product_ = 0;
  std::string typed_;
};

// ParentalGate — stands before everything that leaves the game (store pages, more games,
// the privacy policy, sharing): a grown-up solves a multiplication by picking its answer,
// written in words, out of four; a child who cannot yet read and multiply cannot guess it.
// A new task is drawn every time and after every wrong answer; Cancel goes back to the
// game. A parent turns it off or on in the parents' corner (preference "ParentalGate": 1 on,
// 0 off); until they choose, the setting "parentalGate" (default on) decides.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"

class ParentalGate : public engine::Behaviour {
 public:
  static engine::Ref<ParentalGate> instance;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> question;
  std::vector<engine::Ref<engine::Text>> answers;  // the four answer buttons' labels

  void awake() override;
  void onDestroy() override;
  // The back key closes the gate, after the update hooks, so that nothing else reads the
  // same press while the gate is open.
  void lateUpdate() override;

  // Runs `action` once the gate is passed (at once when the gate is off). Without a gate in
  // the scene the action is refused: nothing leaves the game unguarded.
  static void pass(std::function<void()> action);
  static bool isOn();
  static void setOn(bool on);

  void Open(std::function<void()> action);
  void Answer(int index);
  void Cancel();

  bool isOpen() const;
  // The index of the right answer of the task shown (tests and scripted play).
  int rightAnswer() const { return right_; }

  // 42 → "forty-two".
  static std::string numberWords(int n);

  static void reflect(engine::TypeInfo<ParentalGate>& t);

 private:
  void newTask();

  std::function<void()> pending_;
  int right_ = 0;
};

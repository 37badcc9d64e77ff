/*
 * Keeps an action waiting until a multiplication is solved. The static pass runs it at once when
 * the gate is off; otherwise the scene's instance stores it in pending_, draws a task and shows
 * the panel. Answer runs the stored action or draws another task, and Cancel drops it.
 */
#include "services/ParentalGate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"

engine::Ref<ParentalGate> ParentalGate::instance;

namespace {
constexpr int kAnswers = 4;
constexpr const char* kParentsChoice = "ParentalGate";
}  // namespace

void ParentalGate::awake() {
  instance = this;
  if (panel) panel->setActive(false);
}

// An action still waiting is dropped with the gate, not run.
void ParentalGate::onDestroy() { pending_ = nullptr; }

void ParentalGate::lateUpdate() {
  if (isOpen() && engine::input().keyReleasedThisFrame(engine::Key::Escape)) Cancel();
}

void ParentalGate::pass(std::function<void()> action) {
  if (!isOn()) return action();
  if (!instance) {
    engine::logError("gate", "no parental gate in this scene: the action stays in the game");
    return;
  }
  instance->Open(std::move(action));
}

// A stored 0 or 1 wins. The default -1, like other values, falls through to the setting.
bool ParentalGate::isOn() {
  int choice = engine::prefs().getInt(kParentsChoice, -1);
  if (choice == 0 || choice == 1) return choice == 1;
  return engine::settings().flag("parentalGate", true);
}

void ParentalGate::setOn(bool on) { engine::prefs().setInt(kParentsChoice, on ? 1 : 0); }

// One action waits at a time: opening again replaces the earlier one and its task.
void ParentalGate::Open(std::function<void()> action) {
  pending_ = std::move(action);
  newTask();
  panel->setActive(true);
}

bool ParentalGate::isOpen() const { return panel && panel->activeSelf(); }

// Both factors are at least 3, so the list always reaches four different positive answers. For 3 ×
// 3 the product 9 gives 12 and 6, skips the repeats from b, then takes 10.
void ParentalGate::newTask() {
  auto& random = engine::world().random();
  int a = random.range(3, 10), b = random.range(3, 10);
  int product = a * b;
  // Wrong answers near the right one, so the size of the word gives nothing away.
  std::vector<int> choices{product};
  for (int delta : {a, -a, b, -b, 1, -1, 2, -2, 10, -10})
    if (choices.size() < kAnswers && product + delta > 0 &&
        std::find(choices.begin(), choices.end(), product + delta) == choices.end())
      choices.push_back(product + delta);
  // Shuffles from the back. The upper bound must be exclusive: with i = 3 an index of 4 would lie
  // past the end.
  for (int i = kAnswers - 1; i > 0; --i) std::swap(choices[i], choices[random.range(0, i + 1)]);
  // The choices are all different, so this finds the product's one place after the shuffle.
  right_ = static_cast<int>(std::find(choices.begin(), choices.end(), product) - choices.begin());
  question->text = "Grown-ups only: " + std::to_string(a) + " \u00d7 " + std::to_string(b) + " = ?";
  for (size_t i = 0; i < answers.size() && i < choices.size(); ++i) answers[i]->text = numberWords(choices[i]);
}

void ParentalGate::Answer(int index) {
  if (!isOpen()) return;
  if (index != right_) {
    newTask();
    return;
  }
  // The panel closes and pending_ is emptied before the action runs, so an action that opens the
  // gate again keeps its new task.
  panel->setActive(false);
  auto action = std::exchange(pending_, nullptr);
  if (action) action();
}

void ParentalGate::Cancel() {
  pending_ = nullptr;
  if (panel) panel->setActive(false);
}

std::string ParentalGate::numberWords(int n) {
  static const char* ones[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                               "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                               "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (n < 0) return "minus " + numberWords(-n);
  if (n < 20) return ones[n];
  if (n < 100) return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + ones[n % 10] : "");
  std::string rest = n % 100 ? " and " + numberWords(n % 100) : "";
  // Hundreds are counted by recursion: 105 gives "one hundred and five".
  return numberWords(n / 100) + " hundred" + rest;
}

void ParentalGate::reflect(engine::TypeInfo<ParentalGate>& t) {
  t.field("panel", &ParentalGate::panel)
      .field("question", &ParentalGate::question)
      .field("answers", &ParentalGate::answers)
      .method("Answer", &ParentalGate::Answer)
      .method("Cancel", &ParentalGate::Cancel);
}

TOVENDALE_COMPONENT(ParentalGate);

/*
 * Puts a multiplication between a request and the action it guards. With the gate off, pass runs
 * the action at once; otherwise open keeps it in pending_ and newTask asks the question. press
 * collects the digits, and only the right product takes the action out and runs it. A wrong answer
 * drops the action and counts the try in the preference store, and the second one starts a
 * refusal, stored as its end time. Every later open checks that time first.
 */
#include "services/ParentalGate.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Outside.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"

engine::Ref<ParentalGate> ParentalGate::current() {
  std::vector<ParentalGate*> all = engine::world().findObjectsOfType<ParentalGate>(true);
  // The last gate in the list answers, so the order in which the world lists them decides.
  return all.empty() ? nullptr : all.back();
}

namespace {

constexpr const char* kParentsChoice = "ParentalGate";
// Kept in the store, so that neither another scene nor a restart brings a fresh question.
constexpr const char* kFailedTries = "GateFailedTries";
constexpr const char* kRefusedUntil = "GateRefusedUntil";  // unix milliseconds, as text
constexpr int kTriesBeforeRefusal = 2;
constexpr int64_t kRefusalMilliseconds = 30'000;
constexpr size_t kDigits = 2;

// Kept as text because Unix milliseconds need more than 32 bits. Text that is no number, or is out
// of range, reads as 0, which means no refusal.
int64_t refusedUntil() {
  std::string text = engine::prefs().getString(kRefusedUntil, "0");
  try {
    return std::stoll(text);
  } catch (const std::exception&) {
    return 0;
  }
}

int64_t nowMs() { return engine::unixMilliseconds(engine::wallNow()); }

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->setActive(on);
}

}  // namespace

void ParentalGate::awake() {
  setActive(panel, false);
  setActive(notOpened, false);
}

void ParentalGate::onDestroy() { pending_ = nullptr; }

void ParentalGate::back() {
  if (notOpened && notOpened->activeSelf()) return closeNotOpened();
  cancel();
}

void ParentalGate::pass(std::function<void()> action) {
  // Asked before looking for a gate, so with the gate off the action runs even in a scene that has
  // none.
  if (!isOn()) return action();
  if (!current()) {
    engine::logError("gate", "no parental gate in this scene: the action stays in the game");
    return;
  }
  current()->open(std::move(action));
}

void ParentalGate::openAddress(const std::string& url, std::function<void()> then) {
  // The address is copied into the closure, since the answer may come long after this call has
  // returned.
  pass([url, then = std::move(then)] {
    if (!engine::outside().openAddress(url)) {
      // Looked up again because, with the gate off, the action can get here without any gate in
      // the scene.
      if (current()) current()->showNotOpened(url);
      return;
    }
    if (then) then();
  });
}

void ParentalGate::showNotOpened(const std::string& url) {
  engine::log("gate: told the grown-up that " + url + " could not be opened");
  setActive(notOpened, true);
  raiseModal();
}

void ParentalGate::closeNotOpened() { setActive(notOpened, false); }

bool ParentalGate::isOn() {
  // The default -1 means that no choice was made; any stored value other than 0 or 1 falls through
  // to the setting too.
  int choice = engine::prefs().getInt(kParentsChoice, -1);
  if (choice == 0 || choice == 1) return choice == 1;
  return engine::settings().flag("parentalGate", true);
}

void ParentalGate::setOn(bool on) { engine::prefs().setInt(kParentsChoice, on ? 1 : 0); }

int ParentalGate::failedTries() { return engine::prefs().getInt(kFailedTries, 0); }

bool ParentalGate::refusing() const {
  // With the clock set back an hour just after a refusal began, about 3,630,000 ms would be left,
  // which is over the limit, so the gate asks again.
  int64_t left = refusedUntil() - nowMs();
  // A clock set back must not lock a grown-up out for longer than one refusal.
  return left > 0 && left <= kRefusalMilliseconds;
}

void ParentalGate::open(std::function<void()> action) {
  setActive(panel, true);
  raiseModal();
  // Tested before the action is stored: a request made during a refusal is dropped and does not
  // run when the refusal ends.
  if (refusing()) {
    pending_ = nullptr;
    showRefusal();
    return;
  }
  pending_ = std::move(action);
  setActive(refusal, false);
  setActive(pad, true);
  newTask();
}

bool ParentalGate::isOpen() const { return panel && panel->activeSelf(); }

bool ParentalGate::modalOpen() const { return isOpen() || (notOpened && notOpened->activeSelf()); }

void ParentalGate::newTask() {
  auto& random = engine::world().random();
  int a = 0, b = 0;
  // Factors from 3 to 9 whose product has two digits: every answer is typed the same way.
  do {
    // The upper bound is exclusive, so factors end at 9. Only 3 × 3 = 9 is drawn again, and the
    // products run from 12 to 81.
    a = random.range(3, 10);
    b = random.range(3, 10);
  } while (a * b < 10);
  product_ = a * b;
  typed_.clear();
  // question must be assigned, while entry may be empty.
  question->text =
      engine::format(engine::tr("Grown-ups only: {a} \u00d7 {b} = ?"),
                     {{"a", engine::trc("number", numberWords(a))}, {"b", engine::trc("number", numberWords(b))}});
  if (entry) entry->text = "_ _";
}

void ParentalGate::press(int digit) {
  if (!isOpen() || refusing() || digit < 0 || digit > 9) return;
  typed_ += static_cast<char>('0' + digit);
  // For 42, the first key shows "4 _" and returns below; the second makes "42", which is compared
  // at once without a confirming key.
  if (entry) entry->text = typed_.size() < kDigits ? typed_ + " _" : typed_;
  if (typed_.size() < kDigits) return;
  if (std::stoi(typed_) != product_) return wrong();
  engine::prefs().setInt(kFailedTries, 0);
  // The gate is closed and pending_ emptied before the action runs, so the action may open the
  // gate again without its new request being wiped.
  close();
  auto action = std::exchange(pending_, nullptr);
  if (action) action();
}

void ParentalGate::miss() {
  if (!isOpen()) return;
  if (refusing()) return cancel();  // nothing to answer: a tap beside the words goes back
  wrong();
}

void ParentalGate::wrong() {
  // The count outlasts the closing of the gate: a first miss stores 1 and closes, and a miss at
  // the next opening makes 2 and starts the refusal, with the panel left open to show it.
  int failed = failedTries() + 1;
  engine::log("gate: wrong answer, " + std::to_string(failed) + " failed " + (failed == 1 ? "try" : "tries"));
  pending_ = nullptr;
  if (failed < kTriesBeforeRefusal) {
    engine::prefs().setInt(kFailedTries, failed);
    close();
    return;
  }
  // Back to zero, so that two tries are available again once the refusal is over.
  engine::prefs().setInt(kFailedTries, 0);
  engine::prefs().setString(kRefusedUntil, std::to_string(nowMs() + kRefusalMilliseconds));
  engine::log("gate: refusing for 30 seconds");
  showRefusal();
}

void ParentalGate::showRefusal() {
  setActive(pad, false);
  int64_t leftMs = refusedUntil() - nowMs();
  // Rounds up: 29,001 ms left reads as 30 seconds and 1 ms as 1, so a running refusal does not
  // show zero.
  int seconds = static_cast<int>((leftMs + 999) / 1000);
  question->text = engine::tr("Grown-ups only");
  if (entry) entry->text = "";
  if (refusalText)
    refusalText->text = engine::format(engine::trn("Ask a grown-up! The gate opens again in {n} second.",
                                                   "Ask a grown-up! The gate opens again in {n} seconds.",
                                                   static_cast<unsigned long>(std::max(seconds, 0))),
                                       {{"n", engine::trc("number", numberWords(seconds))}});
  // Shown anew, so that it speaks again.
  setActive(refusal, false);
  setActive(refusal, true);
}

void ParentalGate::cancel() {
  pending_ = nullptr;
  close();
}

// Leaves pending_ to the callers: press still needs it after closing, while cancel and wrong have
// cleared it before.
void ParentalGate::close() {
  typed_.clear();
  setActive(panel, false);
}

std::string ParentalGate::numberWords(int n) {
  static const char* const ones[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                     "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (n < 0) return "minus " + numberWords(-n);
  if (n < 20) return ones[n];
  if (n < 100) return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + ones[n % 10] : "");
  // For 342 the rest is " and forty-two", giving "three hundred and forty-two". The hundreds go
  // through the same method, so 1200 becomes "twelve hundred".
  std::string rest = n % 100 ? " and " + numberWords(n % 100) : "";
  return numberWords(n / 100) + " hundred" + rest;
}

void ParentalGate::reflect(engine::TypeInfo<ParentalGate>& t) {
  // The quoted names are independent of the C++ ones, so renaming a member must not change them
  // while something still refers to them.
  t.field("panel", &ParentalGate::panel)
      .field("question", &ParentalGate::question)
      .field("entry", &ParentalGate::entry)
      .field("pad", &ParentalGate::pad)
      .field("refusal", &ParentalGate::refusal)
      .field("refusalText", &ParentalGate::refusalText)
      .field("notOpened", &ParentalGate::notOpened)
      .method("Press", &ParentalGate::press)
      .method("Miss", &ParentalGate::miss)
      .method("Cancel", &ParentalGate::cancel)
      .method("CloseNotOpened", &ParentalGate::closeNotOpened);
}

TOVENDALE_COMPONENT(ParentalGate);

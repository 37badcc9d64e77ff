/*
 * Bodies of the components the core tests attach to objects, and their registration, which lets
 * scene JSON name them. Counter writes to a journal that outlives it, so a test can see what ran
 * after the object is gone.
 */
#include "tests/engine/core/CoreFixtures.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace coretest {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

void Holder::reflect(engine::TypeInfo<Holder>& t) {
  t.field("target", &Holder::target).field("outside", &Holder::outside).field("count", &Holder::count);
}

void Counter::Fire() {
  ++fired;
  journal().push_back(gameObject().name + ":Fire");
}

void Counter::start() { journal().push_back(gameObject().name + ":start"); }

void Counter::reflect(engine::TypeInfo<Counter>& t) {
  t.field("fired", &Counter::fired).method("Fire", &Counter::Fire).method("Take", &Counter::Take);
}

engine::Ref<Keeper> Keeper::instance;

void Keeper::awake() {
  if (instance) {
    // Destruction waits for the end of the frame, so this object lives on for now; the return
    // keeps it from taking over the field.
    engine::destroy(&gameObject());
    return;
  }
  instance = this;
  engine::world().dontDestroyOnLoad(gameObject());
}

engine::Routine<void> Stepper::run() {
  frames.push_back(engine::time().frameCount);
  co_await engine::wait(0.09f);
  frames.push_back(engine::time().frameCount);
  co_await engine::nextFrame();
  frames.push_back(engine::time().frameCount);
  co_await engine::endOfFrame();
  frames.push_back(engine::time().frameCount);
  int got = co_await child();
  // The last entry is the child's result, 42, not a frame number.
  frames.push_back(static_cast<uint64_t>(got));
}

engine::Routine<int> Stepper::child() {
  co_await engine::wait(0.05f);
  co_return 42;
}

TOVENDALE_COMPONENT(Holder);
TOVENDALE_COMPONENT(Stepper);
TOVENDALE_COMPONENT(Counter);
TOVENDALE_COMPONENT(Keeper);

}  // namespace coretest

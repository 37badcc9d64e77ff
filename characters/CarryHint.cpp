/*
 * Shows a hint object on every carry frame and hides it when the carry ends.
 */
#include "characters/CarryHint.h"

#include "characters/SnowmanHintSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void CarryHint::whileCarried() {
  // A found indicator is kept in the field, so the search repeats only while hint is empty.
  if (!hint)
    if (const auto* source = engine::world().findObjectOfType<SnowmanHintSource>()) hint = source->indicator.get();
  if (hint) hint->setActive(true);
}

void CarryHint::carryEnded() {
  if (hint) hint->setActive(false);
}

void CarryHint::reflect(engine::TypeInfo<CarryHint>& t) { t.field("hint", &CarryHint::hint); }

TOVENDALE_COMPONENT_NAMED(CarryHint, "HintWhileCarried");

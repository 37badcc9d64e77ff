/*
 * Two endings for a food object, registered by name so that content can call them; each acts on
 * the component's own object.
 */
#include "characters/DestroyEatable.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void DestroyEatable::End() { engine::destroy(&gameObject()); }

void DestroyEatable::ChangeFriesTag() { gameObject().tag = "BinItem"; }

void DestroyEatable::reflect(engine::TypeInfo<DestroyEatable>& t) {
  t.method("End", &DestroyEatable::End).method("ChangeFriesTag", &DestroyEatable::ChangeFriesTag);
}

TOVENDALE_COMPONENT(DestroyEatable);

/*
 * Offers two handlers by name through reflection: "End" destroys the component's own object, while
 * "ChangeFriesTag" keeps it and changes just its tag.
 */
#include "characters/DestroyEatable.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void DestroyEatable::end() { engine::destroy(&gameObject()); }

void DestroyEatable::changeFriesTag() { gameObject().tag = "BinItem"; }

void DestroyEatable::reflect(engine::TypeInfo<DestroyEatable>& t) {
  t.method("End", &DestroyEatable::end).method("ChangeFriesTag", &DestroyEatable::changeFriesTag);
}

TOVENDALE_COMPONENT(DestroyEatable);

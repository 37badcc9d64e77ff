/*
 * Registers a component that exposes no fields or methods to reflection.
 */
#include "services/ToastExample.h"

#include "engine/core/Reflection.h"

void ToastExample::reflect(engine::TypeInfo<ToastExample>&) {}

TOVENDALE_COMPONENT(ToastExample);

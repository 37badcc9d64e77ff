#include "services/ToastExample.h"

#include "engine/core/Reflection.h"

void ToastExample::reflect(engine::TypeInfo<ToastExample>& t) { t.method("Toast", &ToastExample::toast); }

TOVENDALE_COMPONENT(ToastExample);

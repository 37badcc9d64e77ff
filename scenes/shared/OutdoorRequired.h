// requiredOn — what a component of the outdoor places needs on another object: the part, or
// an error naming the object and the part (which ends the handler; the frame goes on).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T>
T& requiredOn(const engine::GameObject& object, const char* what) {
  if (T* part = object.getComponent<T>()) return *part;
  throw engine::MissingReference("'" + object.path() + "' has no " + what);
}

// MethodArg — the one argument a method called from content may take (a button's, an
// animation event's, a timer call's by name).
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace engine {

enum class ArgKind { None, Int, Float, Bool, Text, Object };
const char* argKindName(ArgKind k);

struct Arg {
  ArgKind kind = ArgKind::None;
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
  Ref<GameObject> o;
};

}  // namespace engine

// MethodCall — a method of a component named in content, with its argument: what buttons
// and animation events call. Written in content as
//   {"target": "Canvas/WashRoom", "method": "WashRoom.BasinTapClicked", "arg": 1}
// ("method" may omit the component: the first component with that method is used).
#pragma once

#include <string>

#include "engine/core/JsonFwd.h"
#include "engine/core/MethodArg.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

struct MethodCall {
  Ref<GameObject> target;
  std::string component;  // type name, empty for "the first that has it"
  std::string method;
  Arg arg;

  // Calls the method; false (and an error logged) when the target or method is gone.
  bool invoke() const;
};

template <>
struct FieldTraits<MethodCall> {
  static const char* name() { return "method call"; }
  static void read(MethodCall& v, const Json& j, LoadContext& ctx, const char* f);
  static Json write(const MethodCall& v);
  static void remap(MethodCall& v, const RemapTable& r);
};

struct MethodDesc;

// Finds the component on `go` that has `method` (of type `component` when given).
Component* findMethodOwner(GameObject& go, std::string_view component, std::string_view method,
                           const MethodDesc** desc);
// Reads a method argument as content writes it, for the given kind; false when it does not fit.
bool readArg(const Json& j, ArgKind kind, Arg& out);

}  // namespace engine

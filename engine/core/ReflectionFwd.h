// ReflectionFwd — what a component header needs to declare its reflect(): the registry's
// builder type, without the JSON and function machinery of Reflection.h. Headers include
// this; the component's .cpp includes Reflection.h where reflect() is defined.
#pragma once

namespace engine {

template <class C>
class TypeInfo;

}  // namespace engine

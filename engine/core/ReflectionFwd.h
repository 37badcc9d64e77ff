// ReflectionFwd — what a component header needs to declare its reflect(): the registry's
// builder type by name, without the JSON and function machinery of Reflection.h. Headers
// include this; the component's .cpp includes Reflection.h where reflect() is defined.
#pragma once

namespace engine {

template <class C>
class TypeInfo;

// For headers that declare how a field type of their own is read (MethodCall.h).
class LoadContext;
class RemapTable;
template <class T, class Enable = void>
struct FieldTraits;

// Optional names for an enum's values in content ("FromSceneIndex"); specialise with
// `static constexpr const char* names[] = {...};` in value order.
template <class E>
struct EnumNames;

}  // namespace engine

#define TOVENDALE_CONCAT_(a, b) a##b
#define TOVENDALE_CONCAT(a, b) TOVENDALE_CONCAT_(a, b)

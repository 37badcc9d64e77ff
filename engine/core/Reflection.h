// Reflection — the single source of truth for what scene files, buttons, animation
// events, timer calls, instantiate, the content checker and the dump can see of a
// component. Each component type registers once, from its reflect():
//
//   void WashRoom::reflect(engine::TypeInfo<WashRoom>& t) {
//     t.field("TapWater", &WashRoom::TapWater)
//      .method("BasinTapClicked", &WashRoom::BasinTapClicked);   // int argument
//   }
//   TOVENDALE_COMPONENT(WashRoom);   // in WashRoom.cpp
//
// Field types are described by FieldTraits<T>; modules add their own (sprites, clips).
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/MethodArg.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

// What a field reader needs from the scene loader.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Reports bad content for `field` of the component being read (file and object are added).
  virtual void error(std::string_view field, std::string_view message) = 0;
  // Resolves an object path once the whole file exists; `apply` gets the object (never null).
  virtual void resolveObject(const std::string& path, std::string_view field,
                             std::function<void(GameObject&)> apply) = 0;
  // Whether an asset of a kind ("sprite", "clip", "animation", "path", ...) exists.
  virtual bool assetExists(std::string_view kind, std::string_view name) = 0;
};

// Source → copy pairs made by instantiate, for remapping references inside the copy.
class RemapTable {
 public:
  void add(const Object* from, Object* to) { map_[from] = to; }
  Object* find(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// Reading, writing and copying one field type: FieldTraits<T> (declared in ReflectionFwd.h).
// Specialise for new types.

// The bounds every field of content keeps unless its reflect() says otherwise: far beyond any
// scene (the town is tens of thousands of uiUnits wide), well below what breaks the maths.
inline constexpr double kContentMagnitude = 1e6;
inline constexpr size_t kContentTextBytes = 4096;
inline constexpr size_t kContentItems = 10000;

// What content may set a field to. Every field keeps its type's bounds (FieldTraits.h: finite
// numbers within ±kContentMagnitude, texts of at most kContentTextBytes, lists of at most
// kContentItems); reflect() narrows them where a field needs it:
//   t.field("fontSize", &Text::fontSize).range(1, 1000)
//   t.field("keys", &T::keys).maxSize(64)
// A value outside is reported with the file, object and field, and the nearest one inside is
// kept (for numbers and each coordinate of a vector; texts and lists are cut short).
struct FieldRange {
  double min = -kContentMagnitude;
  double max = kContentMagnitude;
  size_t maxSize = kContentItems;
};

struct FieldDesc {
  std::string name;
  std::string typeName;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<Json(const Component&)> write;
  std::function<void(Component& dst, const Component& src, const RemapTable&)> copy;
  FieldRange range;
};

struct MethodDesc {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;
  std::string pointerBytes;  // the member pointer, so timer calls by pointer find the name
};

struct TypeDesc {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldDesc> fields;
  std::vector<MethodDesc> methods;
  uint32_t hooks = 0;
  // Whether `c` is this type or derived from it.
  std::function<bool(const Component&)> isInstance;
  // The content problem of a built component (empty when sound); set for types with validate().
  std::function<std::string(const Component&)> validate;

  const FieldDesc* field(std::string_view n) const;
  const MethodDesc* method(std::string_view n) const;
};

// Reports and mends a value read into a field that lies outside `range` (FieldTraits.h).
template <class T>
void keepInRange(T& v, const FieldRange& range, LoadContext& ctx, const char* field);

namespace detail {
template <class A>
constexpr ArgKind argKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::Text;
  else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Ref<GameObject>>) return ArgKind::Object;
  else static_assert(sizeof(A) == 0, "methods take no argument or one int, float, bool, text or object");
}
template <class A>
decltype(auto) argValue(const Arg& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) return a.i;
  else if constexpr (std::is_same_v<D, float>) return a.f;
  else if constexpr (std::is_same_v<D, bool>) return a.b;
  else if constexpr (std::is_same_v<D, std::string>) return (a.s);
  else if constexpr (std::is_same_v<D, GameObject*>) return a.o.get();
  else return (a.o);
}
void registerDeferred(std::function<void()> thunk);
TypeDesc& newType(std::string name, std::type_index type);
}  // namespace detail

template <class C>
class TypeInfo {
 public:
  explicit TypeInfo(TypeDesc& d) : d_(d) {}

  template <class F>
  TypeInfo& field(const char* name, F C::*member) {
    using FT = FieldTraits<F>;
    // The range is looked up when a value is read: reflect() may narrow it after this call.
    const TypeDesc* desc = &d_;
    size_t index = d_.fields.size();
    d_.fields.push_back(FieldDesc{name, FT::name(),
                                  [member, name, desc, index](Component& c, const Json& j, LoadContext& ctx) {
                                    F& v = static_cast<C&>(c).*member;
                                    FT::read(v, j, ctx, name);
                                    keepInRange(v, desc->fields[index].range, ctx, name);
                                  },
                                  [member](const Component& c) { return FT::write(static_cast<const C&>(c).*member); },
                                  [member](Component& dst, const Component& src, const RemapTable& remap) {
                                    auto& d = static_cast<C&>(dst).*member;
                                    d = static_cast<const C&>(src).*member;
                                    FT::remap(d, remap);
                                  }});
    return *this;
  }

  template <class R, class Owner>
  TypeInfo& method(const char* name, R (Owner::*fn)()) {
    d_.methods.push_back(
        {name, ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<C&>(c).*fn)(); }, bytesOf(fn)});
    return *this;
  }

  template <class R, class Owner, class A>
  TypeInfo& method(const char* name, R (Owner::*fn)(A)) {
    d_.methods.push_back({name, detail::argKindOf<A>(),
                          [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(detail::argValue<A>(a)); },
                          bytesOf(fn)});
    return *this;
  }

  // Narrows the last field's numbers (each coordinate of a vector, each item of a list).
  TypeInfo& range(double min, double max) {
    d_.fields.back().range.min = min;
    d_.fields.back().range.max = max;
    return *this;
  }
  // Caps the last field's length: the bytes of a text, the items of a list.
  TypeInfo& maxSize(size_t n) {
    d_.fields.back().range.maxSize = n;
    return *this;
  }

  // Includes the fields and methods of a registered base component.
  template <class Base>
  TypeInfo& base() {
    TypeInfo<Base> b(d_);
    Base::reflect(b);
    return *this;
  }

 private:
  template <class M>
  static std::string bytesOf(M m) {
    std::string b(sizeof(M), '\0');
    std::memcpy(b.data(), &m, sizeof(M));
    return b;
  }
  TypeDesc& d_;
};

namespace detail {
template <class T>
uint32_t hooksOf() {
  uint32_t h = 0;
  auto over = [&](bool overridden, uint32_t bit) {
    if (overridden) h |= bit;
  };
  over(!std::is_same_v<decltype(&T::awake), void (Component::*)()>, HookAwake);
  over(!std::is_same_v<decltype(&T::onEnable), void (Component::*)()>, HookOnEnable);
  over(!std::is_same_v<decltype(&T::start), void (Component::*)()>, HookStart);
  over(!std::is_same_v<decltype(&T::update), void (Component::*)()>, HookUpdate);
  over(!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>, HookFixedUpdate);
  over(!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>, HookLateUpdate);
  over(!std::is_same_v<decltype(&T::onDisable), void (Component::*)()>, HookOnDisable);
  over(!std::is_same_v<decltype(&T::onDestroy), void (Component::*)()>, HookOnDestroy);
  using Contact = void (Component::*)(BoxCollider2D&);
  over(!std::is_same_v<decltype(&T::onTriggerEnter), Contact> ||
           !std::is_same_v<decltype(&T::onTriggerStay), Contact> ||
           !std::is_same_v<decltype(&T::onTriggerExit), Contact>,
       HookTrigger);
  over(!std::is_same_v<decltype(&T::onCollisionEnter), Contact> ||
           !std::is_same_v<decltype(&T::onCollisionExit), Contact>,
       HookCollision);
  over(!std::is_same_v<decltype(&T::onPointerPress), void (Component::*)()> ||
           !std::is_same_v<decltype(&T::onPointerDrag), void (Component::*)()> ||
           !std::is_same_v<decltype(&T::onPointerRelease), void (Component::*)()>,
       HookPointerObject);
  using Ui = void (Component::*)(const PointerEvent&);
  over(!std::is_same_v<decltype(&T::onPointerDown), Ui> || !std::is_same_v<decltype(&T::onPointerUp), Ui>,
       HookPointerUi);
  return h;
}
}  // namespace detail

// Registers T under `name`; the description is built on first use of the registry.
template <class T>
bool registerType(const char* name) {
  detail::registerDeferred([name] {
    TypeDesc& d = detail::newType(name, typeid(T));
    d.create = [] { return std::unique_ptr<Component>(new T()); };
    d.hooks = detail::hooksOf<T>();
    d.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (requires(const T& c) {
                    { c.validate() } -> std::convertible_to<std::string>;
                  })
      d.validate = [](const Component& c) { return std::string(static_cast<const T&>(c).validate()); };
    if constexpr (requires(TypeInfo<T> & t) { T::reflect(t); }) {
      TypeInfo<T> info(d);
      T::reflect(info);
    }
  });
  return true;
}

// The registered type with that name or C++ type; nullptr when none.
const TypeDesc* findType(std::string_view name);
const TypeDesc* findType(std::type_index type);
// Every registered type, by name.
std::vector<const TypeDesc*> allTypes();

// Registers a component type under its C++ name (use in the type's .cpp).
#define TOVENDALE_COMPONENT(T) TOVENDALE_COMPONENT_NAMED(T, #T)
#define TOVENDALE_COMPONENT_NAMED(T, name) \
  static const bool TOVENDALE_CONCAT(tovendaleRegistered_, __COUNTER__) = ::engine::registerType<T>(name)

}  // namespace engine

#include "engine/core/detail/FieldTraits.h"

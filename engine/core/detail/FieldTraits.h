// Field types that content can set: numbers, flags, texts, vectors, colours, enums,
// lists, and references to objects and components.
#pragma once

#include "engine/core/Reflection.h"  // this is its tail; included alone it brings the head first

#include <string>
#include <vector>

namespace engine {

namespace detail {
bool readNumber(const Json& j, double& out);
bool readVector(const Json& j, float* out, int minCount, int maxCount);
bool readColor(const Json& j, Color& out);
std::string objectPathOf(const Object* o);
}  // namespace detail

template <class T>
struct PlainFieldTraits {
  static void remap(T&, const RemapTable&) {}
};

// A field that names an asset of content (a sprite, a clip...): T has `std::string name`,
// and the scene loader and the content checker verify that the asset exists.
template <class T>
struct AssetNameTraits : PlainFieldTraits<T> {
  // `kind` as registered with engine/core/Assets.h; `noun` names it in messages ("clip").
  static void read(T& v, const Json& j, LoadContext& ctx, const char* f, const char* kind, const char* noun) {
    if (j.is_null()) return void(v.name.clear());
    if (!j.is_string()) return ctx.error(f, std::string("expected a name of a ") + noun + " as text");
    v.name = j.get<std::string>();
    if (!ctx.assetExists(kind, v.name)) ctx.error(f, std::string("no ") + noun + " named '" + v.name + "'");
  }
  static Json write(const T& v) { return v.name.empty() ? Json() : Json(v.name); }
};

// Types that name a content asset say which kind (as registered with engine/core/Assets.h),
// the noun for messages and the field's type name; they need nothing of the reflection.
template <class T>
concept ContentAssetName = requires {
  { T::kAssetKind } -> std::convertible_to<const char*>;
  { T::kAssetNoun } -> std::convertible_to<const char*>;
  { T::kFieldType } -> std::convertible_to<const char*>;
};

template <ContentAssetName T>
struct FieldTraits<T> : AssetNameTraits<T> {
  static const char* name() { return T::kFieldType; }
  static void read(T& v, const Json& j, LoadContext& ctx, const char* f) {
    AssetNameTraits<T>::read(v, j, ctx, f, T::kAssetKind, T::kAssetNoun);
  }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {
  static const char* name() { return "bool"; }
  static void read(bool& v, const Json& j, LoadContext& ctx, const char* f) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<int>() != 0;
    else ctx.error(f, "expected true or false");
  }
  static Json write(bool v) { return v; }
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct FieldTraits<T> : PlainFieldTraits<T> {
  static const char* name() { return std::is_integral_v<T> ? "int" : "float"; }
  static void read(T& v, const Json& j, LoadContext& ctx, const char* f) {
    double d;
    if (!detail::readNumber(j, d)) return ctx.error(f, std::string("expected ") + name());
    if (std::is_integral_v<T> && d != static_cast<double>(static_cast<long long>(d)))
      return ctx.error(f, "expected a whole number");
    v = static_cast<T>(d);
  }
  static Json write(T v) { return v; }
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {
  static const char* name() { return "text"; }
  static void read(std::string& v, const Json& j, LoadContext& ctx, const char* f) {
    if (j.is_string()) v = j.get<std::string>();
    else ctx.error(f, "expected a text");
  }
  static Json write(const std::string& v) { return v; }
};

template <>
struct FieldTraits<Vec2> : PlainFieldTraits<Vec2> {
  static const char* name() { return "vector2"; }
  static void read(Vec2& v, const Json& j, LoadContext& ctx, const char* f) {
    float a[2] = {0, 0};
    if (!detail::readVector(j, a, 2, 2)) return ctx.error(f, "expected [x, y]");
    v = {a[0], a[1]};
  }
  static Json write(Vec2 v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vec3> : PlainFieldTraits<Vec3> {
  static const char* name() { return "vector3"; }
  static void read(Vec3& v, const Json& j, LoadContext& ctx, const char* f) {
    float a[3] = {0, 0, 0};
    if (!detail::readVector(j, a, 2, 3)) return ctx.error(f, "expected [x, y] or [x, y, z]");
    v = {a[0], a[1], a[2]};
  }
  static Json write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {
  static const char* name() { return "colour"; }
  static void read(Color& v, const Json& j, LoadContext& ctx, const char* f) {
    if (!detail::readColor(j, v)) ctx.error(f, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1");
  }
  static Json write(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::names;
};

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> : PlainFieldTraits<E> {
  static const char* name() { return "enum"; }
  static void read(E& v, const Json& j, LoadContext& ctx, const char* f) {
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<int>());
      return;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        int i = 0;
        for (const char* n : EnumNames<E>::names) {
          if (j.get<std::string>() == n) {
            v = static_cast<E>(i);
            return;
          }
          ++i;
        }
      }
    }
    ctx.error(f, "expected one of the enum's values");
  }
  static Json write(E v) {
    if constexpr (NamedEnum<E>) {
      int i = static_cast<int>(v);
      if (i >= 0 && i < int(std::size(EnumNames<E>::names))) return EnumNames<E>::names[i];
    }
    return static_cast<int>(v);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  using Item = FieldTraits<T>;
  static std::string name() { return std::string("list of ") + Item::name(); }
  static void read(std::vector<T>& v, const Json& j, LoadContext& ctx, const char* f) {
    if (!j.is_array()) return ctx.error(f, "expected a list");
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) Item::read(v[i], j[i], ctx, f);
  }
  static Json write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& x : v) out.push_back(Item::write(x));
    return out;
  }
  static void remap(std::vector<T>& v, const RemapTable& r) {
    for (auto& x : v) Item::remap(x, r);
  }
};

// A reference is written as an object path ("Canvas/Panel/Boy", "./Child", "../Sibling",
// "." for the object itself, "#id", or "$Template" for a template's root). A component
// reference takes the first component of its type on that object. null leaves it empty.
template <class T>
struct FieldTraits<Ref<T>> {
  static const char* name() {
    if constexpr (std::is_same_v<T, GameObject>) return "object";
    else return "component";
  }
  static void read(Ref<T>& v, const Json& j, LoadContext& ctx, const char* f) {
    v.setFieldName(f);
    if (j.is_null()) return v.reset();
    if (!j.is_string()) return ctx.error(f, "expected an object path");
    ctx.resolveObject(j.get<std::string>(), f, [&v, &ctx, f](GameObject& go) {
      if constexpr (std::is_same_v<T, GameObject>) {
        v = Ref<T>(&go);
      } else {
        T* c = go.getComponent<T>();
        if (!c) return ctx.error(f, "object '" + go.path() + "' has no component of the field's type");
        v = Ref<T>(c);
      }
      v.setFieldName(f);
    });
  }
  static Json write(const Ref<T>& v) {
    if (!v) return nullptr;
    return detail::objectPathOf(v.get());
  }
  static void remap(Ref<T>& v, const RemapTable& r) {
    if (Object* to = r.find(v.get())) {
      const char* f = v.fieldName();
      v = Ref<T>(static_cast<T*>(to));
      v.setFieldName(f);
    }
  }
};

}  // namespace engine

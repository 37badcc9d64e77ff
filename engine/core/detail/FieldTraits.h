// Field types that content can set: numbers, flags, texts, vectors, colours, enums,
// lists, and references to objects and components.
#pragma once

#include "engine/core/Reflection.h"  // this is its tail; included alone it brings the head first

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace detail {
bool readNumber(const Json& j, double& out);
// A JSON number as a float; infinite where it lies beyond float's range.
float floatOf(const Json& j);
bool readVector(const Json& j, float* out, int minCount, int maxCount);
bool readColor(const Json& j, Color& out);
std::string objectPathOf(const Object* o);
// A number as content would write it ("2e+09", "0.5").
std::string numberText(double v);
// Whether each of `n` values is finite and within ±kContentMagnitude (1e39 read as a float
// is infinite; 1e300 is finite as a double and overflows everything it touches).
bool withinMagnitude(const float* v, int n);
// The length of the longest start of `text` of at most `bytes` that ends on a whole character.
size_t utf8Prefix(std::string_view text, size_t bytes);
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
    // Checked before any conversion: a double beyond the type's range does not convert.
    if (!(std::abs(d) <= kContentMagnitude))
      return ctx.error(f, detail::numberText(d) + " is beyond what content may hold (±" +
                              detail::numberText(kContentMagnitude) + "); kept " + detail::numberText(double(v)));
    if (std::is_integral_v<T> && d != static_cast<double>(static_cast<long long>(d)))
      return ctx.error(f, "expected a whole number");
    if (std::is_unsigned_v<T> && d < 0) return ctx.error(f, "expected a number of 0 or more");
    v = static_cast<T>(d);
  }
  static Json write(T v) { return v; }
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {
  static const char* name() { return "text"; }
  static void read(std::string& v, const Json& j, LoadContext& ctx, const char* f) {
    if (!j.is_string()) return ctx.error(f, "expected a text");
    const auto& text = j.get_ref<const std::string&>();
    v = text.substr(0, detail::utf8Prefix(text, kContentTextBytes));
    if (v.size() < text.size())
      ctx.error(f, "a text of " + std::to_string(text.size()) + " bytes; kept the first " + std::to_string(v.size()));
  }
  static Json write(const std::string& v) { return v; }
};

namespace detail {
inline std::string outOfBounds() {
  return "each value must be a number within ±" + numberText(kContentMagnitude) + "; kept the one before";
}
}  // namespace detail

template <>
struct FieldTraits<Vec2> : PlainFieldTraits<Vec2> {
  static const char* name() { return "vector2"; }
  static void read(Vec2& v, const Json& j, LoadContext& ctx, const char* f) {
    float a[2] = {0, 0};
    if (!detail::readVector(j, a, 2, 2)) return ctx.error(f, "expected [x, y]");
    if (!detail::withinMagnitude(a, 2)) return ctx.error(f, detail::outOfBounds());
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
    if (!detail::withinMagnitude(a, 3)) return ctx.error(f, detail::outOfBounds());
    v = {a[0], a[1], a[2]};
  }
  static Json write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {
  static const char* name() { return "colour"; }
  static void read(Color& v, const Json& j, LoadContext& ctx, const char* f) {
    Color c = v;
    if (!detail::readColor(j, c))
      return ctx.error(f, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1");
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    bool clamped = false;
    for (float* ch : channels) {
      // NaN fails both tests and becomes 0.
      float kept = *ch >= 0 ? (*ch <= 1 ? *ch : 1.0f) : 0.0f;
      clamped = clamped || kept != *ch;
      *ch = kept;
    }
    if (clamped) ctx.error(f, "each channel of a colour lies in 0..1; kept the nearest");
    v = c;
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
      // Checked as a double first: an integer beyond long long's range has no long long.
      if (std::abs(j.get<double>()) > kContentMagnitude) return ctx.error(f, "expected one of the enum's values");
      long long n = j.get<long long>();
      if constexpr (NamedEnum<E>) {
        if (n < 0 || n >= static_cast<long long>(std::size(EnumNames<E>::names)))
          return ctx.error(f, std::to_string(n) + " is none of the enum's values (0 to " +
                                  std::to_string(std::size(EnumNames<E>::names) - 1) + ")");
      }
      v = static_cast<E>(n);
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
    size_t n = std::min(j.size(), kContentItems);
    if (n < j.size())
      ctx.error(f, "a list of " + std::to_string(j.size()) + " items; kept the first " + std::to_string(n));
    v.clear();
    v.resize(n);
    for (size_t i = 0; i < n; ++i) Item::read(v[i], j[i], ctx, f);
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
        static_cast<void>(ctx);  // only a component reference can miss its type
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

namespace detail {
// Clamps one number into [min, max]; true when it lay outside.
inline bool clampNumber(double& d, const FieldRange& r) {
  double kept = std::clamp(d, r.min, r.max);
  if (kept == d) return false;
  d = kept;
  return true;
}

inline std::string rangeText(const FieldRange& r) { return "(" + numberText(r.min) + " to " + numberText(r.max) + ")"; }
}  // namespace detail

template <class T>
void keepInRange(T& v, const FieldRange& range, LoadContext& ctx, const char* field) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    double d = static_cast<double>(v), was = d;
    if (detail::clampNumber(d, range)) {
      v = static_cast<T>(d);
      ctx.error(field, detail::numberText(was) + " is out of range " + detail::rangeText(range) + "; kept " +
                           detail::numberText(double(v)));
    }
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
    bool clamped = false;
    auto one = [&](float& c) {
      double d = c;
      if (detail::clampNumber(d, range)) c = static_cast<float>(d), clamped = true;
    };
    one(v.x);
    one(v.y);
    if constexpr (std::is_same_v<T, Vec3>) one(v.z);
    if (clamped) ctx.error(field, "each value lies in " + detail::rangeText(range) + "; kept the nearest");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v.size() <= range.maxSize) return;
    ctx.error(field, "a text of " + std::to_string(v.size()) + " bytes is longer than " +
                         std::to_string(range.maxSize) + "; kept the start");
    v.resize(detail::utf8Prefix(v, range.maxSize));
  } else if constexpr (requires {
                         v.resize(0);
                         v.begin();
                       } &&
                       !std::is_same_v<T, std::vector<bool>>) {
    if (v.size() > range.maxSize) {
      ctx.error(field, "a list of " + std::to_string(v.size()) + " items is longer than " +
                           std::to_string(range.maxSize) + "; kept the first");
      v.resize(range.maxSize);
    }
    for (auto& item : v) keepInRange(item, range, ctx, field);
  }
}

}  // namespace engine

/*
 * Keeps the table of component types and holds the helpers that field readers share. Registration
 * only queues a thunk; the first lookup by name, by C++ type or through allTypes() runs the queued
 * thunks, and each builds its description through newType(). The helpers turn JSON into numbers,
 * vectors and colours and return false on a wrong shape, leaving the report to the caller.
 */
#include "engine/core/Reflection.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

struct Registry {
  std::vector<std::function<void()>> thunks;
  std::map<std::string, std::unique_ptr<TypeDesc>, std::less<>> byName;
  // Points into the descriptions that byName owns.
  std::unordered_map<std::type_index, TypeDesc*> byType;
  size_t built = 0;
};

// A function-local static exists from its first use, so registrations from static initialisers
// work in whatever order the source files are initialised.
Registry& registry() {
  static Registry r;
  return r;
}

// Builds the descriptions registered since the last lookup (static initialisers add them).
Registry& builtRegistry() {
  // `built` moves past a thunk before that thunk runs, so a lookup made from inside one does not
  // start it again.
  auto& r = registry();
  while (r.built < r.thunks.size()) r.thunks[r.built++]();
  return r;
}

}  // namespace

namespace detail {

void registerDeferred(std::function<void()> thunk) { registry().thunks.push_back(std::move(thunk)); }

TypeDesc& newType(std::string name, std::type_index type) {
  auto& r = registry();
  assert(!r.byName.count(name) && "component type registered twice");
  auto d = std::make_unique<TypeDesc>();
  d->name = name;
  d->type = type;
  // The description lives on the heap, so this reference, and the pointer TypeInfo::field()
  // captures, stay valid as the map grows.
  TypeDesc& ref = *d;
  r.byType[type] = d.get();
  r.byName[std::move(name)] = std::move(d);
  return ref;
}

bool readNumber(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

float floatOf(const Json& j) {
  // A double beyond float's range has no float to convert to: it is taken as infinite, which
  // every bound check refuses.
  double d = j.get<double>();
  if (std::abs(d) > double(std::numeric_limits<float>::max())) return d < 0 ? -HUGE_VALF : HUGE_VALF;
  return static_cast<float>(d);
}

// A single number fills all maxCount slots. A shorter array leaves the remaining slots as the
// caller set them, and a bad item returns false with the earlier ones already written, so `out`
// counts only on success.
bool readVector(const Json& j, float* out, int minCount, int maxCount) {
  if (j.is_number()) {
    for (int i = 0; i < maxCount; ++i) out[i] = floatOf(j);
    return true;
  }
  if (!j.is_array() || int(j.size()) < minCount || int(j.size()) > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = floatOf(j[i]);
  }
  return true;
}

static int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool readColor(const Json& j, Color& out) {
  if (j.is_array()) {
    // Alpha stays 1 when only three components are given, in an array or as "#RRGGBB".
    float a[4] = {1, 1, 1, 1};
    if (!readVector(j, a, 3, 4)) return false;
    out = {a[0], a[1], a[2], a[3]};
    return true;
  }
  if (!j.is_string()) return false;
  std::string s = j.get<std::string>();
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
  float ch[4] = {1, 1, 1, 1};
  // `i` is the position before each digit pair: 0, 2, 4 and, with alpha, 6. In "#FF8000" the pair
  // at i = 2 is "80", so ch[1] is 128 / 255, about 0.5.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    ch[i / 2] = float(hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1000000 gives
// "1e+06".
std::string numberText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// The test is negated so that NaN, which fails every comparison, is refused along with the
// infinities from floatOf().
bool withinMagnitude(const float* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!(std::abs(v[i]) <= kContentMagnitude)) return false;
  return true;
}

// The longest cut of at most `bytes` bytes that splits no character. In "aé" (61 C3 A9) a limit of
// 2 lands on A9, steps back to C3 and returns 1.
size_t utf8Prefix(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text.size();
  // A continuation byte (10xxxxxx) cannot start a character: step back to one that does.
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return bytes;
}

// A component is named by its object's path, a colon and its type. A null pointer fails both casts
// and gives "?".
std::string objectPathOf(const Object* o) {
  if (auto* go = dynamic_cast<const GameObject*>(o)) return go->path();
  if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().path() + ":" + c->type().name;
  return "?";
}

}  // namespace detail

const char* argKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::Text: return "text";
    case ArgKind::Object: return "object";
  }
  return "?";
}

const FieldDesc* TypeDesc::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodDesc* TypeDesc::method(std::string_view n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

const TypeDesc* findType(std::string_view name) {
  auto& r = builtRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

// Matches the exact type only; a class derived from a registered one is not found through its
// base.
const TypeDesc* findType(std::type_index type) {
  auto& r = builtRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeDesc*> allTypes() {
  std::vector<const TypeDesc*> out;
  for (auto& [n, d] : builtRegistry().byName) out.push_back(d.get());
  return out;
}

}  // namespace engine

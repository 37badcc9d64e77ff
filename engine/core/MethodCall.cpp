/*
 * Reads, writes and performs method calls that content describes by name. Reading splits the
 * method name, resolves the target object, and checks that it has the method and that the argument
 * fits, so mistakes surface as load errors. invoke() looks the method up again by name through
 * findMethodOwner, the same search that reading uses, and passes the stored argument.
 */
#include "engine/core/MethodCall.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

Component* findMethodOwner(GameObject& go, std::string_view component, std::string_view method,
                           const MethodDesc** desc) {
  // Components are tried in their order on the object, so with an empty `component` the earliest
  // one that has the method wins. `desc` may be null and is written only on success.
  for (auto& c : go.components()) {
    if (!component.empty() && c->type().name != component) continue;
    if (const MethodDesc* m = c->type().method(method)) {
      if (desc) *desc = m;
      return c.get();
    }
  }
  return nullptr;
}

bool readArg(const Json& j, ArgKind kind, Arg& out) {
  out.kind = kind;
  switch (kind) {
    case ArgKind::None: return j.is_null();
    // The range is tested as a double before the conversion to int, which would otherwise mangle a
    // large value unnoticed. 2.0 is refused, since the library holds it as a float.
    case ArgKind::Int:
      // Arguments keep the bounds of the fields they stand for (an int of 1e12 has no int).
      if (!j.is_number_integer() || std::abs(j.get<double>()) > kContentMagnitude) return false;
      out.i = j.get<int>();
      return true;
    case ArgKind::Float:
      // A whole number is accepted here too, so content may write 3 for a float.
      if (!j.is_number()) return false;
      out.f = detail::floatOf(j);
      return detail::withinMagnitude(&out.f, 1);
    case ArgKind::Bool:
      if (!j.is_boolean()) return false;
      out.b = j.get<bool>();
      return true;
    case ArgKind::Text:
      if (!j.is_string()) return false;
      out.s = j.get<std::string>();
      return true;
    // Only the form is checked; the path is left for FieldTraits<MethodCall>::read to resolve into
    // `out.o`.
    case ArgKind::Object: return j.is_null() || j.is_string();
  }
  return false;
}

bool MethodCall::invoke() const {
  // The target may have been destroyed since loading, in which case the Ref reads as null and the
  // message says so.
  GameObject* go = target.get();
  const MethodDesc* m = nullptr;
  Component* c = go ? findMethodOwner(*go, component, method, &m) : nullptr;
  if (!c) {
    logError("call",
             "cannot call '" + method + "': " + (go ? "no such method on '" + go->path() + "'" : "target is gone"));
    return false;
  }
  m->call(*c, arg);
  return true;
}

void FieldTraits<MethodCall>::read(MethodCall& v, const Json& j, LoadContext& ctx, const char* f) {
  // The target is checked too: a stored call whose target was gone reads back as null.
  if (!j.is_object() || !j.contains("target") || !j["target"].is_string() || !j.contains("method") ||
      !j["method"].is_string())
    return ctx.error(f, "expected {\"target\": path, \"method\": \"Type.Method\", \"arg\": value}");
  std::string full = j["method"].get<std::string>();
  // "WashRoom.BasinTapClicked" becomes component "WashRoom" and method "BasinTapClicked"; without
  // a dot the component stays empty and the whole text is the method.
  size_t dot = full.find('.');
  v.component = dot == std::string::npos ? "" : full.substr(0, dot);
  v.method = dot == std::string::npos ? full : full.substr(dot + 1);
  // A missing "arg" becomes null, which fits a method without an argument or one that takes an
  // object.
  Json arg = j.value("arg", Json());
  // The callback owns copies of `full` and `arg` but refers to `v` and `ctx`, so both must still
  // be alive when it runs.
  ctx.resolveObject(j["target"].get<std::string>(), f, [&v, &ctx, f, full, arg](GameObject& go) {
    const MethodDesc* m = nullptr;
    if (!findMethodOwner(go, v.component, v.method, &m))
      return ctx.error(f, "object '" + go.path() + "' has no method '" + full + "'");
    if (!readArg(arg, m->arg, v.arg))
      return ctx.error(f, "method '" + full + "' takes " +
                              (m->arg == ArgKind::None ? std::string("no argument")
                                                       : std::string("a ") + argKindName(m->arg) + " argument"));
    // Set only after both checks pass, so a refused call does not gain a target.
    v.target = Ref<GameObject>(&go);
    // An object argument needs a second lookup of its own; null skips it.
    if (m->arg == ArgKind::Object && arg.is_string())
      ctx.resolveObject(arg.get<std::string>(), f, [&v](GameObject& o) { v.arg.o = Ref<GameObject>(&o); });
  });
}

void FieldTraits<MethodCall>::remap(MethodCall& v, const RemapTable& r) {
  FieldTraits<Ref<GameObject>>::remap(v.target, r);
}

Json FieldTraits<MethodCall>::write(const MethodCall& v) {
  Json j = {{"target", FieldTraits<Ref<GameObject>>::write(v.target)},
            {"method", v.component.empty() ? v.method : v.component + "." + v.method}};
  switch (v.arg.kind) {
    case ArgKind::Int: j["arg"] = v.arg.i; break;
    case ArgKind::Float: j["arg"] = v.arg.f; break;
    case ArgKind::Bool: j["arg"] = v.arg.b; break;
    case ArgKind::Text: j["arg"] = v.arg.s; break;
    case ArgKind::Object: j["arg"] = FieldTraits<Ref<GameObject>>::write(v.arg.o); break;
    // No "arg" is written, and read() takes its absence as null, which suits this kind.
    case ArgKind::None: break;
  }
  return j;
}

}  // namespace engine

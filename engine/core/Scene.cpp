// Scene files: reading, template expansion and building objects.
#include <map>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/core/detail/SceneBuilder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Keys of an object entry with a fixed meaning; buildObject takes a key outside this set, comments
// aside, for a component type. std::less<> lets count() accept a string_view without building a
// string first.
const std::set<std::string, std::less<>> kReserved = {"name",  "tag",  "active", "id",       "pos",      "rot",
                                                      "scale", "size", "pivot",  "children", "template", "set"};

// Content files take // comments; a key that starts so is one too. Any other key is a field or
// a component, and one the game does not have is reported ("__x", a typo), never skipped.
bool isComment(std::string_view key) { return key.starts_with("//"); }

// An entry's name, or "" when it has none or a name that is not a text (reported when built).
std::string nameOf(const Json& entry) {
  auto it = entry.is_object() ? entry.find("name") : entry.end();
  // get<std::string>() throws on a value of another JSON type, hence the is_string() test before
  // it.
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The parsed file, or nothing with the reason added to `errors`.
std::optional<Json> readJson(const fs::path& path, const std::string& label, std::vector<std::string>& errors) {
  std::string error;
  auto j = readContentJson(path, label, error);
  if (!j) errors.push_back(error);
  return j;
}

// Merges templates into object entries, at the JSON level.
class Expander {
 public:
  Expander(fs::path contentDir, std::vector<std::string>& errors) : dir_(std::move(contentDir)), errors_(errors) {}

  // Starts from a copy of the expanded template, or from an empty object, and lays the entry's own
  // keys over it. applyOverride consumes "template" and "set", so an expanded entry has neither
  // and can pass through here again unchanged.
  Json expand(const Json& entry, const std::string& file) {
    if (!entry.is_object()) {
      errors_.push_back(file + ": an object entry must be a JSON object");
      // An empty object keeps the entry's place in the list and can still be merged into or built,
      // which a null could not.
      return Json::object();
    }
    Json result;
    if (entry.contains("template")) {
      if (!entry["template"].is_string()) {
        errors_.push_back(file + ": \"template\" must be a template name");
        return Json::object();
      }
      result = loadTemplate(entry["template"].get<std::string>(), file);
    } else {
      result = Json::object();
    }
    applyOverride(result, entry, file);
    // Comes after the override so that children added by the entry, or by its "set", get their own
    // templates expanded too. Those that came with the template were expanded already and just
    // pass through again.
    if (result.contains("children")) {
      Json expanded = Json::array();
      for (const Json& c : result["children"]) expanded.push_back(expand(c, file));
      result["children"] = std::move(expanded);
    }
    return result;
  }

  // Returns a copy of the expanded template, from the cache after the first successful load. A
  // template that is missing or unreadable is not cached, so each use of it adds its own error
  // naming `from`, the file that asked.
  Json loadTemplate(const std::string& name, const std::string& from) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    std::string file = "templates/" + name + ".json";
    // stack_ holds the templates being expanded right now. If A uses B and B uses A, the second
    // request for A finds it here and yields an empty object; without this test the two would
    // recurse without end.
    if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
      errors_.push_back(from + ": template '" + name + "' includes itself");
      return Json::object();
    }
    std::error_code ec;
    if (!fs::is_regular_file(dir_ / file, ec)) {
      errors_.push_back(from + ": no template '" + name + "' (" + file + ")");
      return Json::object();
    }
    auto j = readJson(dir_ / file, file, errors_);
    if (!j) return Json::object();
    // The name must be on the stack for the whole of expand(), which comes back to loadTemplate
    // for nested templates, and off it afterwards, so that siblings may use the same template.
    stack_.push_back(name);
    Json expanded = expand(*j, file);
    stack_.pop_back();
    cache_[name] = expanded;
    return expanded;
  }

 private:
  // Lays the keys of `over` on `base`, which must be a JSON object. Children are appended, "set"
  // patches descendants, component objects are merged field by field, and other values replace
  // what was there.
  void applyOverride(Json& base, const Json& over, const std::string& file) {
    for (auto it = over.begin(); it != over.end(); ++it) {
      const std::string& key = it.key();
      const Json& val = it.value();
      if (key == "template" || isComment(key)) continue;
      if (key == "children") {
        if (!val.is_array()) {
          errors_.push_back(file + ": object '" + nameOf(over) + "' field 'children': must be a list of objects, not " +
                            std::string(val.type_name()));
          continue;
        }
        if (!base.contains("children")) base["children"] = Json::array();
        // Appended, not merged by name: a template with 2 children used by an entry with 1 gives
        // 3. Changing a child that the template brought takes "set".
        for (const Json& c : val) base["children"].push_back(c);
      } else if (key == "set") {
        applySet(base, val, file);
      } else if (!kReserved.count(key) && base.contains(key) && base[key].is_object() && val.is_object()) {
        // merge_patch follows JSON Merge Patch: fields left out stay, a null removes the field,
        // and nested arrays are replaced whole. {"a": 1, "b": 2} patched with {"b": 3, "a": null}
        // becomes {"b": 3}. A component given as an array misses this branch and is replaced as a
        // whole.
        base[key].merge_patch(val);
      } else {
        base[key] = val;
      }
    }
  }

  // "set": {"Child/Grandchild": {partial entry}} patches descendants by their names.
  void applySet(Json& base, const Json& set, const std::string& file) {
    if (!set.is_object()) {
      errors_.push_back(file + ": \"set\" must map child paths to entries");
      return;
    }
    for (auto it = set.begin(); it != set.end(); ++it) {
      // The path is followed through the tree as it stands now: children from the template are
      // expanded already, while the entry's own children still await expansion, so names inside
      // their templates cannot be reached from here.
      Json* target = findChild(base, it.key());
      if (!target) {
        errors_.push_back(file + ": \"set\" names no child '" + it.key() + "' in '" + nameOf(base) + "'");
        continue;
      }
      if (!it.value().is_object()) {
        errors_.push_back(file + ": \"set\" of '" + it.key() + "' must be an object of fields, not " +
                          std::string(it.value().type_name()));
        continue;
      }
      // Patches go through the same rules as a whole entry, so one may append children or carry a
      // nested "set". A "template" key in it is skipped.
      applyOverride(*target, it.value(), file);
    }
  }

  // Takes one name off the path per round: "Arm/Hand" looks for "Arm" among the children of base,
  // then for "Hand" among those of Arm. The first of several equal names wins, and an empty path
  // gives base itself. The pointer leads into base's own JSON, so it must not be kept once a
  // children list on the way changes.
  static Json* findChild(Json& base, std::string_view path) {
    Json* at = &base;
    while (!path.empty()) {
      size_t slash = path.find('/');
      std::string part(path.substr(0, slash));
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (!at->contains("children")) return nullptr;
      Json* next = nullptr;
      for (Json& c : (*at)["children"])
        if (nameOf(c) == part) {
          next = &c;
          break;
        }
      if (!next) return nullptr;
      at = next;
    }
    return at;
  }

  fs::path dir_;
  std::vector<std::string>& errors_;
  std::map<std::string, Json> cache_;
  std::vector<std::string> stack_;
};

// Accepts a bare array or {"objects": [...]}. Any other shape gives a null Json, which the caller
// detects with is_array(), so that an empty scene and a malformed one stay apart.
Json objectList(const Json& scene) {
  if (scene.is_array()) return scene;
  if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array()) return scene["objects"];
  return Json();
}

}  // namespace

bool isReservedKey(std::string_view key) { return kReserved.count(key) || isComment(key); }

// The returned data is never null; problems are collected in its errors and whatever could be
// expanded is kept beside them. The Expander writes straight into data->errors, so data has to
// exist before it.
std::shared_ptr<SceneData> expandSceneJson(const fs::path& contentDir, const Json& scene, std::string file) {
  auto data = std::make_shared<SceneData>();
  data->file = std::move(file);
  Json list = objectList(scene);
  if (!list.is_array()) {
    data->errors.push_back(data->file + ": a scene is {\"objects\": [...]}");
    return data;
  }
  Expander ex(contentDir, data->errors);
  try {
    // One Expander serves the whole list, so a template used by many entries is read and expanded
    // once. If an entry throws, those before it stay in the result and the rest are not expanded.
    for (const Json& entry : list) data->objects.push_back(ex.expand(entry, data->file));
  } catch (const std::exception& e) {
    // The expander checks what it reads; this names the file should a check be missing.
    data->errors.push_back(data->file + ": " + e.what());
  }
  return data;
}

// Reports a missing or unreadable file through the errors of the returned data, which still
// carries name and file. `progress` may be null; it steps through 0.25, 0.6 and 1.0, and on
// failure stays at the last step reached, so 1.0 must not be what a waiting caller depends on.
std::shared_ptr<SceneData> readSceneFile(const fs::path& contentDir, const std::string& name,
                                         std::atomic<float>* progress) {
  std::string file = "scenes/" + name + ".json";
  std::error_code ec;
  if (!fs::is_regular_file(contentDir / file, ec)) {
    auto data = std::make_shared<SceneData>();
    data->name = name;
    data->file = file;
    data->errors.push_back(file + ": no such scene '" + name + "'");
    return data;
  }
  if (progress) *progress = 0.25f;
  std::vector<std::string> errors;
  auto j = readJson(contentDir / file, file, errors);
  if (!j) {
    auto data = std::make_shared<SceneData>();
    data->name = name;
    data->file = file;
    data->errors = errors;
    return data;
  }
  if (progress) *progress = 0.6f;
  auto data = expandSceneJson(contentDir, *j, file);
  data->name = name;
  if (progress) *progress = 1.0f;
  return data;
}

Json readTemplateJson(const fs::path& contentDir, const std::string& name, std::vector<std::string>& errors) {
  // A new Expander per call means an empty cache, so the template files are read from disk again
  // each time.
  Expander ex(contentDir, errors);
  return ex.loadTemplate(name, "templates/" + name + ".json");
}

// --- Building ---------------------------------------------------------------------

class SceneBuilder::Context : public LoadContext {
 public:
  explicit Context(SceneBuilder& b) : b_(b) {}

  // Builds the message from whatever objectPath and component hold at that moment, so both must be
  // kept up to date while building. Empty parts are left out; a full one reads "scenes/a.json:
  // object 'Hut/Door' component 'Lock' field 'key': ...".
  void error(std::string_view field, std::string_view message) override {
    std::string e = b_.file_ + ": object '" + objectPath + "'";
    if (!component.empty()) e += " component '" + component + "'";
    if (!field.empty()) e += " field '" + std::string(field) + "'";
    b_.errors_.push_back(e + ": " + std::string(message));
  }

  // Only queues the request, because the path may name an object further down the list that is not
  // built yet. The current object, its path and the component are stored so that resolveAll can
  // report a failure where the reference was written.
  void resolveObject(const std::string& path, std::string_view field, std::function<void(GameObject&)> apply) override {
    pending_.push_back({path, std::string(field), current, objectPath, component, std::move(apply)});
  }

  bool assetExists(std::string_view kind, std::string_view name) override { return assets::exists(kind, name); }

  void resolveAll() {
    for (size_t i = 0; i < pending_.size(); ++i) {
      // A copy, with the loop going by index: `apply` may call resolveObject, which grows pending_
      // and can move its elements. Requests added that way are handled in the same loop.
      Pending p = pending_[i];
      current = p.owner;
      objectPath = p.objectPath;
      component = p.component;
      if (GameObject* go = lookup(p.path, p.owner)) p.apply(*go);
      else error(p.field, "no object at path '" + p.path + "'");
    }
    pending_.clear();
  }

  GameObject* current = nullptr;
  std::string objectPath;
  std::string component;
  // Filled from the "id" keys and searched by "#id" paths. When two entries share an id, the one
  // built last holds it.
  std::map<std::string, GameObject*> ids;
  // Where a path without a prefix starts its search: the top objects of this build or, when
  // building under a parent, the root of that parent's tree.
  std::vector<GameObject*> roots;

 private:
  struct Pending {
    std::string path, field;
    GameObject* owner;
    std::string objectPath, component;
    std::function<void(GameObject&)> apply;
  };

  // The first characters choose the starting point: "$name" asks the world for a template object,
  // "#id" looks in ids, "." and "./" start at the owner, "../" above it, and any other path at a
  // root. Null means not found, which resolveAll turns into an error.
  GameObject* lookup(const std::string& path, GameObject* owner) {
    if (path.empty()) return nullptr;
    if (path[0] == '$') return b_.world_.templateObject(path.substr(1));
    if (path[0] == '#') {
      auto it = ids.find(path.substr(1));
      return it == ids.end() ? nullptr : it->second;
    }
    if (path == ".") return owner;
    if (path.starts_with("./")) return childOf(owner, path.substr(2));
    if (path.starts_with("../")) {
      Transform* at = &owner->transform();
      std::string_view rest = path;
      // Each "../" climbs one level. From A/B/C, "../../Door" climbs to B, then A, and looks for
      // Door below A. Climbing past the root leaves `at` null and the path unresolved.
      while (rest.starts_with("../") && at) {
        at = at->parent();
        rest.remove_prefix(3);
      }
      if (!at) return nullptr;
      return rest.empty() ? &at->gameObject() : childOf(&at->gameObject(), rest);
    }
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    // The first root with a matching name decides: if it lacks the rest of the path, the lookup
    // fails and later roots of that name are not tried. Objects of this build come before those
    // already in the world.
    for (GameObject* r : roots)
      if (r->name == first) return rest.empty() ? r : childOf(r, rest);
    // Pooled objects are made without a world, so their paths are not looked up among the world's
    // roots.
    if (!b_.pool_)
      for (GameObject* r : b_.world_.roots())
        if (r->name == first) return rest.empty() ? r : childOf(r, rest);
    return nullptr;
  }

  static GameObject* childOf(GameObject* go, std::string_view path) {
    Transform* t = go->transform().find(path);
    return t ? &t->gameObject() : nullptr;
  }

  SceneBuilder& b_;
  std::vector<Pending> pending_;
};

// With a pool the new objects are owned by it and belong to no world; with null the world makes
// them. The world and the pool are held by reference and pointer, so both must outlive the
// builder.
SceneBuilder::SceneBuilder(World& world, std::string file, std::vector<std::unique_ptr<GameObject>>* pool)
    : world_(world), file_(std::move(file)), pool_(pool) {}

std::vector<GameObject*> SceneBuilder::build(const Json& list, Transform* parent) {
  Context ctx(*this);
  std::vector<GameObject*> top;
  for (const Json& entry : list) {
    GameObject* go = buildObject(entry, parent, ctx);
    top.push_back(go);
    if (!parent) ctx.roots.push_back(go);
  }
  if (parent) ctx.roots.push_back(&parent->root()->gameObject());
  // References are resolved once the whole list stands, so an entry may point to one that comes
  // after it. The roots must be complete by then.
  ctx.resolveAll();
  return top;
}

// Extends the parent's origin, not its path, so a repeated name stays distinct all the way down:
// two roots named Crate get "Crate" and "Crate#2", and a Lid in the second gets "Crate#2/Lid". The
// parent's origin must be set first, which building parents before children ensures.
std::string SceneBuilder::uniqueOrigin(const GameObject& go) {
  const Transform* parent = go.transform().parent();
  const std::string& above = parent ? parent->gameObject().origin : std::string();
  std::string origin = above.empty() ? go.path() : above + "/" + go.name;
  std::string candidate = origin;
  for (int n = 2; origins_.count(candidate); ++n) candidate = origin + "#" + std::to_string(n);
  origins_.insert(candidate);
  return candidate;
}

// Builds one object, then its children by recursion. The order matters: link to the parent, name,
// origin, transform, components, children. Errors are reported and building goes on with defaults,
// so the result is never null.
GameObject* SceneBuilder::buildObject(const Json& entry, Transform* parent, Context& ctx) {
  GameObject* go;
  if (pool_) {
    pool_->push_back(std::unique_ptr<GameObject>(new GameObject(nullptr)));
    go = pool_->back().get();
  } else {
    go = world_.newObject();
  }
  built_.push_back(go);
  go->name = "GameObject";
  if (parent) {
    // Both sides of the link are set by hand, and before path() is called, so that the path
    // includes the ancestors.
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  ctx.current = go;
  ctx.component.clear();
  // Set twice: an error about "name" itself needs a path too, and gets one with the default name;
  // after readText the path has the real one.
  ctx.objectPath = go->path();
  readText(entry, "name", go->name, ctx);
  ctx.objectPath = go->path();
  if (!pool_) go->origin = uniqueOrigin(*go);
  readText(entry, "tag", go->tag, ctx);
  if (entry.contains("active")) {
    if (entry["active"].is_boolean()) go->activeSelf_ = entry["active"].get<bool>();
    else ctx.error("active", "expected true or false");
  }
  if (entry.contains("id")) {
    if (entry["id"].is_string()) ctx.ids[entry["id"].get<std::string>()] = go;
    else ctx.error("id", "expected a text");
  }
  readTransform(*go, entry, ctx);
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (isReservedKey(it.key())) continue;
    // An array attaches one component of this type per element, which is how an object gets
    // several of the same type.
    if (it.value().is_array()) {
      for (const Json& fields : it.value()) readComponent(*go, it.key(), fields, ctx);
    } else {
      readComponent(*go, it.key(), it.value(), ctx);
    }
    ctx.current = go;
  }
  if (entry.contains("children")) {
    if (!entry["children"].is_array()) ctx.error("children", "expected a list of objects");
    else
      for (const Json& child : entry["children"]) buildObject(child, go->transform_, ctx);
    // The children left their own paths here; restoring this object's keeps later messages from
    // naming the wrong one.
    ctx.objectPath = go->path();
  }
  return go;
}

// Leaves `out` as it was when the key is missing or not a text, so defaults set by the caller
// stand.
void SceneBuilder::readText(const Json& entry, const char* key, std::string& out, Context& ctx) {
  if (!entry.contains(key)) return;
  if (entry[key].is_string()) out = entry[key].get<std::string>();
  else ctx.error(key, "expected a text");
}

namespace {

// Where a transform's values may lie: wide enough for every scene, narrow enough that sizes
// times scales stay far from float's end and the physics' limits.
struct TransformBounds {
  float min, max;
};
constexpr TransformBounds kPositionBounds{-1e6f, 1e6f};
constexpr TransformBounds kRotationBounds{-1e6f, 1e6f};
constexpr TransformBounds kScaleBounds{-1000, 1000};
constexpr TransformBounds kSizeBounds{0, 1e6f};
constexpr TransformBounds kPivotBounds{-1000, 1000};

bool within(const float* v, int n, TransformBounds b) {
  for (int i = 0; i < n; ++i)
    if (!(v[i] >= b.min && v[i] <= b.max)) return false;
  return true;
}

std::string outside(TransformBounds b) {
  return "each value lies in " + detail::numberText(b.min) + " to " + detail::numberText(b.max) +
         "; kept the one before";
}

}  // namespace

void SceneBuilder::readTransform(GameObject& go, const Json& entry, Context& ctx) {
  Transform& t = go.transform();
  // Reads one transform value; true when it is there, well formed and within its bounds.
  auto read = [&](const char* key, float* v, int minCount, int maxCount, TransformBounds b, const char* expected) {
    auto it = entry.find(key);
    if (it == entry.end()) return false;
    if (!detail::readVector(*it, v, minCount, maxCount)) return ctx.error(key, expected), false;
    if (!within(v, maxCount, b)) return ctx.error(key, outside(b)), false;
    return true;
  };
  float v[3] = {0, 0, 0};
  if (read("pos", v, 2, 3, kPositionBounds, "expected [x, y] or [x, y, z]")) t.setLocalPosition({v[0], v[1], v[2]});
  // The type is tested first because `rot` is a plain number: [90] is reported here and does not
  // get as far as read().
  if (auto it = entry.find("rot"); it != entry.end() && !it->is_number()) ctx.error("rot", "expected degrees");
  else if (read("rot", v, 1, 1, kRotationBounds, "expected degrees")) t.setLocalRotation(v[0]);
  float s[3] = {1, 1, 1};
  // With two numbers z is set to 1 explicitly: [2, 3] gives (2, 3, 1). A single number or three
  // numbers use the z that was read.
  if (read("scale", s, 2, 3, kScaleBounds, "expected a number, [x, y] or [x, y, z]"))
    t.setLocalScale({s[0], s[1], entry["scale"].is_number() || entry["scale"].size() == 3 ? s[2] : 1});
  // setSize also marks the transform as having a rectangle, so an object without a valid "size"
  // keeps its default size but hasRect() stays false.
  if (read("size", v, 2, 2, kSizeBounds, "expected [width, height]")) t.setSize({v[0], v[1]});
  if (read("pivot", v, 2, 2, kPivotBounds, "expected [x, y] in 0..1")) t.setPivot({v[0], v[1]});
}

// Checks type and shape before attaching, so a rejected entry adds no component. After that a bad
// field costs just that field: it is reported and the others are still read.
void SceneBuilder::readComponent(GameObject& go, const std::string& type, const Json& fields, Context& ctx) {
  const TypeDesc* desc = findType(type);
  ctx.component.clear();
  if (!desc) return ctx.error("", "unknown component type '" + type + "'");
  if (desc->type == std::type_index(typeid(Transform))) return ctx.error("", "the transform is set with pos/rot/scale");
  if (!fields.is_object()) return ctx.error("", "component '" + type + "' must be an object of fields");
  Component* c = go.attach(desc->create(), *desc);
  // Set only after the checks above, whose messages name the type themselves where it is needed.
  ctx.component = type;
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    // Handled ahead of the registered fields since it belongs to Component itself; a field
    // registered under this name would not be reached.
    if (key == "enabled") {
      if (it.value().is_boolean()) c->enabled_ = it.value().get<bool>();
      else ctx.error(key, "expected true or false");
      continue;
    }
    // Some components name fields with a leading underscore ("_animations"): a registered
    // field wins over the comment convention.
    const FieldDesc* f = desc->field(key);
    if (!f) {
      if (!isComment(key)) ctx.error(key, "component '" + type + "' has no field '" + key + "'");
      continue;
    }
    try {
      // A field that refers to another object may call ctx.resolveObject here, in which case its
      // value arrives later, in resolveAll.
      f->read(*c, it.value(), ctx);
    } catch (const std::exception& e) {
      ctx.error(key, "cannot be read: " + jsonProblem(e));
    }
  }
  ctx.component.clear();
}

}  // namespace engine

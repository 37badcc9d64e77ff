#include "shell/SceneSnapshot.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsBody.h"

using namespace engine;

namespace {

Json vec3(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

// The text under `key`, or "" when there is none or it is not a text.
std::string textOf(const Json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Writes `out` only when all three numbers are there; otherwise the caller's value is untouched.
bool readVec3(const Json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

// The scene's own objects (what its file placed; not those that live across scenes), in
// creation order.
std::vector<GameObject*> sceneObjects(const World& world) {
  std::vector<GameObject*> out;
  for (GameObject* go : world.objects()) {
    const Transform* root = go->transform().root();
    // The test is on the root, so everything below an object that lives across scenes is left out
    // with it.
    if (!go->origin.empty() && !go->destroyRequested() && !root->gameObject().persistent()) out.push_back(go);
  }
  return out;
}

Json componentsOf(const GameObject& go) {
  Json list = Json::array();
  for (const auto& c : go.components()) {
    // Place, rotation, scale and parent are stored in the object's own entry, so the Transform is
    // not written again here.
    if (c->type().name == "Transform") continue;
    Json fields = Json::object();
    for (const FieldDesc& f : c->type().fields) fields[f.name] = f.write(*c);
    list.push_back({{"type", c->type().name}, {"enabled", c->enabled()}, {"fields", std::move(fields)}});
  }
  return list;
}

GameObject* objectAtPath(const World& world, std::string_view path) {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* root : world.roots()) {
    if (root->name != first || root->destroyRequested()) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// The object at a stored path, found as the scene loader finds it: inactive objects too (a
// broken ice block still answers to its path). A component reference is stored as
// "path:Type"; the object is what it names. A template is stored by its name.
GameObject* objectAt(const World& world, std::string_view path) {
  if (GameObject* go = objectAtPath(world, path)) return go;
  size_t colon = path.rfind(':');
  if (colon != std::string_view::npos) return objectAtPath(world, path.substr(0, colon));
  // A template (a dress's folded copy, say) is written by its name: it is no object of the
  // scene, and without it the field would not even read its own value back.
  if (path.find('/') == std::string_view::npos) return world.loadedTemplate(path);
  return nullptr;
}

// Field reading during a restore: references are object paths of the restored scene,
// resolved at once. Stored values are the child's old play, not content: one that no longer
// fits is skipped with a log line, and the field keeps the scene's value.
class RestoreContext : public LoadContext {
 public:
  RestoreContext(World& world, std::string object) : world_(world), object_(std::move(object)) {}
  void error(std::string_view field, std::string_view message) override {
    ++errors_;
    skipped(field, message);
  }
  void resolveObject(const std::string& path, std::string_view field, std::function<void(GameObject&)> apply) override {
    if (GameObject* go = objectAt(world_, path)) return apply(*go);
    error(field, "no object '" + path + "' any more");
  }
  bool assetExists(std::string_view kind, std::string_view name) override { return assets::exists(kind, name); }

  void skipped(std::string_view field, std::string_view why) const {
    log("memory: scene '" + world_.sceneName() + "' object '" + object_ + "' field '" + std::string(field) +
        "': " + std::string(why) + "; skipped");
  }
  int errors() const { return errors_; }

 private:
  World& world_;
  std::string object_;
  int errors_ = 0;
};

// Takes no notice of what a reading reports: used to put a field's own value back.
class QuietContext : public LoadContext {
 public:
  explicit QuietContext(World& world) : world_(world) {}
  void error(std::string_view, std::string_view) override {}
  void resolveObject(const std::string& path, std::string_view, std::function<void(GameObject&)> apply) override {
    if (GameObject* go = objectAt(world_, path)) apply(*go);
  }
  bool assetExists(std::string_view kind, std::string_view name) override { return assets::exists(kind, name); }

 private:
  World& world_;
};

// Reads one stored field, all or nothing: a list whose third entry is bad leaves the whole
// field as it was, never half replaced.
void restoreField(World& world, Component& c, const FieldDesc& f, const Json& value, RestoreContext& ctx) {
  const Json before = f.write(c);
  const int errorsBefore = ctx.errors();
  try {
    f.read(c, value, ctx);
  } catch (const std::exception& e) {
    ctx.error(f.name, e.what());
  }
  if (ctx.errors() == errorsBefore) return;
  QuietContext quiet(world);
  try {
    f.read(c, before, quiet);
  } catch (const std::exception& e) {
    ctx.skipped(f.name, std::string("its own value did not read back: ") + e.what());
  }
}

// Fields are written straight into a component, but the physics world hears of a body's or a
// box's change only through their setters: without this a remembered kinematic or resting
// body would come back live.
void tellPhysics(Component& c) {
  if (auto* body = dynamic_cast<PhysicsBody*>(&c)) {
    body->setLinearVelocity(body->linearVelocity());
    body->setAngularVelocity(body->angularVelocity());
  } else if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
    box->setTrigger(box->isTrigger());
  }
}

void restoreComponents(World& world, GameObject& go, const Json& saved) {
  if (!saved.is_array()) return;
  std::map<std::string, int> seen;  // the n-th component of a type matches the n-th saved one
  std::map<std::string, std::vector<Component*>> byType;
  for (const auto& c : go.components()) byType[c->type().name].push_back(c.get());
  for (const Json& entry : saved) {
    if (!entry.is_object() || textOf(entry, "type").empty()) continue;
    std::string type = textOf(entry, "type");
    int n = seen[type]++;
    auto& list = byType[type];
    if (n >= int(list.size())) continue;
    Component* c = list[n];
    if (Json on = entry.value("enabled", Json()); on.is_boolean()) c->setEnabled(on.get<bool>());
    RestoreContext ctx(world, go.origin);
    Json fields = entry.value("fields", Json::object());
    if (!fields.is_object()) continue;
    for (auto it = fields.begin(); it != fields.end(); ++it)
      if (const FieldDesc* f = c->type().field(it.key())) restoreField(world, *c, *f, it.value(), ctx);
    tellPhysics(*c);
  }
}

}  // namespace

Json takeSnapshot(const World& world) {
  Json objects = Json::array();
  for (GameObject* go : sceneObjects(world)) {
    const Transform& t = go->transform();
    const Transform* parent = t.parent();
    // The parent is stored twice: by origin, which holds even if the parent itself moves, and by
    // path, for a parent that has no origin.
    objects.push_back({{"origin", go->origin},
                       {"parent", parent ? parent->gameObject().origin : std::string()},
                       {"parentPath", parent ? parent->gameObject().path() : std::string()},
                       {"sibling", t.siblingIndex()},
                       {"active", go->activeSelf()},
                       {"position", vec3(t.localPosition())},
                       {"rotation", t.localRotation()},
                       {"scale", vec3(t.localScale())},
                       {"components", componentsOf(*go)}});
  }
  return {{"version", 1}, {"scene", world.sceneName()}, {"objects", std::move(objects)}};
}

int restoreSnapshot(World& world, const Json& snapshot) {
  if (!snapshot.is_object() || !snapshot.value("objects", Json()).is_array()) return 0;
  const Json& objects = *snapshot.find("objects");
  std::map<std::string, GameObject*> byOrigin;
  for (GameObject* go : world.objects())
    if (!go->origin.empty() && !go->destroyRequested()) byOrigin.emplace(go->origin, go);
  std::vector<std::pair<GameObject*, const Json*>> restored;
  for (const Json& entry : objects) {
    if (!entry.is_object()) continue;
    std::string origin = textOf(entry, "origin");
    auto it = byOrigin.find(origin);
    if (it == byOrigin.end()) {
      log("memory: the scene has no object '" + origin + "' any more; skipped");
      continue;
    }
    restored.emplace_back(it->second, &entry);
  }
  // The hierarchy first, so references written as paths find their objects afterwards.
  for (auto [go, entry] : restored) {
    Transform& t = go->transform();
    std::string parent = textOf(*entry, "parent"), parentPath = textOf(*entry, "parentPath");
    GameObject* to =
        parent.empty() ? objectAt(world, parentPath) : (byOrigin.count(parent) ? byOrigin[parent] : nullptr);
    if (to && &to->transform() != t.parent()) t.setParent(&to->transform(), false);
    Vec3 v;
    if (readVec3(entry->value("position", Json()), v)) t.setLocalPosition(v);
    if (readVec3(entry->value("scale", Json()), v)) t.setLocalScale(v);
    if (Json r = entry->value("rotation", Json()); r.is_number()) t.setLocalRotation(r.get<float>());
    if (Json i = entry->value("sibling", Json()); i.is_number_integer()) t.setSiblingIndex(i.get<int>());
    if (Json a = entry->value("active", Json()); a.is_boolean()) go->setActive(a.get<bool>());
  }
  for (auto [go, entry] : restored) restoreComponents(world, *go, entry->value("components", Json::array()));
  return int(restored.size());
}

// Something the child used up (an egg eaten, a bubble popped) is in no snapshot, so it comes
// back as new at the next visit; a reference to it must then find the new one, not stay
// empty. Where the scene had an object's path and the play left nothing, the path stays.
Json withUsedUpReferencesAsNew(const Json& before, Json now) {
  if (now.is_null() && before.is_string()) return before;
  if (now.is_array() && before.is_array() && now.size() == before.size()) {
    for (size_t i = 0; i < now.size(); ++i) now[i] = withUsedUpReferencesAsNew(before[i], std::move(now[i]));
  } else if (now.is_object() && before.is_object()) {
    for (auto it = now.begin(); it != now.end(); ++it)
      if (auto b = before.find(it.key()); b != before.end())
        it.value() = withUsedUpReferencesAsNew(*b, std::move(it.value()));
  }
  return now;
}

Json changesSince(const Json& before, const Json& now) {
  const Json beforeObjects = before.value("objects", Json::array());
  const Json nowObjects = now.value("objects", Json::array());
  std::map<std::string, const Json*> was;  // points into beforeObjects
  for (const Json& entry : beforeObjects) was.emplace(textOf(entry, "origin"), &entry);
  Json changed = Json::array();
  for (const Json& entry : nowObjects) {
    auto it = was.find(textOf(entry, "origin"));
    if (it == was.end()) {
      changed.push_back(entry);
      continue;
    }
    Json kept = withUsedUpReferencesAsNew(*it->second, entry);
    if (kept != *it->second) changed.push_back(std::move(kept));
  }
  return {{"version", 1}, {"scene", now.value("scene", Json(""))}, {"objects", std::move(changed)}};
}

/*
 * Turns a world or a single object into JSON by walking the tree downward. dumpWorld writes the
 * scene and time values and calls dumpObject for each root; dumpObject writes the object's own
 * state, then its components, then calls itself for the children. Objects and components whose
 * destruction was requested are left out, and with such an object goes its whole subtree.
 */
#include "engine/core/Dump.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

namespace {

Json vec3(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

Json dumpTransform(const Transform& t) {
  Json j;
  j["localPosition"] = vec3(t.localPosition());
  j["localRotation"] = t.localRotation();
  j["localScale"] = vec3(t.localScale());
  j["position"] = vec3(t.position());
  // Size and pivot appear only for a transform with a rect, so a reader of the dump must not count
  // on them.
  if (t.hasRect()) {
    j["size"] = Json::array({t.size().x, t.size().y});
    j["pivot"] = Json::array({t.pivot().x, t.pivot().y});
  }
  return j;
}

Json dumpComponent(const Component& c) {
  Json j;
  j["type"] = c.type().name;
  j["enabled"] = c.enabled();
  // Starts as an empty object so that a type without fields gives {} and not null.
  Json fields = Json::object();
  for (const FieldDesc& f : c.type().fields) fields[f.name] = f.write(c);
  j["fields"] = std::move(fields);
  return j;
}

}  // namespace

Json dumpObject(const GameObject& object) {
  Json j;
  j["name"] = object.name;
  j["tag"] = object.tag;
  j["activeSelf"] = object.activeSelf();
  j["activeInHierarchy"] = object.activeInHierarchy();
  j["transform"] = dumpTransform(object.transform());
  Json components = Json::array();
  for (const auto& c : object.components()) {
    // The transform is in the component list too, but already has its own key.
    if (c.get() == &object.transform() || c->destroyRequested()) continue;
    components.push_back(dumpComponent(*c));
  }
  j["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* child : object.transform().children())
    if (!child->gameObject().destroyRequested()) children.push_back(dumpObject(child->gameObject()));
  j["children"] = std::move(children);
  return j;
}

Json dumpWorld(const World& world) {
  Json j;
  j["scene"] = world.sceneName();
  j["sceneIndex"] = world.sceneIndex();
  j["time"] = world.time().time;
  j["frame"] = world.time().frameCount;
  Json roots = Json::array();
  for (const GameObject* root : world.roots())
    if (!root->destroyRequested()) roots.push_back(dumpObject(*root));
  j["objects"] = std::move(roots);
  return j;
}

}  // namespace engine

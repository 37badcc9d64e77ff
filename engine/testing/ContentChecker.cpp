/*
 * Collects content problems as text instead of stopping at the first one. checkContent creates one
 * World for the folder, checks the build list, then goes through scenes and templates in name
 * order. Each file must be read without errors before checkObjects builds its objects and runs
 * their validators. All steps append to the same list.
 */
#include "engine/testing/ContentChecker.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/core/detail/SceneBuilder.h"

namespace engine::testing {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> jsonStems(const fs::path& folder) {
  std::vector<std::string> out;
  // With the error code, a folder that cannot be opened yields an empty list instead of an
  // exception. Sorting is needed because directory order is unspecified.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Builds the objects without a live scene (no hooks run, nothing is added to the world),
// then asks every component that validates itself.
void checkObjects(World& world, const Json& list, const std::string& file, std::vector<std::string>& problems) {
  // Declared before the builder, so it is destroyed after it.
  std::vector<std::unique_ptr<GameObject>> pool;
  SceneBuilder builder(world, file, &pool);
  builder.build(list);
  append(problems, builder.errors());
  // Validators run only on a list that built without errors, so they do not add follow-on reports
  // about half-built objects.
  if (!builder.errors().empty()) return;
  for (const GameObject* go : builder.built())
    for (const auto& c : go->components())
      if (const auto& validate = c->type().validate)
        if (std::string problem = validate(*c); !problem.empty())
          problems.push_back(file + ": object '" + go->path() + "' component '" + c->type().name + "': " + problem);
}

void checkBuildList(const World& world, const fs::path& contentDir, std::vector<std::string>& problems) {
  if (world.buildList().empty()) problems.push_back("scenes/index.json: the build list is missing or empty");
  for (const std::string& name : world.buildList())
    if (!name.empty() && !fs::exists(contentDir / "scenes" / (name + ".json")))
      problems.push_back("scenes/index.json: no scene file for '" + name + "'");
}

}  // namespace

std::vector<std::string> checkContent(const fs::path& contentDir) {
  WorldConfig config;
  config.contentDir = contentDir;
  World world(config);
  std::vector<std::string> problems;
  checkBuildList(world, contentDir, problems);
  for (const std::string& name : jsonStems(contentDir / "scenes")) {
    // This file holds the build list, not a scene, and checkBuildList has covered it.
    if (name == "index") continue;
    auto data = readSceneFile(contentDir, name);
    append(problems, data->errors);
    if (data->errors.empty()) checkObjects(world, data->objects, data->file, problems);
  }
  for (const std::string& name : jsonStems(contentDir / "templates")) {
    // Fresh for each template, so one broken template does not stop the next from being checked.
    std::vector<std::string> errors;
    Json entry = readTemplateJson(contentDir, name, errors);
    append(problems, errors);
    if (errors.empty()) checkObjects(world, Json::array({entry}), "templates/" + name + ".json", problems);
  }
  return problems;
}

}  // namespace engine::testing

// ContentFiles — reading the JSON descriptor folders of content/ (animations, paths, ...)
// and keeping one loaded library per content folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ContentFile {
  std::string name;  // "paths/stars.json": the folder prefix and the file name, for messages
  std::string text;
};

// Every *.json file of `folder`, sorted by name; none when the folder is missing.
std::vector<ContentFile> readJsonFolder(const std::filesystem::path& folder, const std::string& prefix);

// The current world's content folder, or the game's own when no world exists.
std::filesystem::path currentContentDir();

// One T per content folder, made on first use and loaded by T::loadFolder(contentDir / subfolder).
template <class T>
T& perContentFolder(const std::filesystem::path& contentDir, const char* subfolder) {
  static std::map<std::filesystem::path, std::unique_ptr<T>> byFolder;
  auto& slot = byFolder[contentDir];
  if (!slot) {
    slot = std::make_unique<T>();
    slot->loadFolder(contentDir / subfolder);
  }
  return *slot;
}

}  // namespace engine

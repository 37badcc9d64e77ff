// ContentFiles — where the content folder is, and the one way to read its JSON files
// (comments allowed). Every library of content (scenes, templates, sprites, sounds,
// animations, paths, motions) reads through here, so an error always names the file and the position.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

// The folder of the running executable; none when the system does not say.
std::optional<std::filesystem::path> executableDir();

// The game's content folder: $TOVENDALE_CONTENT when set; else a `content` folder next to the
// executable, or `../share/tovendale/content` from it (an installed game); else the source
// tree's content (a developer build).
std::filesystem::path defaultContentDir();

// The current world's content folder, or defaultContentDir() when no world exists.
std::filesystem::path currentContentDir();

// Lists and objects nest at most this deep in a content file (a scene tree of about a
// hundred levels): deeper content is refused instead of overflowing the stack later.
inline constexpr int kMaxContentDepth = 256;

// Parses content JSON (or any JSON the game reads: settings, cached and downloaded files);
// on failure returns nothing and sets `error` to "LABEL: not valid JSON at line L, column
// C: what". Only what comes through here is walked recursively (dumped, copied, compared).
std::optional<Json> parseContentJson(std::string_view text, std::string_view label, std::string& error,
                                     bool comments = true);

// What went wrong in a JSON value, in words for a content author: the JSON library's message
// without its own prefix ("[json.exception.type_error.302] ").
std::string jsonProblem(const std::exception& e);

// Reads and parses one content file; `label` names it in messages ("scenes/3.WashRoom.json").
std::optional<Json> readContentJson(const std::filesystem::path& file, std::string_view label, std::string& error);

struct ContentJson {
  std::string name;  // "paths/stars.json": the folder prefix and the file name, for messages
  Json json;
};

// Every *.json file of `folder`, parsed, sorted by name; a file that cannot be listed, read or
// parsed is logged under `logTag` and left out. None when the folder is missing.
std::vector<ContentJson> readJsonFolder(const std::filesystem::path& folder, const std::string& prefix,
                                        const char* logTag);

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

// The skeleton of a library read from one content folder of descriptor files. T provides
// `static constexpr const char* kFolder` and `kLogTag`, and
// `size_t addJson(const std::string& source, const Json& document)`.
template <class T>
class ContentLibrary {
 public:
  // The library of a content folder, read once.
  static T& forContent(const std::filesystem::path& contentDir) { return perContentFolder<T>(contentDir, T::kFolder); }
  // The library of the current world's content folder.
  static T& current() { return forContent(currentContentDir()); }

  // Adds the entries of one JSON text; `source` names it in messages. Returns entries added.
  size_t addText(std::string_view source, std::string_view jsonText);
  // Adds every descriptor file of `folder` (perContentFolder calls it once).
  void loadFolder(const std::filesystem::path& folder) {
    for (const ContentJson& f : readJsonFolder(folder, T::kFolder, T::kLogTag))
      static_cast<T*>(this)->addJson(f.name, f.json);
  }
};

namespace detail {
void logContentError(const char* tag, const std::string& message);
}

template <class T>
size_t ContentLibrary<T>::addText(std::string_view source, std::string_view jsonText) {
  std::string error;
  auto document = parseContentJson(jsonText, source, error);
  if (!document) {
    detail::logContentError(T::kLogTag, error);
    return 0;
  }
  return static_cast<T*>(this)->addJson(std::string(source), *document);
}

}  // namespace engine

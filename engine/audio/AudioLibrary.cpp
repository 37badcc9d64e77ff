/*
 * Turns sound descriptors into a map from clip names to clips and answers lookups by name. Loading
 * a folder hands each parsed file to the document overload of loadDescriptor, which passes its
 * entries one by one to addClip; the text overload parses first and then joins the same path. A
 * refused entry is logged and skipped, so its neighbours still load. The first definition of a
 * name wins. Loading only checks an entry and stores its source; no samples are made here.
 */
#include "engine/audio/AudioLibrary.h"

#include <algorithm>

#include "engine/core/Json.h"

#include "engine/audio/detail/ClipSource.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

using json = engine::Json;

// Mixes in each byte by xor and multiply, wrapping at 64 bits, so a name gives the same number on
// every run; std::hash doesn't promise that. The result seeds a recipe, so changing the constants
// changes those seeds.
uint64_t nameHash(std::string_view name) {
  uint64_t h = 1469598103934665603ULL;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h;
}

bool goodWord(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// "door_knock", or a clip as spoken in a language: "de/number_1".
bool goodName(std::string_view name) {
  // Splits at the first slash only: "de/number_1" is checked as "de" and "number_1". "a/b/c" fails
  // because the rest, "b/c", still holds a slash, and "/x" fails on its empty first word.
  size_t slash = name.find('/');
  if (slash == std::string_view::npos) return goodWord(name);
  return goodWord(name.substr(0, slash)) && goodWord(name.substr(slash + 1));
}

// Expects `entry` to have a "file" field and `error` to come in empty, both of which addClip
// ensures. Each failed check overwrites `error`, so an entry with several mistakes reports the
// last one found.
std::optional<detail::SoundFile> readSoundFile(const json& entry, const std::filesystem::path& contentRoot,
                                               std::string& error) {
  for (const auto& [key, value] : entry.items())
    if (key != "file" && key != "gain" && key != "loop") error = "unknown field '" + key + "'";
  const json& file = entry["file"];
  if (!file.is_string() || file.get<std::string>().empty()) error = "field 'file' must be a path";
  const json gain = entry.value("gain", json(1.0));
  // Both ends are allowed: 0.05 and 4 pass, 0.04 and 4.5 are refused. The type test comes first so
  // that get<double>() runs on numbers only.
  if (!gain.is_number() || !(gain.get<double>() >= 0.05 && gain.get<double>() <= 4))
    error = "field 'gain' must be a number 0.05..4";
  const json loop = entry.value("loop", json(false));
  if (!loop.is_boolean()) error = "field 'loop' must be true or false";
  // Must stay ahead of the lines below, which read `file`, `gain` and `loop` as their proper types
  // without testing them again.
  if (!error.empty()) return std::nullopt;
  std::filesystem::path path = contentRoot / file.get<std::string>();
  if (!std::filesystem::is_regular_file(path)) {
    error = "file " + path.string() + " does not exist";
    return std::nullopt;
  }
  // The descriptor name stays empty here; addClip fills it in.
  return detail::SoundFile{path, "", gain.get<double>(), loop.get<bool>()};
}

// Gives a short name for log lines, with forward slashes on every platform: a folder "sounds"
// inside the content root becomes "sounds". Falls back to the path as given when no relative one
// can be formed.
std::string label(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
  std::error_code ec;
  auto relative = std::filesystem::relative(file, contentRoot, ec);
  return ec || relative.empty() ? file.string() : relative.generic_string();
}

}  // namespace

// Changes `clips_` only in its last step, once all checks have passed, so a refused entry leaves
// no trace in the map and its name stays free for a later definition.
bool AudioLibrary::addClip(const std::string& name, const json& entry, const std::string& descriptor,
                           const std::filesystem::path& contentRoot) {
  auto fail = [&](const std::string& why) {
    logError("audio", descriptor + ": clip '" + name + "': " + why + "; skipped");
    return false;
  };
  if (!goodName(name)) return fail("a clip name has only letters, digits and '_' (and a language before a '/')");
  if (auto it = clips_.find(name); it != clips_.end()) return fail("already defined in " + it->second.descriptor);
  if (!entry.is_object()) return fail("must be an object, not " + entry.dump());
  auto source = std::make_unique<detail::ClipSource>();
  std::string error;
  // The presence of "file" alone decides the kind: with it the entry is read as a sound file,
  // without it as a recipe.
  if (entry.contains("file")) {
    auto file = readSoundFile(entry, contentRoot, error);
    if (!file) return fail(error);
    file->descriptor = descriptor;
    source->from = std::move(*file);
  } else {
    auto recipe = detail::parseRecipe(entry, error);
    if (!recipe) return fail(error);
    // Seeding from the name keeps a clip's seed the same from run to run, whatever the load order;
    // renaming the clip changes it.
    recipe->seed = nameHash(name);
    source->from = std::move(*recipe);
  }
  clips_.emplace(name, Entry{std::make_unique<Clip>(name, std::move(source)), descriptor});
  return true;
}

size_t AudioLibrary::loadDescriptor(std::string_view text, std::string_view descriptorName,
                                    const std::filesystem::path& contentRoot) {
  std::string descriptor(descriptorName), error;
  auto parsed = parseContentJson(text, descriptor, error);
  if (!parsed) {
    logError("audio", error);
    return 0;
  }
  return loadDescriptor(*parsed, descriptor, contentRoot);
}

// A document without a "clips" object adds nothing, while an unknown top-level field is merely
// logged and the clips still load. A result of 0 can therefore mean a rejected document, an empty
// one or one whose entries all failed.
size_t AudioLibrary::loadDescriptor(const json& document, const std::string& descriptor,
                                    const std::filesystem::path& contentRoot) {
  if (!document.is_object() || !document.contains("clips") || !document["clips"].is_object()) {
    logError("audio", descriptor + ": needs an object \"clips\" mapping names to clips");
    return 0;
  }
  for (const auto& [key, value] : document.items())
    if (key != "clips") logError("audio", descriptor + ": unknown top-level field '" + key + "' ignored");
  size_t added = 0;
  for (const auto& [name, entry] : document["clips"].items())
    if (addClip(name, entry, descriptor, contentRoot)) ++added;
  return added;
}

size_t AudioLibrary::loadFolder(const std::filesystem::path& soundsFolder, const std::filesystem::path& contentRoot) {
  std::string prefix = label(soundsFolder, contentRoot);
  size_t added = 0;
  // All files fill the same map, so a name repeated in a later file is refused there and isn't
  // counted.
  for (const ContentJson& file : readJsonFolder(soundsFolder, prefix, "audio"))
    added += loadDescriptor(file.json, file.name, contentRoot);
  return added;
}

// The pointer stays good while more descriptors load, because each Clip sits in its own allocation
// and entries are never replaced or erased.
const Clip* AudioLibrary::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.clip.get();
}

// Plain names hold the English voice, so "en" and an empty language skip the first lookup. For
// "number_1" in "de" it tries "de/number_1", then "number_1".
const Clip* AudioLibrary::find(std::string_view name, std::string_view language) const {
  if (!language.empty() && language != "en")
    if (const Clip* spoken = find(std::string(language) + "/" + std::string(name))) return spoken;
  return find(name);
}

std::vector<std::string> AudioLibrary::names() const {
  std::vector<std::string> all;
  all.reserve(clips_.size());
  for (const auto& [name, entry] : clips_) all.push_back(name);
  return all;
}

}  // namespace engine

/*
 * Turns JSON sprite descriptors into SpriteDesc objects that are looked up by name, and keeps
 * pictures made at run time in the same table. Folder and text loads both run a batch: collect the
 * entries, parse them with "like" inheritance resolved, bind stack layers to the sprites they
 * name, then commit the entries that succeeded. A bad entry is logged and left out while the
 * others go on, and the load returns how many were added. Stack layers and callers hold plain
 * pointers into the shared state, so sprites are added or updated in place and not removed.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/detail/SpriteParser.h"

#include <algorithm>
#include <map>
#include <optional>

namespace engine {

using detail::ContentError;
using json = engine::Json;

struct SpriteLibrary::State {
  // Owns each descriptor through a pointer, so growing the vector leaves the addresses held by
  // byName, stack layers and callers unchanged.
  std::vector<std::unique_ptr<SpriteDesc>> sprites;
  std::map<std::string, SpriteDesc*, std::less<>> byName;
  std::map<std::string, json, std::less<>> sources;  // "like"-resolved fields, for later texts
  // Filled by commit alone, so run-time pictures can be found by name but are not listed here.
  std::vector<std::string> names;
};

namespace {

// An entry moves from left to right or drops to Failed. Resolving and Binding mark entries still
// open in the current recursion, so reaching one again means a loop.
enum class Stage { Raw, Resolving, Resolved, Parsed, Binding, Bound, Failed };

struct Entry {
  std::string file;
  json raw;
  json resolved;
  detail::SpriteParse parse;
  Stage stage = Stage::Raw;
};

void reportEntry(const std::string& file, std::string_view name, std::string_view problem) {
  logError("render", file + ": sprite '" + std::string(name) + "': " + std::string(problem));
}

// Adds one batch of descriptor texts; names may refer to each other and to the library.
class Batch {
 public:
  Batch(SpriteLibrary::State& library, std::filesystem::path contentDir)
      : library_(library), contentDir_(std::move(contentDir)) {}

  // Each pass finishes before the next starts, because names may refer forward or to another
  // source and bind accepts only parsed entries. Call it once per Batch, since commit moves the
  // descriptors out of entries_.
  size_t add(const std::vector<ContentJson>& sources) {
    for (const auto& s : sources) collect(s);
    for (auto& [name, e] : entries_) parse(name, e);
    for (auto& [name, e] : entries_) bind(name, e);
    return commit();
  }

 private:
  void collect(const ContentJson& source) {
    const json& root = source.json;
    if (!root.is_object()) {
      logError("render", source.name + ": expected an object mapping sprite names to sprites");
      return;
    }
    for (auto& [name, value] : root.items()) {
      // The first definition wins: a name already in the library or earlier in this batch is
      // reported and skipped.
      if (!detail::isSpriteName(name)) {
        reportEntry(source.name, name, "names are lower_snake_case (a-z, 0-9, _)");
      } else if (auto it = library_.byName.find(name); it != library_.byName.end()) {
        reportEntry(source.name, name, "already defined in " + it->second->file);
      } else if (auto e = entries_.find(name); e != entries_.end()) {
        reportEntry(source.name, name, "already defined in " + e->second.file);
      } else {
        entries_[name] = Entry{source.name, value, {}, {}, Stage::Raw};
      }
    }
  }

  // Resolves a base on demand, so map order does not matter. The returned reference survives the
  // recursion because entries_ gains no elements after collect.
  const json& resolvedByName(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
      Entry& e = it->second;
      // With a like b and b like a, resolving a opens b, which asks for a while it is still
      // Resolving; the throw then marks both Failed on its way out.
      if (e.stage == Stage::Resolving) throw ContentError("\"like\" loops back to '" + name + "'");
      if (e.stage == Stage::Raw) {
        e.stage = Stage::Resolving;
        try {
          e.resolved = resolveLike(e.raw);
        } catch (const ContentError&) {
          e.stage = Stage::Failed;
          throw;
        }
        e.stage = Stage::Resolved;
      }
      if (e.stage == Stage::Failed) throw ContentError("\"like\" names '" + name + "', which has errors");
      return e.resolved;
    }
    if (auto it = library_.sources.find(name); it != library_.sources.end()) return it->second;
    throw ContentError("\"like\" names '" + name + "', which is not a sprite");
  }

  json resolveLike(const json& object) {
    auto like = object.is_object() ? object.find("like") : object.end();
    if (like == object.end()) return object;
    if (!like->is_string()) throw ContentError("field 'like': expected a sprite name, got " + like->dump());
    // Works on a copy, so the base stays intact. Overrides replace whole top-level values: a base
    // of {"x": 1, "y": 2} under {"like": "base", "y": 5} gives {"x": 1, "y": 5}.
    json merged = resolvedByName(like->get<std::string>());
    for (auto& [key, value] : object.items())
      if (key != "like") merged[key] = value;
    return merged;
  }

  void parse(const std::string& name, Entry& e) {
    try {
      const json& object = resolvedByName(name);
      e.parse =
          detail::parseSprite(name, e.file, object, contentDir_, [this](const json& o) { return resolveLike(o); });
      e.stage = Stage::Parsed;
    } catch (const ContentError& error) {
      e.stage = Stage::Failed;
      reportEntry(e.file, name, error.what());
    } catch (const Json::exception& error) {
      // A check the parser lacks: still this entry's fault, not the scene's that first uses it.
      e.stage = Stage::Failed;
      reportEntry(e.file, name, jsonProblem(error));
    }
  }

  // Points the stack layers at their sprites, depth first so stack sizes can be derived.
  bool bind(const std::string& name, Entry& e) {
    if (e.stage == Stage::Bound) return true;
    if (e.stage != Stage::Parsed) return false;
    e.stage = Stage::Binding;
    for (auto& [layer, target] : e.parse.references) {
      layer->sprite = bindTarget(target, e, name);
      // bindTarget has already logged the reason, so nothing more is reported here.
      if (!layer->sprite) {
        e.stage = Stage::Failed;
        return false;
      }
    }
    // Must follow the loop, as the size is read from sprites that the references have just
    // supplied.
    deriveStackSize(*e.parse.desc);
    e.stage = Stage::Bound;
    return true;
  }

  const SpriteDesc* bindTarget(const std::string& target, const Entry& from, const std::string& fromName) {
    if (auto it = entries_.find(target); it != entries_.end()) {
      if (it->second.stage == Stage::Binding) {
        reportEntry(from.file, fromName, "layers loop back to '" + target + "'");
        return nullptr;
      }
      if (!bind(target, it->second)) {
        reportEntry(from.file, fromName, "a layer uses '" + target + "', which has errors");
        return nullptr;
      }
      return it->second.parse.desc.get();
    }
    if (auto it = library_.byName.find(target); it != library_.byName.end()) return it->second;
    reportEntry(from.file, fromName, "a layer uses '" + target + "', which is not a sprite");
    return nullptr;
  }

  // Sizes inline stacks first, then gives a stack without a width the scaled size of its bottom
  // layer: 80 × 40 at scale 1.5 becomes 120 × 60. Other layers and rotation do not count. Such a
  // stack needs at least one layer, with its sprite set.
  static void deriveStackSize(SpriteDesc& d) {
    for (auto& layer : d.layers)
      if (layer.inlineSprite) deriveStackSize(*layer.inlineSprite);
    if (d.kind != SpriteKind::Stack || d.width > 0) return;
    const StackLayer& first = d.layers.front();
    d.width = first.sprite->width * first.scale;
    d.height = first.sprite->height * first.scale;
  }

  size_t commit() {
    size_t added = 0;
    for (auto& [name, e] : entries_) {
      // A Bound entry has only bound targets, so no committed layer points at a sprite that is
      // dropped with the batch.
      if (e.stage != Stage::Bound) continue;
      library_.byName[name] = e.parse.desc.get();
      library_.sources[name] = std::move(e.resolved);
      library_.names.push_back(name);
      library_.sprites.push_back(std::move(e.parse.desc));
      ++added;
    }
    // The batch arrives in name order, but it is appended behind names from earlier loads.
    std::sort(library_.names.begin(), library_.names.end());
    return added;
  }

  SpriteLibrary::State& library_;
  std::filesystem::path contentDir_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace

SpriteLibrary::SpriteLibrary() : state_(std::make_unique<State>()) {}
SpriteLibrary::~SpriteLibrary() = default;

size_t SpriteLibrary::loadFolder(const std::filesystem::path& contentDir) {
  return Batch(*state_, contentDir).add(readJsonFolder(contentDir / "sprites", "sprites", "render"));
}

size_t SpriteLibrary::addText(std::string_view fileName, std::string_view jsonText,
                              const std::filesystem::path& contentDir) {
  std::string error;
  auto parsed = parseContentJson(jsonText, fileName, error);
  if (!parsed) {
    logError("render", error);
    return 0;
  }
  // A single text can still build on earlier loads, through the library's sources and byName.
  return Batch(*state_, contentDir).add({{std::string(fileName), std::move(*parsed)}});
}

const SpriteDesc* SpriteLibrary::setPicture(std::string_view name, Picture picture) {
  auto it = state_->byName.find(name);
  // Revision 0 marks a sprite that came from a descriptor; a run-time sprite has at least 1 once
  // this method returns.
  if (it != state_->byName.end() && it->second->revision == 0) {
    logError("render", "cannot replace content sprite '" + std::string(name) + "' by a run-time picture");
    return nullptr;
  }
  if (it == state_->byName.end()) {
    auto d = std::make_unique<SpriteDesc>();
    d->name = std::string(name);
    d->file = "(run time)";
    d->kind = SpriteKind::Image;
    // The map takes the raw pointer before ownership moves into sprites; the descriptor itself
    // stays where it is.
    it = state_->byName.emplace(d->name, d.get()).first;
    state_->sprites.push_back(std::move(d));
  }
  SpriteDesc& d = *it->second;
  // Read before the picture is moved from; an empty picture still gets a size of 1 × 1.
  d.width = float(std::max(picture.width, 1));
  d.height = float(std::max(picture.height, 1));
  // Swaps in a new shared picture instead of editing the old one, so anyone still holding the old
  // one keeps it unchanged.
  d.picture = std::make_shared<const Picture>(std::move(picture));
  ++d.revision;
  return &d;
}

const SpriteDesc* SpriteLibrary::find(std::string_view name) const {
  auto it = state_->byName.find(name);
  return it == state_->byName.end() ? nullptr : it->second;
}

UiSize SpriteLibrary::nativeSize(std::string_view name) const {
  const SpriteDesc* d = find(name);
  return d ? UiSize{d->width, d->height} : UiSize{};
}

const std::vector<std::string>& SpriteLibrary::names() const { return state_->names; }

}  // namespace engine

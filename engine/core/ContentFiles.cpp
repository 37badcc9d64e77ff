/*
 * Locates the content folder and turns its JSON files into parsed documents, refusing bad ones
 * with a message that names the source. A folder load runs from readJsonFolder through
 * readContentJson to parseContentJson; the failure text travels back in `error`, and
 * readJsonFolder logs it and goes on to the next file. Text that is not in a file enters at
 * parseContentJson directly. Nothing is cached here, so a repeated call does the whole work again.
 */
#include "engine/core/ContentFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> executableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.parent_path();
}

namespace {

// The library's message without its own prefix ("[json.exception.parse_error.101] parse
// error at line 3, column 5: "), which says nothing to a content author.
std::string parseDetail(const std::string& what) {
  // Cuts at the first ": ", which also drops the library's own position; parseContentJson puts the
  // position in itself.
  auto colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string jsonProblem(const std::exception& e) {
  std::string what = e.what();
  if (!what.starts_with("[json.exception.")) return what;
  auto close = what.find("] ");
  return close == std::string::npos ? what : what.substr(close + 2);
}

namespace {

// Line and column (from 1) of a byte offset into `text`.
std::pair<size_t, size_t> lineAndColumn(std::string_view text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < std::min(byte, text.size()); ++i) {
    if (text[i] == '\n') ++line, column = 1;
    else ++column;
  }
  return {line, column};
}

}  // namespace

fs::path defaultContentDir() {
  // A non-empty variable wins without a look at the disk; an empty one counts as unset.
  if (const char* env = std::getenv("TOVENDALE_CONTENT"); env && *env) return env;
  if (auto dir = executableDir()) {
    std::error_code ec;
    // A candidate counts only if it holds scenes/index.json, so an unrelated `content` folder is
    // passed over. From /opt/game/bin the second one normalizes to
    // /opt/game/share/tovendale/content.
    for (const fs::path& candidate : {*dir / "content", *dir / ".." / "share" / "tovendale" / "content"})
      if (fs::is_regular_file(candidate / "scenes" / "index.json", ec)) return candidate.lexically_normal();
  }
  return fs::path(TOVENDALE_SOURCE_DIR) / "content";
}

fs::path currentContentDir() {
  if (World::exists()) return World::current().contentDir();
  return defaultContentDir();
}

std::optional<Json> parseContentJson(std::string_view text, std::string_view label, std::string& error, bool comments) {
  try {
    // Deeper nesting is refused as it is read, before anything walks it recursively. A key
    // given twice in one object is refused too: which of the two was meant, nobody can say.
    bool tooDeep = false;
    // One set of keys per object still open, innermost last. {"a": {"a": 1}} passes because the
    // inner object has its own set; {"a": 1, "a": 2} fails on the second insert.
    std::vector<std::unordered_set<std::string>> objects;
    std::string twice;
    auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
      using Event = Json::parse_event_t;
      tooDeep = tooDeep || depth > kMaxContentDepth;
      if (tooDeep || !twice.empty()) return false;  // discards the rest, so nothing deep is kept
      if (event == Event::object_start) objects.emplace_back();
      else if (event == Event::object_end && !objects.empty()) objects.pop_back();
      else if (event == Event::key && !objects.empty() && !objects.back().insert(parsed.get<std::string>()).second)
        twice = parsed.get<std::string>();
      return twice.empty();
    };
    // Discarding through the callback is no error to the parser, which reads on to the end; the
    // two flags tell afterwards whether the result may be used. A syntax error further on still
    // throws and is reported instead.
    Json j = Json::parse(text, check, true, comments);
    if (tooDeep) {
      error = std::string(label) + ": nested deeper than " + std::to_string(kMaxContentDepth) +
              " levels of lists and objects";
    } else if (!twice.empty()) {
      // The key comes from the file and may be any length, so the message shows at most 80 bytes
      // of it.
      error = std::string(label) + ": the key '" + twice.substr(0, 80) + "' is given twice in one object";
    } else {
      return j;
    }
    return std::nullopt;
  } catch (const Json::parse_error& e) {
    // The reported byte is one past the offending character.
    auto [line, column] = lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    error = std::string(label) + ": not valid JSON at line " + std::to_string(line) + ", column " +
            std::to_string(column) + ": " + parseDetail(e.what());
  } catch (const std::exception& e) {
    error = std::string(label) + ": not valid JSON: " + e.what();
  }
  return std::nullopt;
}

std::optional<Json> readContentJson(const fs::path& file, std::string_view label, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = std::string(label) + ": cannot be read (" + file.string() + ")";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseContentJson(text.str(), label, error);
}

std::vector<ContentJson> readJsonFolder(const fs::path& folder, const std::string& prefix, const char* logTag) {
  std::vector<ContentJson> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  std::vector<fs::path> files;
  // If the folder cannot be opened, the iterator starts at its end and `ec` holds the reason,
  // logged below.
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  if (ec) logError(logTag, "cannot list " + folder.string() + ": " + ec.message());
  // Directory order is unspecified; sorting makes the load order the same on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::string error, name = prefix + "/" + f.filename().string();
    if (auto json = readContentJson(f, name, error)) out.push_back({name, std::move(*json)});
    else logError(logTag, error);
  }
  return out;
}

namespace detail {
void logContentError(const char* tag, const std::string& message) { logError(tag, message); }
}  // namespace detail

}  // namespace engine

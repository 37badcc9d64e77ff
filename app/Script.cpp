/*
 * Turns script text into commands sorted by time. addLine cuts one line into words and checks its
 * time, parseCommand picks the kind by the third word and fills in the fields that kind uses, and
 * sortByTime runs once all lines are in. Errors pass upward as text, with "" for success, and the
 * first bad line ends the parse. parseScript and readScript share these steps; only readScript
 * limits the length of a line.
 */
#include "app/Script.h"

#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace app {

namespace {

// The whole word has to be a number: "4.5s" stops from_chars before the end and is refused, and
// isfinite turns away "inf" and "nan", which from_chars accepts.
bool number(const std::string& s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

std::optional<engine::Key> keyNamed(const std::string& name) {
  static const std::map<std::string, engine::Key> keys{{"escape", engine::Key::Escape},
                                                       {"back", engine::Key::Escape},
                                                       {"space", engine::Key::Space},
                                                       {"enter", engine::Key::Enter},
                                                       {"f11", engine::Key::F11}};
  auto it = keys.find(name);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

bool takesFinger(ScriptCommand::Kind kind) {
  return kind == ScriptCommand::Tap || kind == ScriptCommand::press || kind == ScriptCommand::Move ||
         kind == ScriptCommand::release;
}

// Takes a trailing "finger N" off the words; returns an error text or "".
std::string takeFinger(std::vector<std::string>& w, ScriptCommand& c) {
  if (w.size() < 5 || w[w.size() - 2] != "finger") return "";
  double n = 0;
  // The range is tested before the cast below, so the cast is exact and finger - 1 is a valid
  // index into the player's array of kMaxScriptFingers.
  if (!number(w.back(), n) || n != std::floor(n) || n < 1 || n > kMaxScriptFingers)
    return "finger needs a number from 1 to " + std::to_string(kMaxScriptFingers);
  c.finger = static_cast<int>(n);
  w.resize(w.size() - 2);
  return "";
}

// Parses the words after "at T"; returns an error text or "".
std::string parseCommand(std::vector<std::string> w, ScriptCommand& c) {
  static const std::map<std::string, ScriptCommand::Kind> kinds{{"tap", ScriptCommand::Tap},
                                                                {"press", ScriptCommand::press},
                                                                {"move", ScriptCommand::Move},
                                                                {"release", ScriptCommand::release},
                                                                {"tap-object", ScriptCommand::TapObject},
                                                                {"key", ScriptCommand::KeyPress},
                                                                {"screenshot", ScriptCommand::screenshot},
                                                                {"dump", ScriptCommand::Dump},
                                                                {"quit", ScriptCommand::Quit}};
  auto it = kinds.find(w[2]);
  if (it == kinds.end()) return "unknown command '" + w[2] + "'";
  c.kind = it->second;
  // The finger words go before the arguments are counted: "at 5 press 300 700 finger 2" shrinks
  // from seven words to five, which leaves two arguments. For other kinds they stay, so a tapped
  // object's name may end in "finger 2".
  if (takesFinger(c.kind))
    if (std::string error = takeFinger(w, c); !error.empty()) return error;
  size_t args = w.size() - 3;
  switch (c.kind) {
    case ScriptCommand::Tap:
    case ScriptCommand::press:
    case ScriptCommand::Move: {
      double x = 0, y = 0;
      if (args != 2 || !number(w[3], x) || !number(w[4], y)) return w[2] + " needs two numbers: X Y";
      c.point = {static_cast<float>(x), static_cast<float>(y)};
      return "";
    }
    case ScriptCommand::release:
    case ScriptCommand::Quit: return args == 0 ? "" : w[2] + " takes nothing after it";
    case ScriptCommand::KeyPress: {
      if (args != 1) return "key needs a key name";
      auto k = keyNamed(w[3]);
      if (!k) return "unknown key '" + w[3] + "'";
      c.key = *k;
      return "";
    }
    case ScriptCommand::TapObject:
    case ScriptCommand::screenshot:
    case ScriptCommand::Dump: {
      if (args == 0) return w[2] + " needs a name";
      c.text = w[3];
      // Words are joined by single spaces, so a run of spaces or a tab in a name or path comes out
      // as one space.
      for (size_t i = 4; i < w.size(); ++i) c.text += " " + w[i];
      return "";
    }
  }
  return "";
}

}  // namespace

namespace {

// Adds one line's command; false (with out.error set and no commands kept) when it is bad.
bool addLine(ParsedScript& out, std::string line, int n, const std::string& fileName) {
  if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
  std::istringstream words(line);
  std::vector<std::string> w;
  for (std::string word; words >> word;) w.push_back(word);
  // Blank and comment-only lines succeed without adding a command, but the callers still count
  // them, so line numbers in errors match the file.
  if (w.empty()) return true;
  ScriptCommand c;
  c.line = n;
  std::string error;
  if (w[0] != "at" || w.size() < 3 || !number(w[1], c.at) || c.at < 0) error = "expected 'at SECONDS COMMAND ...'";
  else if (c.at > kMaxGameSeconds) error = "at " + w[1] + " is later than a run can reach (86400 seconds)";
  else error = parseCommand(w, c);
  if (!error.empty()) {
    out.error = fileName + ":" + std::to_string(n) + ": " + error;
    out.commands.clear();
    return false;
  }
  out.commands.push_back(c);
  return true;
}

// ScriptPlayer walks the list by index and stops at the first command not yet due, so a late
// command placed early would hold up those behind it. A plain sort could swap commands with equal
// times, such as a press and its release.
void sortByTime(ParsedScript& out) {
  std::stable_sort(out.commands.begin(), out.commands.end(), [](auto& a, auto& b) { return a.at < b.at; });
}

}  // namespace

ParsedScript parseScript(const std::string& text, const std::string& fileName) {
  ParsedScript out;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n)
    if (!addLine(out, line, n, fileName)) return out;
  sortByTime(out);
  return out;
}

ParsedScript readScript(const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {{}, file + ": not a script file"};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {{}, file + ": cannot read the script"};
  // Read a line at a time and never more than a line's worth: a huge file that is no
  // script is refused at its first bad line, without being held in memory.
  ParsedScript out;
  std::string line;
  for (int n = 1;; ++n) {
    line.clear();
    bool ended = false;
    for (char c; in.get(c);) {
      if (c == '\n') {
        ended = true;
        break;
      }
      // Tested before the byte is added: a line of exactly 4096 bytes passes and the 4097th byte
      // refuses it. The newline is not counted.
      if (line.size() == kMaxScriptLineBytes)
        return {{}, file + ":" + std::to_string(n) + ": longer than " + std::to_string(kMaxScriptLineBytes) + " bytes"};
      line += c;
    }
    // No newline and no text means the end of the file. A last line without a newline still has
    // text and is parsed; an empty line in the middle has ended set and goes on.
    if (!ended && line.empty()) break;
    if (!addLine(out, line, n, file)) return out;
  }
  sortByTime(out);
  return out;
}

}  // namespace app

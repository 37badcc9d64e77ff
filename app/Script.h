// Script — an input script for scripted play (`--script FILE`), one command per line:
//
//   # comment
//   at 4.5 tap 960 540          canvas pixels (1920 × 1080, origin top-left, y down)
//   at 5 press 300 700
//   at 5.2 move 600 700
//   at 5.5 release
//   at 5.6 press 900 700 finger 2   tap, press, move and release take a finger (1 to 10;
//   at 5.8 release finger 2        1, the mouse's, when none is named)
//   at 6 tap-object Boy         the centre of the named active object
//   at 6.5 key escape           escape, space, enter, f11
//   at 7 screenshot shots/menu.png
//   at 8 dump state.json
//   at 9 quit
//
// Times are game seconds from the start; commands run in time order (file order for equal
// times) before the first frame that begins at or after their time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace app {

struct ScriptCommand {
  enum Kind { Tap, press, Move, release, TapObject, KeyPress, screenshot, Dump, Quit } kind;
  double at = 0;       // game seconds
  engine::Vec2 point;  // canvas pixels (Tap, Press, Move)
  std::string text;    // object name (TapObject) or file (Screenshot, Dump)
  engine::Key key = engine::Key::Escape;
  int finger = 1;  // Tap, Press, Move, Release: which finger, from 1
  int line = 0;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;  // sorted by time
  std::string error;                    // "script.txt:3: ..." when a line is bad
};

ParsedScript parseScript(const std::string& text, const std::string& fileName);
// A script line is at most this long (a screenshot path included).
inline constexpr size_t kMaxScriptLineBytes = 4096;
// Fingers a script can use at once.
inline constexpr int kMaxScriptFingers = 10;
ParsedScript readScript(const std::string& file);

}  // namespace app

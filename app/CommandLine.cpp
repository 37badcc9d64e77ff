/*
 * Turns the argument strings into an Options value and holds the help text that describes them.
 * The parser walks the arguments once from left to right, and the small helpers above it check and
 * convert single values. The first bad argument ends the walk with a message in the result's
 * error, and the options read up to then stay filled in, so error has to be looked at before
 * options. Nothing is printed or run here, and --help or --version only sets a flag while parsing
 * goes on.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace app {

namespace {

// The whole text has to be consumed, so "5s" fails although from_chars reads the 5. from_chars
// also accepts "inf" and "nan", which is why the result must be finite as well.
bool parseNumber(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// For an unsigned type from_chars takes no minus sign, so "-1" fails, and a number too big for 64
// bits comes back as an error instead of wrapping round.
bool parseSeed(const std::string& text, uint64_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool parseLogLevel(const std::string& text, engine::LogLevel& out) {
  static constexpr std::pair<const char*, engine::LogLevel> kLevels[] = {{"debug", engine::LogLevel::Debug},
                                                                         {"info", engine::LogLevel::Info},
                                                                         {"warning", engine::LogLevel::Warning},
                                                                         {"error", engine::LogLevel::Error}};
  for (const auto& [name, level] : kLevels)
    if (text == name) return out = level, true;
  return false;
}

}  // namespace

const char* usageText() {
  return "usage: tovendale [options]\n"
         "  --headless        run without a window or sound device\n"
         "  --data DIR        data folder (default $XDG_DATA_HOME/tovendale)\n"
         "  --scene NAME|N    start scene by name, with or without its index (WashRoom),\n"
         "                    or by build index (default 0)\n"
         "  --seconds S       run S seconds of game time at 60 frames per second, then exit\n"
         "  --seed N          seed of the random source\n"
         "  --script FILE     replay an input script (see README)\n"
         "  --monkey N        (with --headless) play N random events over every scene; exit 1\n"
         "                    if any error was logged or any thing ended outside the room\n"
         "  --trace           print scene changes, sounds, log lines and errors with game time\n"
         "  --log-level L     the lowest level --trace prints: debug, info (default), warning\n"
         "                    or error\n"
         "  --dump FILE       write the live object tree as JSON at exit\n"
         "  --set KEY=VALUE   override a setting of content/settings.json (repeatable)\n"
         "  --deliver-reminders  show the latest reminder that fell due while the game was\n"
         "                    closed, then exit (1 when none could be shown)\n"
         "  --help            show this text\n"
         "  --version         show the version\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current one and moves i past it, so the loop does not read it
    // as an option. On failure it has already set r.error, and the caller just returns r.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return r.error = a + " needs a value", false;
      out = args[++i];
      if (out.empty()) return r.error = a + " needs a value, not an empty text", false;
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--trace") o.trace = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--deliver-reminders") o.deliverReminders = true;
    else if (a == "--version") o.version = true;
    else if (a == "--data") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--dump") {
      if (!value(o.dumpFile)) return r;
    } else if (a == "--script") {
      if (!value(o.scriptFile)) return r;
    } else if (a == "--set") {
      if (!value(v)) return r;
      // Refuses "volume" and "=5" but lets "volume=" through. Whether the key exists is decided
      // later, when the settings are applied.
      if (v.find('=') == std::string::npos || v.front() == '=')
        return r.error = "--set needs KEY=VALUE, not '" + v + "'", r;
      o.settings.push_back(v);
    } else if (a == "--seconds") {
      if (!value(v)) return r;
      double s = 0;
      if (!parseNumber(v, s) || s < 0 || s > kMaxGameSeconds)
        return r.error = "--seconds needs a number of seconds from 0 to 86400, not '" + v + "'", r;
      o.seconds = s;
    } else if (a == "--monkey") {
      if (!value(v)) return r;
      uint64_t n = 0;
      // Zero is refused because monkeyEvents == 0 means no monkey run. The upper bound also keeps
      // the cast to long long exact.
      if (!parseSeed(v, n) || n == 0 || n > 1'000'000'000)
        return r.error = "--monkey needs a number of events from 1 to 1000000000, not '" + v + "'", r;
      o.monkeyEvents = static_cast<long long>(n);
    } else if (a == "--log-level") {
      if (!value(v)) return r;
      if (!parseLogLevel(v, o.traceLevel))
        return r.error = "--log-level needs debug, info, warning or error, not '" + v + "'", r;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      if (!parseSeed(v, o.seed)) return r.error = "--seed needs a whole number >= 0, not '" + v + "'", r;
      // Lets --seed 0 count as a chosen seed, since run() takes the clock only when this is false.
      o.seedGiven = true;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  // Checked after the loop so that the order of the options does not matter. When both rules are
  // broken, the second message replaces the first.
  if (o.monkeyEvents > 0 && !o.headless) r.error = "--monkey needs --headless";
  if (o.monkeyEvents > 0 && !o.scriptFile.empty()) r.error = "--monkey and --script cannot be used together";
  return r;
}

}  // namespace app

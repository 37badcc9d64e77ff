// tovendale — the game: command line, the world, the frame loop.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseCommandLine(args);
  // The error is checked before any option is read, so a bad command line exits with 2 even if it
  // also asks for help. Usage then goes to stderr, not stdout.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "tovendale: %s\n%s", parsed.error.c_str(), app::usageText());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::usageText(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("tovendale %s\n", app::versionText());
    return 0;
  }
  return app::run(parsed.options);
}

// A settings file with wrongly typed values: each one is reported with the file and the key,
// and the game runs on the value it would have without it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace {

namespace fs = std::filesystem;

// A settings file in the temporary directory, deleted with the object. It is named after the
// process, so a second one alive at the same time would overwrite it.
struct SettingsFile {
  fs::path path = fs::temp_directory_path() / ("tovendale-settings-" + std::to_string(::getpid()) + ".json");
  explicit SettingsFile(const std::string& text) { std::ofstream(path) << text; }
  ~SettingsFile() { fs::remove(path); }
};

TEST(DamagedSettings, WronglyTypedValuesNameTheFileAndKeyAndKeepTheirFallback) {
  SettingsFile file(R"({"sandboxed": 5, "parentalGate": "nope", "storeAddress": {"host": "elsewhere"}})");
  // The log is shared by the whole process; emptied here, it can only hold errors from this test
  // when it is searched below.
  engine::logging::clear();
  engine::Settings s = engine::Settings::fromFile(file.path);
  // The fallback is true, so a wrongly typed value that was read as "off" would show up here.
  EXPECT_TRUE(s.flag("sandboxed", true));
  EXPECT_TRUE(s.flag("parentalGate", true));
  EXPECT_EQ(s.text("storeAddress", "https://store.example"), "https://store.example");
  const std::string f = file.path.string() + ": ";
  EXPECT_TRUE(engine::logging::containsError(f + "'sandboxed' is 5, not a switch"));
  EXPECT_TRUE(engine::logging::containsError(f + "'parentalGate' is \"nope\", not a switch"));
  EXPECT_TRUE(engine::logging::containsError(f + "'storeAddress' must be a text"));
}

TEST(DamagedSettings, AKeyGivenTwiceRefusesTheFileNamingTheKey) {
  // The two values of 'sandboxed' contradict each other and stand apart, with another key between
  // them, so the repeat has to be found across the whole object.
  SettingsFile file(R"({"sandboxed": true, "useInternet": false, "sandboxed": false})");
  engine::logging::clear();
  engine::Settings s = engine::Settings::fromFile(file.path);
  EXPECT_FALSE(s.flag("useInternet", false));
  EXPECT_TRUE(engine::logging::containsError(file.path.string() + ": the key 'sandboxed' is given twice"));
}

}  // namespace

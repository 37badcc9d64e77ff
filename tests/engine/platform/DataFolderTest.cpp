/*
 * Checks where the data folder ends up for different environment variables and after an explicit
 * choice. The test points HOME and XDG_DATA_HOME at temporary folders, asks for the folder after
 * each change and confirms that it exists on disk. Environment and chosen folder are process-wide,
 * so both are put back at the end.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Remembers an environment variable and restores it on destruction, including the case where it
// was not set at all. It keeps the name as a bare pointer, so the name must outlive the object, as
// a string literal does.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    // Copied into a string because the pointer from getenv may stop being valid once the variable
    // is changed.
    if (const char* value = ::getenv(name)) saved_ = value;
  }
  ~SavedVariable() { set(saved_ ? saved_->c_str() : nullptr); }
  void set(const char* value) const {
    if (value != nullptr) ::setenv(name_, value, 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DataFolder, FollowsTheEnvironmentUntilAFolderIsGiven) {
  test::TempFolder home, xdg, given;
  // Declared after the temporary folders and so destroyed before them: the variables are restored
  // while the folders still exist.
  SavedVariable homeVariable("HOME"), xdgVariable("XDG_DATA_HOME");
  homeVariable.set(home.path().c_str());
  const fs::path underHome = home / ".local/share/tovendale";
  const struct {
    const char* xdgDataHome;
    fs::path expected;
  } cases[] = {
      {xdg.path().c_str(), xdg / "tovendale"},
      {nullptr, underHome},
      {"", underHome},
      {"relative/share", underHome},  // a relative XDG_DATA_HOME is ignored
  };
  for (const auto& c : cases) {
    xdgVariable.set(c.xdgDataHome);
    // An empty path drops any explicit choice, so the environment decides again.
    setDataFolder({});
    EXPECT_EQ(dataFolder(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    EXPECT_TRUE(fs::is_directory(c.expected));
  }

  setDataFolder(given / "nested/data/");
  // The trailing slash is dropped and the missing parent folders are created.
  EXPECT_EQ(dataFolder(), given / "nested/data");
  EXPECT_TRUE(fs::is_directory(given / "nested/data"));
  EXPECT_TRUE(Files::inDataFolder().writeText("note.txt", "hi"));
  EXPECT_TRUE(fs::exists(given / "nested/data/note.txt"));
  setDataFolder({});
}

}  // namespace
}  // namespace engine

#include "engine/platform/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(LogFile, KeepsTwoGenerationsNeitherOverItsSize) {
  test::TempFolder folder;
  LogFile log(folder / "tovendale.log", 1000);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(log.append("line " + std::to_string(i) + std::string(40, '.')));
  EXPECT_LE(fs::file_size(folder / "tovendale.log"), 1000u);
  EXPECT_LE(fs::file_size(folder / "tovendale.log.1"), 1000u);
  EXPECT_FALSE(fs::exists(folder / "tovendale.log.2"));
  std::ifstream in(folder / "tovendale.log");
  std::string last, line;
  while (std::getline(in, line)) last = line;
  EXPECT_EQ(last.substr(0, 8), "line 99.") << "the newest line is in the current generation";
}

TEST(LogFile, NeverWritesThroughALink) {
  test::TempFolder folder, elsewhere;
  std::ofstream(elsewhere / "target") << "keep";
  fs::create_symlink(elsewhere / "target", folder / "tovendale.log");
  LogFile log(folder / "tovendale.log");
  EXPECT_FALSE(log.append("x"));
  EXPECT_EQ(fs::file_size(elsewhere / "target"), 4u);
}

}  // namespace
}  // namespace engine

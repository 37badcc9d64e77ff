/*
 * Checks how content JSON is parsed and read, how the content folder is chosen, and how a library
 * treats a bad descriptor. The parsing functions return an empty result and fill in the error
 * text, while the library logs its errors and goes on, so the last test reads them from the
 * harness.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/anim/NamedPaths.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Reflection.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;

TEST(ContentFiles, ABadFileIsReportedWithItsNameLineAndColumn) {
  std::string error;
  EXPECT_FALSE(engine::parseContentJson("{\n  // a comment is fine\n  \"a\": [1, 2,,]\n}", "paths/x.json", error));
  // Comparing rfind at position 0 with 0 means "starts with". Column 14 is the second comma: in
  // the third line the 2 stands at column 12 and the first comma at 13.
  EXPECT_EQ(error.rfind("paths/x.json: not valid JSON at line 3, column 14: ", 0), 0u) << error;

  auto good = engine::parseContentJson("{ /* comments allowed */ \"a\": 1 }", "x", error);
  ASSERT_TRUE(good);
  EXPECT_EQ((*good)["a"], 1);

  EXPECT_FALSE(engine::readContentJson("/nonexistent/file.json", "scenes/9.Nowhere.json", error));
  EXPECT_NE(error.find("scenes/9.Nowhere.json: cannot be read"), std::string::npos) << error;
}

TEST(ContentFiles, TheOverrideDecidesTheContentFolderForEveryCaller) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("tovendale-content-override-" + std::to_string(::getpid()));
  fs::create_directories(dir / "paths");
  std::ofstream(dir / "paths" / "p.json") << R"({"only_here": [[0, 0], [1, 1]]})";
  ::setenv("TOVENDALE_CONTENT", dir.c_str(), 1);
  EXPECT_EQ(engine::defaultContentDir(), dir);
  EXPECT_EQ(engine::currentContentDir(), dir) << "with no world, the same folder as a world would take";
  EXPECT_NE(engine::NamedPaths::current().find("only_here"), nullptr);
  ::unsetenv("TOVENDALE_CONTENT");
  EXPECT_EQ(engine::defaultContentDir(), fs::path(TOVENDALE_SOURCE_DIR) / "content") << "a developer build";
  fs::remove_all(dir);
}

TEST(ContentFiles, ALibraryLogsABadDescriptorAndKeepsTheGoodOnes) {
  engine::testing::Harness h;
  engine::NamedPaths paths;
  EXPECT_EQ(paths.addText("paths/bad.json", "{ \"p\": [[0, 0]"), 0u);
  // One of the two entries is a path, so the count is 1 and 'q' adds the second error.
  EXPECT_EQ(paths.addText("paths/good.json", R"({"p": [[0, 0], [2, 1]], "q": "not points"})"), 1u);
  ASSERT_EQ(h.errors().size(), 2u);
  EXPECT_NE(h.errors()[0].find("paths/bad.json: not valid JSON at line 1"), std::string::npos) << h.errors()[0];
  EXPECT_NE(h.errors()[1].find("path 'q'"), std::string::npos) << h.errors()[1];
}

}  // namespace

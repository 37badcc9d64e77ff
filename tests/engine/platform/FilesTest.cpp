#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { logging::clear(); }

  // Every name in the folder as the disk has it, temporary files included.
  std::vector<std::string> namesOnDisk(const fs::path& relative = {}) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / relative)) names.push_back(entry.path().filename());
    // A directory iterator gives entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempFolder folder;
  // Must stay below folder: members are initialised in the order of declaration, and this one
  // needs the folder's path.
  Files files = Files::inFolder(folder.path());
};

TEST_F(FilesTest, WritesReplaceWholeFilesAndReadBack) {
  // Zero bytes and values above 0x7f would show up any handling of the data as text.
  const std::vector<std::uint8_t> bytes = {0, 1, 0x7f, 0x80, 0xff, 0};
  EXPECT_TRUE(files.writeText("photos/day1/note.txt", "a much longer first text"));
  // The second text is shorter, so a write that did not replace the whole file would leave the end
  // of the first one behind.
  EXPECT_TRUE(files.writeText("photos/day1/note.txt", "short"));
  EXPECT_TRUE(files.writeBytes("photos/day1/picture.bin", bytes));
  EXPECT_TRUE(files.writeText("photos/empty.txt", ""));
  EXPECT_EQ(files.readText("photos/day1/note.txt"), "short");
  EXPECT_EQ(files.readBytes("photos/day1/picture.bin"), bytes);
  EXPECT_EQ(files.readText("photos/empty.txt"), "");
  EXPECT_EQ(files.fullPath("photos/./empty.txt"), folder / "photos/empty.txt");

  // Plants a leftover temporary file; the listing below must leave it out.
  std::ofstream(folder / "photos/.left.png.tmp-99-0") << "from a write cut short by a crash";
  EXPECT_EQ(files.listFolder("photos"), (std::vector<FolderEntry>{{"day1", true}, {"empty.txt", false}}));
  EXPECT_EQ(files.listFolder(), (std::vector<FolderEntry>{{"photos", true}}));
  EXPECT_TRUE(logging::lines().empty());

  EXPECT_TRUE(files.createFolder("stickers/new"));
  EXPECT_TRUE(files.exists("stickers/new"));
  EXPECT_TRUE(files.remove("photos"));
  EXPECT_FALSE(files.exists("photos"));
  EXPECT_TRUE(files.remove("photos"));  // already gone is fine
  EXPECT_TRUE(logging::lines().empty());

  // A missing file gives no value and logs its full path, while the empty file above gave an empty
  // string and no log line.
  EXPECT_EQ(files.readText("photos/day1/note.txt"), std::nullopt);
  EXPECT_TRUE(logging::containsError((folder / "photos/day1/note.txt").string()));
}

// Makes the next writes of this process fail once a file would pass `bytes`.
class FileSizeLimit {
 public:
  // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal ignored,
  // the write returns an error instead, and that is the path under test.
  explicit FileSizeLimit(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without extra rights.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit saved_{};
};

TEST_F(FilesTest, AFailedWriteKeepsTheOldContentAndLeavesNoTemporaryFile) {
  const std::string big(256 * 1024, 'x');
  const struct {
    const char* why;
    const char* target;
    std::function<bool(const Files&)> write;
  } cases[] = {
      {"the target is a folder", "save", [](const Files& f) { return f.writeText("save", "new"); }},
      {"the disk takes no more bytes", "save.txt",
       [&](const Files& f) {
         // Lives just for this one write, so the checks that follow run under the normal limit.
         // The text has 262144 bytes, well over the 4096 allowed.
         FileSizeLimit limit(4096);
         return f.writeText("save.txt", big);
       }},
  };
  ASSERT_TRUE(files.writeText("save/keep.txt", "old"));
  ASSERT_TRUE(files.writeText("save.txt", "old"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    logging::clear();
    EXPECT_FALSE(c.write(files));
    EXPECT_TRUE(logging::containsError((folder / c.target).string()));
    // Looks at the disk itself, since a temporary file left by the failed write would not appear
    // in listFolder.
    EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"save", "save.txt"}));
    EXPECT_EQ(files.readText("save.txt"), "old");
    EXPECT_EQ(files.readText("save/keep.txt"), "old");
  }
}

TEST_F(FilesTest, PathsThatWouldLeaveTheFolderAreRefused) {
  // The third path would end up inside the folder once resolved, but it is refused as well because
  // it contains "..".
  for (const char* path : {"../outside.txt", "photos/../../outside.txt", "photos/../inside.txt", "..",
                           "/tmp/outside.txt", "//outside.txt"}) {
    SCOPED_TRACE(path);
    logging::clear();
    EXPECT_FALSE(files.writeText(path, "x"));
    EXPECT_FALSE(files.writeBytes(path, std::vector<std::uint8_t>{1}));
    EXPECT_FALSE(files.readText(path));
    EXPECT_FALSE(files.readBytes(path));
    EXPECT_FALSE(files.exists(path));
    EXPECT_FALSE(files.createFolder(path));
    EXPECT_FALSE(files.remove(path));
    EXPECT_FALSE(files.listFolder(path));
    EXPECT_TRUE(logging::containsError(path));
  }
  // The return values alone would not show a file written in spite of the refusal, so the places
  // outside are checked too.
  EXPECT_FALSE(fs::exists(folder.path().parent_path() / "outside.txt"));
  EXPECT_FALSE(fs::exists("/tmp/outside.txt"));
  EXPECT_TRUE(namesOnDisk().empty());

  // An empty path means the folder itself, which can be listed but not removed.
  EXPECT_FALSE(files.remove(""));
  EXPECT_TRUE(fs::is_directory(folder.path()));

  const Files anywhere = Files::anywhere();
  // With no base folder there is nothing to resolve a relative path against, so absolute paths are
  // required here.
  EXPECT_FALSE(anywhere.writeText("relative.txt", "x"));
  EXPECT_TRUE(anywhere.writeText(folder / "absolute.txt", "x"));
  EXPECT_EQ(files.readText("absolute.txt"), "x");
}

// Someone with access to the data folder plants links to elsewhere: nothing is read, written
// or deleted through them, whether the link is the file or a folder on its way.
TEST_F(FilesTest, LinksPlantedInTheFolderAreNeverFollowed) {
  test::TempFolder elsewhere;
  std::ofstream(elsewhere / "picture.png") << "precious";
  fs::create_symlink(elsewhere.path(), folder / "Tovendale");
  fs::create_symlink(elsewhere / "picture.png", folder / "analytics.jsonl");
  for (const char* path : {"Tovendale/picture.png", "Tovendale/new.png", "Tovendale", "analytics.jsonl"}) {
    SCOPED_TRACE(path);
    logging::clear();
    EXPECT_FALSE(files.readText(path));
    EXPECT_FALSE(files.writeText(path, "x"));
    EXPECT_FALSE(files.remove(path));
    EXPECT_FALSE(files.listFolder(path));
    EXPECT_TRUE(logging::containsError("is a symbolic link"));
  }
  EXPECT_EQ(std::vector<fs::path>{"picture.png"}, [&] {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(elsewhere.path())) names.push_back(entry.path().filename());
    return names;
  }());
  std::ifstream in(elsewhere / "picture.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

}  // namespace
}  // namespace engine

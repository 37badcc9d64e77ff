// A first start on a nearly full disk: the preferences get the room there is, and the
// promotions' bundled catalog is shown from the content folder, never copied into the data
// folder. The disk is a small file system of its own in a private mount namespace (skipped
// where the kernel gives none).
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNoNamespace = 77;

void fillUpTo(const fs::path& folder, size_t spare) {
  std::ofstream out(folder / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (fs::space(folder).available > spare + block.size() && out.write(block.data(), block.size())) out.flush();
}

constexpr const char* kPromotionFiles[] = {"Norvane_", "NativeGifAds_", "NativeAds_", "SelfCrossPromo_",
                                           "MoreAppIcon_"};

bool namesPromotionFile(const std::string& text) {
  for (const char* prefix : kPromotionFiles)
    if (text.find(prefix) != std::string::npos) return true;
  return false;
}

// In the child: the game's first start on the small disk; the number of the first failed step.
int firstStartOn(const fs::path& disk) {
  fillUpTo(disk, 128 * 1024);
  const fs::path data = disk / "data";
  std::string cmd = std::string("TOVENDALE_CONTENT='") + TOVENDALE_SOURCE_DIR + "/content' '" + TOVENDALE_BIN +
                    "' --headless --seconds 1 --scene 1 --set sandboxed=true --data '" + data.string() + "' 2>&1";
  FILE* game = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), game)) out.append(buf.data(), n);
  if (::pclose(game) != 0) return 1;
  if (namesPromotionFile(out)) return 2;  // not even an attempt to write one
  for (const auto& entry : fs::directory_iterator(data))
    if (namesPromotionFile(entry.path().filename().string())) return 3;
  engine::PreferenceStore prefs(data);
  return prefs.known() && prefs.hasKey("StartDate") ? 0 : 4;
}

TEST(FullDiskStart, PreferencesComeFirstAndTheBundledPromotionsAreNotCopied) {
  char folder[] = "/tmp/tovendale-full-disk-XXXXXX";
  ASSERT_TRUE(::mkdtemp(folder));
  pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS | (::getuid() == 0 ? 0 : CLONE_NEWUSER)) != 0) ::_exit(kNoNamespace);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder, "tmpfs", 0, "size=512k") != 0)
      ::_exit(kNoNamespace);
    ::_exit(firstStartOn(folder));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  fs::remove_all(folder);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == kNoNamespace) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << WEXITSTATUS(status) << " failed";
}

}  // namespace

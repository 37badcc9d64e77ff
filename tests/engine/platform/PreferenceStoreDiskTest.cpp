// The store on a disk that fills up: a small file system of its own in a private mount
// namespace (skipped where the kernel gives none).
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kNoNamespace = 77;

// Fills the file system of `folder` until only about `spare` bytes are left; the filler
// file's path.
fs::path fillUpTo(const fs::path& folder, size_t spare) {
  fs::path filler = folder / "filler";
  std::ofstream out(filler, std::ios::binary);
  const std::string block(4096, 'x');
  while (fs::space(folder).available > spare + block.size() && out.write(block.data(), block.size())) out.flush();
  return filler;
}

// Runs `check` in a child with `folder` on a fresh 512 KB file system; its exit status is the
// number of the first failed step (0: all held).
int onSmallDisk(const fs::path& folder, const std::function<int(const fs::path&)>& check) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS | (::getuid() == 0 ? 0 : CLONE_NEWUSER)) != 0) ::_exit(kNoNamespace);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k") != 0)
      ::_exit(kNoNamespace);
    ::_exit(check(folder));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

void expectHeld(int status) {
  if (status == kNoNamespace) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(status, 0) << "step " << status << " failed";
}

// Nearly full from the start (the store's own log takes the last pages): the stored values
// are still read, and every change made meanwhile lands, by the journal or the file.
TEST(PreferenceStoreDisk, AFullDiskIsReadAndNothingAcknowledgedIsLostWhenSpaceReturns) {
  test::TempFolder folder;
  expectHeld(onSmallDisk(folder.path(), [](const fs::path& disk) {
    fs::path data = disk / "data";
    { PreferenceStore(data).setString("StartDate", "638000000000000000"); }
    fs::path filler = fillUpTo(disk, 96 * 1024);
    {
      PreferenceStore store(data);
      if (!store.known()) return 1;
      if (store.getString("StartDate") != "638000000000000000") return 2;
      for (int i = 0; i < 200; ++i) store.setInt("change" + std::to_string(i), i);
      if (store.getInt("change199") != 199) return 3;
      if (!store.keepsChanges()) return 4;
    }
    fs::remove(filler);
    PreferenceStore after(data);
    for (int i = 0; i < 200; ++i)
      if (after.getInt("change" + std::to_string(i), -1) != i) return 5;
    return after.getString("StartDate") == "638000000000000000" ? 0 : 6;
  }));
}

// With no room even for the journal the store says so, keeps the changes in memory and
// stores them once space returns while the game runs.
TEST(PreferenceStoreDisk, ADiskWithNoRoomAtAllSaysSoAndStoresOnceSpaceReturns) {
  test::TempFolder folder;
  expectHeld(onSmallDisk(folder.path(), [](const fs::path& disk) {
    fs::path data = disk / "data";
    { PreferenceStore(data).setInt("Stars", 3); }
    fs::path filler = fillUpTo(disk, 0);
    PreferenceStore store(data);
    if (store.getInt("Stars") != 3) return 1;
    store.setInt("Stars", 4);
    if (store.getInt("Stars") != 4) return 2;
    if (store.keepsChanges()) return 3;
    fs::remove(filler);
    for (int i = 0; i < 100 && !store.retryWaiting(); ++i) ::usleep(50 * 1000);
    if (store.waitingChanges() != 0) return 4;
    if (!store.keepsChanges()) return 5;
    return PreferenceStore(data).getInt("Stars") == 4 ? 0 : 6;
  }));
}

}  // namespace
}  // namespace engine

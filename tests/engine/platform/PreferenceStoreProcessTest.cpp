// The store shared with other processes: a game killed mid-play, two games at once.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/StoreIntegrity.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kTimeoutMilliseconds = 20000;

bool readByteWithin(int fd, int milliseconds) {
  pollfd ready{fd, POLLIN, 0};
  char byte = 0;
  return ::poll(&ready, 1, milliseconds) == 1 && ::read(fd, &byte, 1) == 1;
}

// The wait status of `child`, which is killed when it has not ended in time.
int waitForExit(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMilliseconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

using ::test::integrityOf;

TEST(PreferenceStoreProcess, WritesSurviveTheGameBeingKilledRightAfter) {
  test::TempFolder folder;
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    PreferenceStore store(folder.path());
    store.setInt("coins", 42);
    store.setFloat("volume", 0.3f);
    store.setString("name", "Pim");
    const char written = 'w';
    if (::write(pipeFds[1], &written, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(pipeFds[1]);
  const bool written = readByteWithin(pipeFds[0], kTimeoutMilliseconds);
  ::close(pipeFds[0]);
  ::kill(child, SIGKILL);
  const int status = waitForExit(child);
  ASSERT_TRUE(written);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  logging::clear();
  PreferenceStore store(folder.path());
  EXPECT_EQ(store.getInt("coins"), 42);
  EXPECT_EQ(store.getFloat("volume"), 0.3f);
  EXPECT_EQ(store.getString("name"), "Pim");
  EXPECT_TRUE(logging::lines().empty());
}

constexpr int kKeys = 300;

// Waits until the parent closes the pipe `go`, writes kKeys keys named `prefix`N,
// and ends with 0 when every one reads back and nothing was logged.
pid_t startWriter(const fs::path& folder, const std::string& prefix, const int (&go)[2]) {
  pid_t child = ::fork();
  if (child != 0) return child;
  ::close(go[1]);
  logging::clear();
  readByteWithin(go[0], kTimeoutMilliseconds);
  PreferenceStore store(folder);
  for (int i = 0; i < kKeys; ++i) {
    store.setInt(prefix + std::to_string(i), i);
    store.setString(prefix + "name" + std::to_string(i), prefix);
  }
  int wrong = 0;
  for (int i = 0; i < kKeys; ++i) wrong += store.getInt(prefix + std::to_string(i), -1) != i;
  // _exit skips the store's own last attempt at quitting, so the writer waits for it here: a
  // change kept while the other game held the file must reach it before this game ends.
  for (int tries = 0; !store.retryWaiting() && tries < 400; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  wrong += int(store.waitingChanges());
  // A change kept for a moment while the other game commits is said in a debug line; only
  // errors count here.
  int errors = 0;
  for (const LogLine& line : logging::lines()) {
    std::fprintf(stderr, "%s writer: %s\n", prefix.c_str(), line.text.c_str());
    errors += line.level == LogLevel::Error;
  }
  ::_exit(wrong == 0 && errors == 0 ? 0 : 1);
}

TEST(PreferenceStoreProcess, TwoGamesWritingAtOnceBothLand) {
  test::TempFolder folder;
  int goFds[2];
  ASSERT_EQ(::pipe(goFds), 0);
  const pid_t first = startWriter(folder.path(), "first.", goFds);
  const pid_t second = startWriter(folder.path(), "second.", goFds);
  ::close(goFds[0]);
  ::close(goFds[1]);  // both start together on a folder without a store yet
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  for (pid_t child : {first, second}) {
    const int status = waitForExit(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
  }

  EXPECT_EQ(integrityOf(folder / "prefs.sqlite"), "ok");
  PreferenceStore store(folder.path());
  int missing = 0;
  for (int i = 0; i < kKeys; ++i) {
    missing += store.getInt("first." + std::to_string(i), -1) != i;
    missing += store.getInt("second." + std::to_string(i), -1) != i;
    missing += store.getString("second.name" + std::to_string(i)) != "second.";
  }
  EXPECT_EQ(missing, 0);
}

// Kills a writing game at random moments, again and again: every write it had seen stored
// is there afterwards and the file stays sound. TOVENDALE_KILL_TRIALS sets the number of
// kills (scripts/kill-loop runs 1,000).
TEST(PreferenceStoreProcess, KilledAtRandomMomentsNoStoredWriteIsLost) {
  const char* trialsText = std::getenv("TOVENDALE_KILL_TRIALS");
  const int trials = trialsText ? std::atoi(trialsText) : 20;
  test::TempFolder folder;
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> microseconds(0, 20000);
  int next = 0;  // the next value the writers write; values below it were acknowledged
  for (int trial = 0; trial < trials; ++trial) {
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(acks[0]);
      PreferenceStore store(folder.path());
      for (int value = next;; ++value) {
        store.setInt("k" + std::to_string(value % 500), value);
        store.setInt("last", value);
        if (store.waitingChanges() == 0 && ::write(acks[1], &value, sizeof value) != sizeof value) ::_exit(1);
      }
    }
    ::close(acks[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(rng)));
    ::kill(child, SIGKILL);
    waitForExit(child);
    int acked = -1;
    for (int value; ::read(acks[0], &value, sizeof value) == sizeof value;) acked = value;
    ::close(acks[0]);

    PreferenceStore store(folder.path());
    if (acked >= 0) {
      EXPECT_GE(store.getInt("last", -1), acked) << "trial " << trial;
      for (int value = std::max(next, acked - 499); value <= acked; ++value)
        EXPECT_GE(store.getInt("k" + std::to_string(value % 500), -1), value) << "trial " << trial;
    }
    next = std::max(next, store.getInt("last", -1) + 1);
  }
  EXPECT_EQ(integrityOf(folder / "prefs.sqlite"), "ok");
}

}  // namespace
}  // namespace engine

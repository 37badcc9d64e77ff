// The store while another program holds its file: nothing the game sets is lost, and the
// game sees its latest values at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Another program's connection to the store file.
class Other {
 public:
  // SQLite creates the file when it is absent, which the rollback-journal test uses to build a
  // store by hand.
  explicit Other(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~Other() { sqlite3_close(db_); }
  void run(const std::string& sql) {
    // A failing ASSERT returns from run alone: the test is marked as failed but its next line
    // still executes.
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db_);
  }
  // The int the file itself holds under `key`, or -1.
  int stored(const std::string& key) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'int'", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // Everything but a row gives -1, a busy file included, so call this once the lock is released
    // and never store -1 as the expected value.
    int v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(PreferenceStoreLock, AWriteDuringAnotherProgramsTransactionIsKeptReadBackAndStoredInOrder) {
  logging::clear();
  test::TempFolder folder;
  PreferenceStore store(folder.path());
  store.setInt("Coins", 1);
  Other other(store.file());
  // Holds the write lock until COMMIT, so none of the four changes below can reach the file.
  other.run("BEGIN EXCLUSIVE");
  store.setInt("Coins", 2);
  store.setInt("Coins", 3);
  store.deleteKey("Gone");
  store.setString("Name", "Mia");
  EXPECT_EQ(store.getInt("Coins"), 3) << "the latest value, not the file's";
  EXPECT_EQ(store.getString("Name"), "Mia");
  EXPECT_FALSE(store.retryWaiting());
  // Changes are counted one by one, not merged per key: two for Coins, the deletion of a key that
  // was never there, and Name.
  EXPECT_EQ(store.waitingChanges(), 4u);
  other.run("COMMIT");
  // At most 100 tries 20 ms apart, about two seconds; the loop ends as soon as a retry reports
  // success.
  for (int i = 0; i < 100 && !store.retryWaiting(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(store.waitingChanges(), 0u);
  // Read over the other connection, so this is the value in the file and not one the store
  // remembers.
  EXPECT_EQ(other.stored("Coins"), 3) << "stored in order: the last write wins";
  EXPECT_EQ(store.getInt("Coins"), 3);
}

TEST(PreferenceStoreLock, TheKeysListTheFilesAndTheWaitingChanges) {
  test::TempFolder folder;
  PreferenceStore store(folder.path());
  store.setInt("Coins", 1);
  store.setString("Name", "Mia");
  store.setFloat("Volume", 0.5f);
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"Coins", "Name", "Volume"}));
  Other other(store.file());
  other.run("BEGIN EXCLUSIVE");
  store.deleteKey("Name");
  store.setInt("Stars", 2);
  ASSERT_GT(store.waitingChanges(), 0u);
  // The file still lists Coins, Name and Volume; the waiting changes take Name away and add Stars,
  // and the result stays sorted.
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"Coins", "Stars", "Volume"}));
  // A waiting deleteAll hides the keys in the file as well as the waiting Stars. Gift is set after
  // it and must survive, so the order of the waiting changes counts.
  store.deleteAll();
  store.setInt("Gift", 1);
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"Gift"}));
  other.run("COMMIT");
}

TEST(PreferenceStoreLock, AFileLockedAtOpenIsUsedOnceItIsFreeWithTheChangesMadeMeanwhile) {
  logging::clear();
  test::TempFolder folder;
  { PreferenceStore(folder.path()).setInt("Stars", 5); }
  auto other = std::make_unique<Other>(folder / "prefs.sqlite");
  other->run("PRAGMA locking_mode = EXCLUSIVE");
  other->run("BEGIN EXCLUSIVE");
  other->run("COMMIT");  // the exclusive lock stays until the other program closes the file
  {
    PreferenceStore store(folder.path());
    store.setInt("Hearts", 2);
    EXPECT_EQ(store.getInt("Hearts"), 2);
    EXPECT_EQ(store.waitingChanges(), 1u);
    // Closing the connection gives up the lock, so the retries below can succeed.
    other.reset();
    for (int i = 0; i < 100 && !store.retryWaiting(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(store.getInt("Stars"), 5) << "what was committed before shows once the file is free";
    EXPECT_EQ(store.getInt("Hearts"), 2);
  }
  // The first store is gone by now, so this value can only come from the file.
  EXPECT_EQ(PreferenceStore(folder.path()).getInt("Hearts"), 2);
}

TEST(PreferenceStoreLock, ARollbackJournalStoreInUseStillShowsItsCommittedValues) {
  logging::clear();
  test::TempFolder folder;
  {
    // Built with plain SQL because a new SQLite file starts in rollback-journal mode, the mode
    // this test needs. The scope closes the connection before the next one takes its lock.
    Other maker(folder / "prefs.sqlite");
    maker.run("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID");
    maker.run("INSERT INTO prefs VALUES ('Stars', 'int', 4)");
  }
  Other other(folder / "prefs.sqlite");
  other.run("BEGIN IMMEDIATE");  // a writer's reserved lock: readers may go on, the switch to WAL may not
  PreferenceStore store(folder.path());
  EXPECT_EQ(store.getInt("Stars"), 4);
  other.run("COMMIT");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// How another program may hold the store: each one keeps the game from writing, some from
// reading too.
struct ForeignLock {
  const char* what;
  bool rollbackJournal;  // the store is in the old journal mode
  std::vector<std::string> sql;
};

const ForeignLock kForeignLocks[] = {
    {"BEGIN EXCLUSIVE", false, {"BEGIN EXCLUSIVE"}},
    {"locking_mode EXCLUSIVE", false, {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"}},
    {"journal DELETE, BEGIN EXCLUSIVE", true, {"BEGIN EXCLUSIVE"}},
    {"journal DELETE, BEGIN IMMEDIATE", true, {"BEGIN IMMEDIATE"}},
};

void makeStore(const std::filesystem::path& folder, bool rollbackJournal) {
  { PreferenceStore(folder).setString("StartDate", "638000000000000000"); }
  if (rollbackJournal) Other(folder / "prefs.sqlite").run("PRAGMA journal_mode = DELETE");
}

TEST(PreferenceStoreLock, UnderEveryForeignLockNothingAcknowledgedIsLostAndNoDefaultPassesForAValue) {
  for (const ForeignLock& lock : kForeignLocks) {
    SCOPED_TRACE(lock.what);
    test::TempFolder folder;
    makeStore(folder.path(), lock.rollbackJournal);
    auto other = std::make_unique<Other>(folder / "prefs.sqlite");
    for (const std::string& sql : lock.sql) other->run(sql);
    {
      std::optional<PreferenceStore> store(std::in_place, folder.path());
      if (store->known()) EXPECT_EQ(store->getString("StartDate"), "638000000000000000");
      else EXPECT_FALSE(store->hasKey("StartDate")) << "unknown: the game must not act on it";
      for (int i = 0; i < 200; ++i) store->setInt("change" + std::to_string(i), i);
      EXPECT_EQ(store->getInt("change199"), 199);
      EXPECT_TRUE(store->keepsChanges());
      const auto quitting = std::chrono::steady_clock::now();
      store.reset();
      // Waiting on the lock would take the store's busy time-out (seconds); the 200 ms promise
      // itself is measured in bench/, where a loaded machine cannot make it flaky.
      EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::milliseconds(1500))
          << "quitting waited on the lock";
      store.emplace(folder.path());  // the next start, still under the lock
      EXPECT_EQ(store->getInt("change150"), 150) << "read back from the journal";
    }
    other.reset();
    PreferenceStore after(folder.path());
    EXPECT_TRUE(after.known());
    EXPECT_EQ(after.getString("StartDate"), "638000000000000000") << "the real value is never overwritten";
    for (int i = 0; i < 200; ++i) EXPECT_EQ(after.getInt("change" + std::to_string(i), -1), i);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite.waiting") &&
                 std::filesystem::file_size(folder / "prefs.sqlite.waiting") > 0)
        << "replayed and emptied";
  }
}

TEST(PreferenceStoreLock, AGameKilledUnderAForeignLockLosesNothingItWasToldIsKept) {
  for (const ForeignLock& lock : kForeignLocks) {
    SCOPED_TRACE(lock.what);
    test::TempFolder folder;
    makeStore(folder.path(), lock.rollbackJournal);
    auto other = std::make_unique<Other>(folder / "prefs.sqlite");
    for (const std::string& sql : lock.sql) other->run(sql);
    int acknowledged[2];
    ASSERT_EQ(::pipe(acknowledged), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferenceStore store(folder.path());
      for (int i = 0; i < 20; ++i) store.setInt("kill" + std::to_string(i), i);
      char done = 1;
      [[maybe_unused]] auto put = ::write(acknowledged[1], &done, 1);
      ::pause();
    }
    char done = 0;
    ASSERT_EQ(::read(acknowledged[0], &done, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(acknowledged[0]);
    ::close(acknowledged[1]);
    other.reset();
    PreferenceStore after(folder.path());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(after.getInt("kill" + std::to_string(i), -1), i);
  }
}

}  // namespace
}  // namespace engine

// The store while another program holds its file: nothing the game sets is lost, and the
// game sees its latest values at once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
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

/*
 * Checks within one process that the preference store gives back what was put into it. A test
 * usually writes through one store, lets its scope close it, and reads through a second store on
 * the same folder, so values have to pass through the file. Other tests place damaged files,
 * another database or symbolic links where the store keeps its own, then look at the folder with
 * raw reads. The fixture gives each test its own folder and starts it with an empty log, because
 * several tests end by requiring that nothing was logged.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/StoreIntegrity.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { logging::clear(); }

  test::TempFolder folder;
};

TEST_F(PreferenceStoreTest, EveryKindComesBackExactlyAfterReopening) {
  // The empty key and the key full of SQL must come back like ordinary ones, so a key may never
  // become part of a statement's text.
  const std::vector<std::pair<std::string, int>> ints = {
      {"coins", 42}, {"", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"it's \"quoted\"); DROP TABLE prefs; --", 7}};
  // These are compared by their bits further down: -0.0f equals 0.0f and a NaN differs from
  // itself, so a plain comparison would miss a lost sign and reject a correct NaN.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::bit_cast<float>(0x7fa00001u)};  // a NaN with a payload
  // The length 3 is needed for the text with a zero byte inside; built from the bare literal it
  // would end at "a".
  const std::vector<std::string> strings = {"", "Zoë 🐱", std::string("a\0b", 3), "'); DELETE FROM prefs; --",
                                            std::string(100000, 'z')};
  {
    PreferenceStore store(folder.path());
    for (const auto& [key, value] : ints) store.setInt(key, value);
    for (size_t i = 0; i < floats.size(); ++i) store.setFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) store.setString("string" + std::to_string(i), strings[i]);
    store.save();
  }
  PreferenceStore store(folder.path());
  // The defaults 3, 3.0f and "?" are not among the stored values, so a lost key cannot pass as a
  // found one.
  for (const auto& [key, value] : ints) EXPECT_EQ(store.getInt(key, 3), value) << key;
  for (size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat("float" + std::to_string(i), 3.0f)),
              std::bit_cast<std::uint32_t>(floats[i]));
  for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store.getString("string" + std::to_string(i), "?"), strings[i]);

  EXPECT_FALSE(store.hasKey("absent"));
  EXPECT_EQ(store.getInt("absent", 5), 5);
  EXPECT_EQ(store.getFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(store.getString("absent", "none"), "none");
  EXPECT_TRUE(logging::lines().empty());
}

TEST_F(PreferenceStoreTest, AKeyReadAsAnotherKindGivesTheDefault) {
  PreferenceStore store(folder.path());
  store.setFloat("volume", 0.5f);
  EXPECT_EQ(store.getInt("volume", 3), 3);
  EXPECT_EQ(store.getString("volume", "x"), "x");
  EXPECT_EQ(store.getFloat("volume", 1.0f), 0.5f);

  // A key holds one value of one kind: the text replaces the float, so the float read below gives
  // its default 1.0 and no longer 0.5.
  store.setString("volume", "loud");
  EXPECT_TRUE(store.hasKey("volume"));
  EXPECT_EQ(store.getFloat("volume", 1.0f), 1.0f);
  EXPECT_EQ(store.getString("volume"), "loud");
  EXPECT_TRUE(logging::lines().empty());
}

TEST_F(PreferenceStoreTest, DeletedKeysStayDeleted) {
  {
    PreferenceStore store(folder.path());
    store.setInt("a", 1);
    store.setFloat("b", 2.0f);
    store.setString("c", "3");
    store.deleteKey("b");
    // Deleting a key that was never set is no error; the empty log at the end covers this too.
    store.deleteKey("never-set");
    EXPECT_TRUE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
  }
  PreferenceStore store(folder.path());
  EXPECT_TRUE(store.hasKey("a"));
  EXPECT_FALSE(store.hasKey("b"));
  EXPECT_EQ(store.getFloat("b", 9.0f), 9.0f);
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_FALSE(store.hasKey("c"));
  store.setInt("a", 4);
  EXPECT_EQ(store.getInt("a"), 4);
  EXPECT_TRUE(logging::lines().empty());
}

TEST_F(PreferenceStoreTest, PrefsOpensInTheDataFolderUnlessReopenedElsewhere) {
  test::TempFolder other;
  setDataFolder(folder.path());
  // Drops any store that is already open, so that the next prefs() opens one in the data folder
  // just set.
  closePreferences();
  prefs().setInt("coins", 3);
  EXPECT_EQ(prefs().file(), folder / "prefs.sqlite");
  EXPECT_TRUE(fs::exists(folder / "prefs.sqlite"));

  openPreferences(other.path()).setInt("coins", 9);
  EXPECT_EQ(prefs().getInt("coins"), 9);
  closePreferences();
  // With the other store closed, prefs() is back in the data folder and finds 3 there, not the 9
  // written elsewhere.
  EXPECT_EQ(prefs().getInt("coins"), 3);
  closePreferences();
  setDataFolder({});
}

// A file that cannot be opened reads as an empty string, which the comparison of the moved logs
// relies on when there was no log.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

using ::test::integrityOf;

TEST_F(PreferenceStoreTest, AnUnusableStoreFileIsMovedAsideAndAnEmptyStoreUsed) {
  const fs::path file = folder / "prefs.sqlite";
  const struct {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"random bytes",
       [&] {
         std::mt19937 random(7);
         std::string bytes(64 * 1024, '\0');
         for (char& b : bytes) b = static_cast<char>(random());
         writeFile(file, bytes);
         writeFile(folder / "prefs.sqlite-wal", bytes.substr(0, 5000));
       }},
      {"a text file", [&] { writeFile(file, "coins=3\nvolume=0.5\n"); }},
      {"a store with damaged pages",
       [&] {
         {
           PreferenceStore store(folder.path());
           // 500 values of 100 characters make the file well over the 12,288 bytes that the damage
           // below needs.
           for (int i = 0; i < 500; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
         }
         std::string bytes = contentOf(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 4096 to 12287 and leaves the start with SQLite's header alone, so the
         // file still looks like a database and the damage lies deeper.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xa5');
         writeFile(file, bytes);
       }},
      {"another program's database",
       [&] {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // A sound database whose table has the store's name but other columns: being readable by
         // SQLite is not enough to be accepted.
         sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, score REAL)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from an empty folder, or files moved aside in the previous case would be found again
    // below.
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    c.spoil();
    const std::string original = contentOf(file);
    const fs::path wal = folder / "prefs.sqlite-wal";
    const std::string originalWal = fs::exists(wal) ? contentOf(wal) : "";
    logging::clear();
    {
      PreferenceStore store(folder.path());
      EXPECT_TRUE(logging::containsError(file.string()));
      EXPECT_FALSE(store.hasKey("key1"));
      store.setInt("coins", 5);
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside.push_back(entry.path());
    ASSERT_FALSE(aside.empty());
    // A name sorts before the same name with "-wal" added, so the front is the database itself and
    // not its log.
    std::sort(aside.begin(), aside.end());
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
    EXPECT_TRUE(contentOf(aside.front()) == original) << "moved aside unchanged";
    EXPECT_TRUE(contentOf(aside.front().string() + "-wal") == originalWal) << "its log moved along";
    EXPECT_EQ(integrityOf(file), "ok");

    logging::clear();
    // The move happens once: the new store opens without a word and still has the value written
    // after it.
    PreferenceStore reopened(folder.path());
    EXPECT_EQ(reopened.getInt("coins"), 5);
    EXPECT_TRUE(logging::lines().empty());
  }
}

TEST_F(PreferenceStoreTest, AStoreWhosePlaceHoldsALinkWritesNothingThroughIt) {
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite.waiting"}) {
    SCOPED_TRACE(name);
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    test::TempFolder elsewhere;
    // The target does not exist, so a write that followed the link would create it, and an empty
    // folder afterwards proves that none did.
    fs::create_symlink(elsewhere / "target", folder / name);
    logging::clear();
    {
      PreferenceStore store(folder.path());
      EXPECT_TRUE(logging::containsError("is a symbolic link"));
      store.setInt("coins", 5);
      EXPECT_FALSE(store.keepsChanges()) << "the game can say that nothing is saved";
    }
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "nothing written where the link points";
  }
}

}  // namespace
}  // namespace engine

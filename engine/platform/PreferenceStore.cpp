#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <cassert>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Durability.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A frame never waits long for the file: another game holds the write lock only for one
// short commit, and a change that cannot be made within this wait is kept in memory and
// stored by a later call, in order (see Impl::pending).
constexpr int kFrameBusyMilliseconds = 5;
// Opening and the last store at quit may wait longer.
constexpr int kOpenBusyMilliseconds = 100;
constexpr int kQuitBusyMilliseconds = 2000;
constexpr int kBusyRetries = 1;
// Opening can meet a lock that the busy timeout does not cover (another game creating the
// store or switching it to WAL at the same moment); such an open is tried a few more times.
constexpr int kOpenRetries = 3;
constexpr int kOpenRetryStepMilliseconds = 20;
// How soon a change that could not be stored is tried again.
constexpr auto kRetryAfterBusy = std::chrono::milliseconds(250);
constexpr auto kRetryAfterFailure = std::chrono::seconds(2);

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

// In WAL mode a commit with synchronous=NORMAL is in the kernel's hands once the
// statement returns, so a killed process loses nothing; only a power cut may undo
// the last commits, and never corrupts the file. A flush per write would stall frames.
constexpr const char* kSetup[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID",
};
// Floats are kept as their 32-bit pattern in an INTEGER: exact for every value,
// NaN included (SQLite turns a NaN REAL into NULL).
constexpr const char* kPut = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kGet = "SELECT value FROM prefs WHERE key = ?1 AND kind = ?2";
constexpr const char* kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";
constexpr const char* kKeys = "SELECT key FROM prefs";
// Columns of an existing prefs table, and how many of them are ours (NULL when there is no table).
constexpr const char* kShape = "SELECT count(*), sum(name IN ('key', 'kind', 'value')) FROM pragma_table_info('prefs')";

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

int stepRetrying(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  for (int retry = 0; retry < kBusyRetries && isBusy(rc); ++retry) {
    sqlite3_reset(statement);
    rc = sqlite3_step(statement);
  }
  return rc;
}

class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { finalize(); }

  int prepare(sqlite3* db, const char* sql) {
    finalize();
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  }
  void finalize() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// One run of a prepared statement: values are bound as parameters, never spliced
// into SQL, and the statement is reset and unbound when the run ends.
class Run {
 public:
  explicit Run(const Statement& statement) : statement_(statement.get()) { assert(statement_ != nullptr); }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

  Run& text(int index, std::string_view value) {
    // An empty view may carry a null pointer, which SQLite would store as NULL.
    const char* bytes = value.data() != nullptr ? value.data() : "";
    sqlite3_bind_text64(statement_, index, bytes, value.size(), SQLITE_STATIC, SQLITE_UTF8);
    return *this;
  }
  Run& integer(int index, sqlite3_int64 value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  int step() { return stepRetrying(statement_); }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

int execute(sqlite3* db, const char* sql) {
  Statement statement;
  int rc = statement.prepare(db, sql);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) rc = stepRetrying(statement.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

struct OpenError {
  int code;
  std::string message;
  bool unusable;  // the file is damaged, not a database, or not a store of ours
};

bool isDamage(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// A log left behind would be replayed into the new empty store, so one that cannot be
// moved is deleted; false when it is still there.
bool moveCompanion(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::exists(from, ec)) return true;
  fs::rename(from, to, ec);
  if (ec) fs::remove(from, ec);
  return !fs::exists(from, ec);
}

// Renames the store file and its -wal/-shm companions out of the way; the new name, or nullopt.
std::optional<fs::path> moveAside(const fs::path& file) {
  const std::string base = ".corrupt-" + timestamp();
  for (int n = 1; n < 100; ++n) {
    fs::path aside = withSuffix(file, n == 1 ? base : base + "-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    fs::rename(file, aside, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return std::nullopt;
    for (std::string_view companion : {"-wal", "-shm"})
      if (!moveCompanion(withSuffix(file, companion), withSuffix(aside, companion))) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace

// A change made by the game that the file has not taken yet.
struct Change {
  enum Kind { Set, Erase, EraseAll } kind;
  std::string key;
  std::string_view valueKind;  // kInt, kFloat or kString for Set
  sqlite3_int64 number = 0;
  std::string text;
};

struct PreferenceStore::Impl {
  fs::path file;
  sqlite3* db = nullptr;  // null while another program keeps the file locked
  Statement put, get, has, erase, eraseAll;
  // Changes not on disk yet, oldest first; reads look here first, so the game always
  // sees its latest values.
  std::vector<Change> pending;
  std::chrono::steady_clock::time_point nextTry{};
  bool reportedWaiting = false;

  explicit Impl(fs::path storeFile) : file(std::move(storeFile)) { open(); }
  ~Impl() {
    store(kQuitBusyMilliseconds);
    if (!pending.empty())
      logError("prefs", std::to_string(pending.size()) + " changes could not be stored in " + file.string() +
                            " before the game quit");
    disconnect();
  }

  void open() {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    auto error = connectPatiently(file.c_str());
    if (!error) return;
    if (isBusy(error->code)) return waitForFile(*error);
    if (error->unusable) {
      disconnect();
      auto aside = moveAside(file);
      logError("prefs", "store file " + file.string() + " cannot be used (" + error->message + "); " +
                            (aside ? "moved it aside to " + aside->string() + " and started an empty store"
                                   : "it could not be moved aside"));
      error = connectPatiently(file.c_str());
      if (!error) return;
    }
    disconnect();
    logError("prefs", "cannot open store file " + file.string() + " (" + error->message +
                          "); preferences last only until the game quits");
    error = connect(":memory:");
    assert(!error && "an in-memory store always opens");
  }

  // Another program keeps the file locked: the game goes on with what it sets, and the
  // file is opened (and given those changes) once it is free.
  void waitForFile(const OpenError& error) {
    disconnect();
    logError("prefs", "store file " + file.string() + " is locked by another program (" + error.message +
                          "); changes are kept and stored once it is free");
    nextTry = std::chrono::steady_clock::now() + kRetryAfterBusy;
    reportedWaiting = true;
  }

  bool due() const { return std::chrono::steady_clock::now() >= nextTry; }

  // Opens the file again if it was locked and it is time to try; whether it is open.
  bool reconnect() {
    if (db) return true;
    if (!due()) return false;
    if (openNow(kFrameBusyMilliseconds)) return true;
    nextTry = std::chrono::steady_clock::now() + kRetryAfterBusy;
    return false;
  }

  bool openNow(int busyMilliseconds) {
    if (!connect(file.c_str(), busyMilliseconds)) return true;
    disconnect();
    return false;
  }

  std::optional<OpenError> connectPatiently(const char* name) {
    auto error = connect(name);
    for (int attempt = 1; error && isBusy(error->code) && attempt <= kOpenRetries; ++attempt) {
      disconnect();
      std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryStepMilliseconds * attempt));
      error = connect(name);
    }
    return error;
  }

  // Nothing is written to the file before it has proven to be a sound store (or empty).
  std::optional<OpenError> connect(const char* name, int busyMilliseconds = kOpenBusyMilliseconds) {
    int rc = sqlite3_open_v2(name, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(rc, false);
    sqlite3_busy_timeout(db, busyMilliseconds);
    // Closing checkpoints and deletes the -wal file; a store that fails the checks below
    // must leave with its log untouched, so that is only allowed once it has passed them.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto error = checkIntegrity()) return error;
    if (auto error = checkShape()) return error;
    for (const char* sql : kSetup) {
      rc = execute(db, sql);
      // A store in the old rollback-journal mode that another program is using can still
      // be read; it switches to WAL at a later open.
      if (rc != SQLITE_OK && !(isBusy(rc) && sql == kSetup[0])) return failure(rc, isDamage(rc));
    }
    const std::pair<Statement*, const char*> statements[] = {
        {&put, kPut}, {&get, kGet}, {&has, kHas}, {&erase, kErase}, {&eraseAll, kEraseAll}};
    for (auto [statement, sql] : statements)
      if (rc = statement->prepare(db, sql); rc != SQLITE_OK) return failure(rc, isDamage(rc));
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db, kFrameBusyMilliseconds);
    return std::nullopt;
  }

  std::optional<OpenError> checkShape() {
    Statement shape;
    int rc = shape.prepare(db, kShape);
    if (rc == SQLITE_OK) rc = stepRetrying(shape.get());
    if (rc != SQLITE_ROW) return failure(rc, isDamage(rc));
    const int columns = sqlite3_column_int(shape.get(), 0);
    if (columns == 0 || (columns == 3 && sqlite3_column_int(shape.get(), 1) == 3)) return std::nullopt;
    return OpenError{SQLITE_ERROR, "its prefs table has other columns", true};
  }

  std::optional<OpenError> checkIntegrity() {
    Statement check;
    int rc = check.prepare(db, "PRAGMA quick_check");
    if (rc == SQLITE_OK) rc = stepRetrying(check.get());
    if (rc != SQLITE_ROW) return failure(rc, isDamage(rc));
    auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != nullptr && std::string_view(verdict) == "ok") return std::nullopt;
    return OpenError{SQLITE_CORRUPT, "damaged: " + std::string(verdict ? verdict : "?"), true};
  }

  OpenError failure(int rc, bool unusable) const {
    return {rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), unusable};
  }

  void disconnect() {
    for (Statement* statement : {&put, &get, &has, &erase, &eraseAll}) statement->finalize();
    sqlite3_close_v2(db);
    db = nullptr;
  }

  // --- Changes ---------------------------------------------------------------------

  void submit(Change change) {
    pending.push_back(std::move(change));
    store(kFrameBusyMilliseconds);
  }

  // Gives the file every waiting change, in order, in one transaction; false when they
  // still wait (busy, read-only, full disk...), to be tried again later.
  bool store(int busyMilliseconds) {
    if (pending.empty()) return true;
    const bool patient = busyMilliseconds > kFrameBusyMilliseconds;
    if (!patient && reportedWaiting && !due()) return false;
    if (!db && !(patient ? openNow(busyMilliseconds) : reconnect())) return false;
    sqlite3_busy_timeout(db, busyMilliseconds);
    int rc = pending.size() == 1 ? apply(pending.front()) : applyAll();
    sqlite3_busy_timeout(db, kFrameBusyMilliseconds);
    if (rc == SQLITE_DONE || rc == SQLITE_OK) {
      if (reportedWaiting) log("prefs: the waiting changes are stored in " + file.string());
      pending.clear();
      reportedWaiting = false;
      keepDataFolder();
      return true;
    }
    nextTry = std::chrono::steady_clock::now() + (isBusy(rc) ? kRetryAfterBusy : kRetryAfterFailure);
    // Nothing is lost yet, so this is no error; one is logged if the game quits first.
    if (!reportedWaiting)
      log("prefs: cannot store key \"" + pending.back().key + "\" in " + file.string() + " now (" + sqlite3_errmsg(db) +
          "); it is kept and stored later");
    reportedWaiting = true;
    return false;
  }

  int applyAll() {
    int rc = execute(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    for (const Change& change : pending)
      if (rc = apply(change); rc != SQLITE_DONE) break;
    if (rc == SQLITE_DONE) rc = execute(db, "COMMIT");
    if (rc != SQLITE_OK) execute(db, "ROLLBACK");
    return rc;
  }

  int apply(const Change& change) {
    if (change.kind == Change::EraseAll) return Run(eraseAll).step();
    if (change.kind == Change::Erase) {
      Run run(erase);
      return run.text(1, change.key).step();
    }
    Run run(put);
    run.text(1, change.key).text(2, change.valueKind);
    if (change.valueKind == kString) run.text(3, change.text);
    else run.integer(3, change.number);
    return run.step();
  }

  // What the waiting changes say of `key`: nothing (ask the file), absent, or a change.
  enum class Known { Unknown, Absent, Set };
  Known waiting(std::string_view key, const Change** found) const {
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
      if (it->kind == Change::EraseAll || (it->kind == Change::Erase && it->key == key)) return Known::Absent;
      if (it->kind == Change::Set && it->key == key) {
        *found = &*it;
        return Known::Set;
      }
    }
    return Known::Unknown;
  }

  void report(std::string_view action, std::string_view key) const {
    logError("prefs",
             std::string(action) + " key \"" + std::string(key) + "\" in " + file.string() + ": " + sqlite3_errmsg(db));
  }

  // Calls `fromFile` with the file's row for `key` when it holds `kind`, or `fromChange`
  // with the waiting change that sets it.
  template <class FromFile, class FromChange>
  void read(std::string_view key, std::string_view kind, FromFile&& fromFile, FromChange&& fromChange) {
    if (!pending.empty()) store(kFrameBusyMilliseconds);
    const Change* change = nullptr;
    Known known = waiting(key, &change);
    if (known == Known::Set && change->valueKind == kind) fromChange(*change);
    if (known != Known::Unknown || !reconnect()) return;
    Run run(get);
    run.text(1, key).text(2, kind);
    int rc = run.step();
    if (rc == SQLITE_ROW) fromFile(run.get());
    else if (rc != SQLITE_DONE) report("cannot read", key);
  }

  std::vector<std::string> allKeys() {
    if (!pending.empty()) store(kFrameBusyMilliseconds);
    std::set<std::string> found;
    if (reconnect()) {
      Statement all;
      int rc = all.prepare(db, kKeys);
      while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = stepRetrying(all.get());
        if (rc == SQLITE_ROW) found.emplace(reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0)));
      }
      if (rc != SQLITE_DONE) report("cannot list", "*");
    }
    for (const Change& change : pending) {
      if (change.kind == Change::EraseAll) found.clear();
      else if (change.kind == Change::Erase) found.erase(change.key);
      else found.insert(change.key);
    }
    return {found.begin(), found.end()};
  }

  bool holds(std::string_view key) {
    if (!pending.empty()) store(kFrameBusyMilliseconds);
    const Change* change = nullptr;
    Known known = waiting(key, &change);
    if (known != Known::Unknown) return known == Known::Set;
    if (!reconnect()) return false;
    Run run(has);
    run.text(1, key);
    int rc = run.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) report("cannot look up", key);
    return rc == SQLITE_ROW;
  }
};

PreferenceStore::PreferenceStore(const fs::path& folder) : impl_(std::make_unique<Impl>(folder / "prefs.sqlite")) {}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::setInt(std::string_view key, int value) {
  impl_->submit({Change::Set, std::string(key), kInt, value, {}});
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
  int result = defaultValue;
  impl_->read(
      key, kInt,
      [&](sqlite3_stmt* row) {
        sqlite3_int64 stored = sqlite3_column_int64(row, 0);
        if (stored >= INT_MIN && stored <= INT_MAX) result = static_cast<int>(stored);
        else logError("prefs", "key \"" + std::string(key) + "\" in " + file().string() + " holds an int out of range");
      },
      [&](const Change& c) { result = static_cast<int>(c.number); });
  return result;
}

void PreferenceStore::setFloat(std::string_view key, float value) {
  impl_->submit({Change::Set, std::string(key), kFloat, std::bit_cast<std::uint32_t>(value), {}});
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  float result = defaultValue;
  auto fromBits = [&](sqlite3_int64 bits) { result = std::bit_cast<float>(static_cast<std::uint32_t>(bits)); };
  impl_->read(
      key, kFloat, [&](sqlite3_stmt* row) { fromBits(sqlite3_column_int64(row, 0)); },
      [&](const Change& c) { fromBits(c.number); });
  return result;
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  impl_->submit({Change::Set, std::string(key), kString, 0, std::string(value)});
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
  std::string result(defaultValue);
  impl_->read(
      key, kString,
      [&](sqlite3_stmt* row) {
        auto bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        result.assign(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
      },
      [&](const Change& c) { result = c.text; });
  return result;
}

bool PreferenceStore::hasKey(std::string_view key) const { return impl_->holds(key); }

std::vector<std::string> PreferenceStore::keys() const { return impl_->allKeys(); }

void PreferenceStore::deleteKey(std::string_view key) { impl_->submit({Change::Erase, std::string(key), {}, 0, {}}); }

void PreferenceStore::deleteAll() { impl_->submit({Change::EraseAll, {}, {}, 0, {}}); }

void PreferenceStore::save() {}

bool PreferenceStore::retryWaiting() { return impl_->store(kFrameBusyMilliseconds); }

size_t PreferenceStore::waitingChanges() const { return impl_->pending.size(); }

const fs::path& PreferenceStore::file() const { return impl_->file; }

namespace {

std::unique_ptr<PreferenceStore>& currentStore() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

PreferenceStore& prefs() {
  auto& store = currentStore();
  if (!store) store = std::make_unique<PreferenceStore>(dataFolder());
  return *store;
}

PreferenceStore& openPreferences(const fs::path& folder) {
  auto& store = currentStore();
  store.reset();
  store = std::make_unique<PreferenceStore>(folder);
  return *store;
}

void closePreferences() { currentStore().reset(); }

void retryWaitingPreferences() {
  if (auto& store = currentStore()) store->retryWaiting();
}

}  // namespace engine

#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <cassert>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Another game process holds the write lock only for one short commit; waiting
// this long (and retrying a few times) rides out any real contention.
constexpr int kBusyTimeoutMilliseconds = 2000;
constexpr int kBusyRetries = 2;
// Opening can meet a lock that the busy timeout does not cover (another game creating the
// store or switching it to WAL at the same moment); such an open is tried again for about
// two seconds before the store falls back to memory.
constexpr int kOpenRetries = 20;
constexpr int kOpenRetryStepMilliseconds = 10;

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

struct PreferenceStore::Impl {
  fs::path file;
  sqlite3* db = nullptr;
  Statement put, get, has, erase, eraseAll;

  explicit Impl(fs::path storeFile) : file(std::move(storeFile)) { open(); }
  ~Impl() { disconnect(); }

  void open() {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    auto error = connectPatiently(file.c_str());
    if (!error) return;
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
  std::optional<OpenError> connect(const char* name) {
    int rc = sqlite3_open_v2(name, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(rc, false);
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    // Closing checkpoints and deletes the -wal file; a store that fails the checks below
    // must leave with its log untouched, so that is only allowed once it has passed them.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto error = checkIntegrity()) return error;
    if (auto error = checkShape()) return error;
    for (const char* sql : kSetup)
      if (rc = execute(db, sql); rc != SQLITE_OK) return failure(rc, isDamage(rc));
    const std::pair<Statement*, const char*> statements[] = {
        {&put, kPut}, {&get, kGet}, {&has, kHas}, {&erase, kErase}, {&eraseAll, kEraseAll}};
    for (auto [statement, sql] : statements)
      if (rc = statement->prepare(db, sql); rc != SQLITE_OK) return failure(rc, isDamage(rc));
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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

  void report(std::string_view action, std::string_view key) const {
    logError("prefs",
             std::string(action) + " key \"" + std::string(key) + "\" in " + file.string() + ": " + sqlite3_errmsg(db));
  }

  void finish(Run& run, std::string_view action, std::string_view key) const {
    if (run.step() != SQLITE_DONE) report(action, key);
  }

  void write(std::string_view key, std::string_view kind, sqlite3_int64 value) {
    Run run(put);
    run.text(1, key).text(2, kind).integer(3, value);
    finish(run, "cannot store", key);
  }

  void write(std::string_view key, std::string_view value) {
    Run run(put);
    run.text(1, key).text(2, kString).text(3, value);
    finish(run, "cannot store", key);
  }

  // Calls `use` with the row holding the value of `key` when it holds `kind`.
  template <class Use>
  void read(std::string_view key, std::string_view kind, Use&& use) const {
    Run run(get);
    run.text(1, key).text(2, kind);
    int rc = run.step();
    if (rc == SQLITE_ROW) use(run.get());
    else if (rc != SQLITE_DONE) report("cannot read", key);
  }
};

PreferenceStore::PreferenceStore(const fs::path& folder) : impl_(std::make_unique<Impl>(folder / "prefs.sqlite")) {}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::setInt(std::string_view key, int value) { impl_->write(key, kInt, value); }

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
  int result = defaultValue;
  impl_->read(key, kInt, [&](sqlite3_stmt* row) {
    sqlite3_int64 stored = sqlite3_column_int64(row, 0);
    if (stored >= INT_MIN && stored <= INT_MAX) result = static_cast<int>(stored);
    else logError("prefs", "key \"" + std::string(key) + "\" in " + file().string() + " holds an int out of range");
  });
  return result;
}

void PreferenceStore::setFloat(std::string_view key, float value) {
  impl_->write(key, kFloat, std::bit_cast<std::uint32_t>(value));
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  float result = defaultValue;
  impl_->read(key, kFloat, [&](sqlite3_stmt* row) {
    result = std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(row, 0)));
  });
  return result;
}

void PreferenceStore::setString(std::string_view key, std::string_view value) { impl_->write(key, value); }

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
  std::string result(defaultValue);
  impl_->read(key, kString, [&](sqlite3_stmt* row) {
    auto bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    result.assign(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
  });
  return result;
}

bool PreferenceStore::hasKey(std::string_view key) const {
  Run run(impl_->has);
  run.text(1, key);
  int rc = run.step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->report("cannot look up", key);
  return rc == SQLITE_ROW;
}

void PreferenceStore::deleteKey(std::string_view key) {
  Run run(impl_->erase);
  run.text(1, key);
  impl_->finish(run, "cannot delete", key);
}

void PreferenceStore::deleteAll() {
  Run run(impl_->eraseAll);
  impl_->finish(run, "cannot delete", "(every key)");
}

void PreferenceStore::save() {}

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

}  // namespace engine

#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Durability.h"
#include "engine/platform/detail/PreferenceJournal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A frame never waits long for the file: another game holds the write lock only for one
// short commit, and a change that cannot be made within this wait is kept in memory and
// stored by a later call, in order (see Impl::pending).
constexpr int kFrameBusyMilliseconds = 5;
// Opening may wait longer. Quitting may not: what the file cannot take then is safe in the
// journal, so the game never hangs at quit behind another program's lock.
constexpr int kOpenBusyMilliseconds = 100;
constexpr int kQuitBusyMilliseconds = 25;
constexpr int kBusyRetries = 1;
// Opening can meet a lock that the busy timeout does not cover (another game creating the
// store or switching it to WAL at the same moment); such an open is tried a few more times.
constexpr int kOpenRetries = 3;
constexpr int kOpenRetryStepMilliseconds = 20;
// How soon a change that could not be stored is tried again.
constexpr auto kRetryAfterBusy = std::chrono::milliseconds(250);
constexpr auto kRetryAfterFailure = std::chrono::seconds(2);

constexpr std::string_view kInt = detail::kIntKind;
constexpr std::string_view kFloat = detail::kFloatKind;
constexpr std::string_view kString = detail::kStringKind;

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

std::string timestamp() { return utcText(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S"); }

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

using Change = detail::PreferenceChange;

// The file's URI for reading it without locks or a shared-memory file: the last way to read
// a store on a disk or in a folder that takes no write at all.
std::string immutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

bool isLink(const fs::path& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

struct PreferenceStore::Impl {
  enum class Access { None, Read, Write };

  fs::path file;
  detail::PreferenceJournal journal;
  sqlite3* db = nullptr;  // null while the file can be neither written nor read
  Access access = Access::None;
  bool fileAbsent = false;  // there is no store file (and none could be made): nothing is stored yet
  Statement put, get, has, erase, eraseAll;
  // Changes not in the file yet, oldest first; reads look here first, so the game always
  // sees its latest values. The first `journaled` of them are safe in the journal.
  std::vector<Change> pending;
  size_t journaled = 0;
  bool journalFails = false;
  bool linked = false;  // a link was found in the store's place: nothing is opened or written
  std::chrono::steady_clock::time_point nextTry{};
  bool reportedWaiting = false;

  explicit Impl(fs::path storeFile) : file(std::move(storeFile)), journal(withSuffix(file, ".waiting")) {
    pending = journal.read();
    journaled = pending.size();
    if (refuseLinks()) return;
    journal.reserve();
    open();
    if (!pending.empty() && access == Access::Write) store(kOpenBusyMilliseconds);
  }
  ~Impl() {
    store(kQuitBusyMilliseconds);
    if (journaled < pending.size())
      logError("prefs", std::to_string(pending.size() - journaled) + " changes could not be stored in " +
                            file.string() + " before the game quit");
    else if (!pending.empty())
      log("prefs: " + std::to_string(pending.size()) + " changes wait in " + journal.file().string() +
          " for the next start");
    disconnect();
  }

  // A link in the store's place would let the game write wherever it points.
  bool refuseLinks() {
    for (std::string_view suffix : {"", "-wal", "-shm", "-journal", ".waiting"}) {
      fs::path path = withSuffix(file, suffix);
      if (!isLink(path)) continue;
      logError("prefs", path.string() +
                            " is a symbolic link; the game does not follow links in its data folder, so "
                            "preferences are neither read nor kept until it is removed");
      journalFails = true;
      linked = true;
      return true;
    }
    return false;
  }

  void open() {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    auto error = connectPatiently(file.c_str());
    if (!error) return opened(Access::Write);
    if (isBusy(error->code)) return waitForFile(*error);
    if (error->unusable) {
      disconnect();
      auto aside = moveAside(file);
      logError("prefs", "store file " + file.string() + " cannot be used (" + error->message + "); " +
                            (aside ? "moved it aside to " + aside->string() + " and started an empty store"
                                   : "it could not be moved aside"));
      error = connectPatiently(file.c_str());
      if (!error) return opened(Access::Write);
    }
    disconnect();
    openForReading(*error);
  }

  // The disk is full or the folder or file read-only: the game reads what is stored, keeps
  // its changes in the journal, and tries again to write while it runs.
  void openForReading(const OpenError& error) {
    std::string why = " (" + error.message + "); changes are kept in " + journal.file().string() +
                      " and stored once it can be written";
    if (!storeExists()) {
      fileAbsent = true;
      logError("prefs", "cannot create store file " + file.string() + why);
    } else if (readOnly()) {
      logError("prefs", "cannot write store file " + file.string() + why);
    } else {
      logError("prefs", "cannot open store file " + file.string() + why);
    }
    retryLater(false);
    reportedWaiting = true;
  }

  bool readOnly() {
    if (!connect(file.c_str(), kOpenBusyMilliseconds, SQLITE_OPEN_READONLY)) return opened(Access::Read), true;
    disconnect();
    std::error_code ec;
    auto logBytes = fs::file_size(withSuffix(file, "-wal"), ec);
    if (!ec && logBytes > 0) return false;  // the log holds values the file alone lacks
    if (!connect(immutableUri(file).c_str(), kOpenBusyMilliseconds, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI))
      return opened(Access::Read), true;
    disconnect();
    return false;
  }

  // An empty file is what a failed first open on a full disk leaves: it holds nothing.
  bool storeExists() const {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    return !ec && size > 0;
  }

  void opened(Access how) {
    access = how;
    fileAbsent = false;
  }

  // Another program keeps the file locked: its values are unknown until it is free, and the
  // game's changes are kept in the journal meanwhile.
  void waitForFile(const OpenError& error) {
    disconnect();
    logError("prefs", "store file " + file.string() + " is locked by another program (" + error.message +
                          "); changes are kept and stored once it is free");
    retryLater(true);
    reportedWaiting = true;
  }

  void retryLater(bool busy) {
    nextTry = std::chrono::steady_clock::now() + (busy ? kRetryAfterBusy : kRetryAfterFailure);
  }

  bool due() const { return std::chrono::steady_clock::now() >= nextTry; }

  // Opens the file for writing if it is not and it is time to try; whether it is writable.
  bool reconnect(int busyMilliseconds = kFrameBusyMilliseconds) {
    if (access == Access::Write) return true;
    if (linked) return false;
    if (!due() && busyMilliseconds <= kFrameBusyMilliseconds) return false;
    const bool hadFile = storeExists();
    disconnect();
    auto error = connect(file.c_str(), busyMilliseconds);
    if (!error) {
      if (reportedWaiting) log("prefs: store file " + file.string() + " can be written again");
      opened(Access::Write);
      return true;
    }
    disconnect();
    // A file made by the failed attempt holds nothing yet.
    if (!hadFile) {
      fileAbsent = true;
    } else if (!readOnly()) {
      fileAbsent = false;
    }
    retryLater(isBusy(error->code));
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
  std::optional<OpenError> connect(const char* name, int busyMilliseconds = kOpenBusyMilliseconds,
                                   int mode = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    int rc = sqlite3_open_v2(name, &db, mode | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) return failure(rc, false);
    sqlite3_busy_timeout(db, busyMilliseconds);
    // Closing checkpoints and deletes the -wal file; a store that fails the checks below
    // must leave with its log untouched, so that is only allowed once it has passed them.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto error = checkIntegrity()) return error;
    if (auto error = checkShape()) return error;
    const bool writing = (mode & SQLITE_OPEN_READWRITE) != 0;
    for (const char* sql : kSetup) {
      if (!writing) break;
      rc = execute(db, sql);
      // A store in the old rollback-journal mode that another program is using can still
      // be read; it switches to WAL at a later open.
      if (rc != SQLITE_OK && !(isBusy(rc) && sql == kSetup[0])) return failure(rc, isDamage(rc));
    }
    const std::pair<Statement*, const char*> statements[] = {
        {&put, kPut}, {&get, kGet}, {&has, kHas}, {&erase, kErase}, {&eraseAll, kEraseAll}};
    for (auto [statement, sql] : statements)
      if (rc = statement->prepare(db, sql); rc != SQLITE_OK) {
        // A read-only store made by nobody yet has no table to read from: it holds nothing.
        if (!writing && columnsOfPrefs() == 0) return OpenError{SQLITE_CANTOPEN, "no prefs table", false};
        return failure(rc, isDamage(rc));
      }
    if (writing) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db, kFrameBusyMilliseconds);
    return std::nullopt;
  }

  int columnsOfPrefs() {
    Statement shape;
    if (shape.prepare(db, kShape) != SQLITE_OK || stepRetrying(shape.get()) != SQLITE_ROW) return -1;
    return sqlite3_column_int(shape.get(), 0);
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
    access = Access::None;
  }

  // --- Changes ---------------------------------------------------------------------

  void submit(Change change) {
    pending.push_back(std::move(change));
    store(kFrameBusyMilliseconds);
  }

  // Gives the file every waiting change, in order, in one transaction; when they still wait
  // (busy, read-only, full disk...) they are kept in the journal, and false is returned.
  bool store(int busyMilliseconds) {
    if (pending.empty()) return true;
    if (flush(busyMilliseconds)) return true;
    keepInJournal();
    return false;
  }

  void keepInJournal() {
    if (journaled == pending.size() || linked) return;
    const bool kept = journal.append(std::span(pending).subspan(journaled));
    if (kept) journaled = pending.size();
    journalFails = !kept;
  }

  bool flush(int busyMilliseconds) {
    const bool patient = busyMilliseconds > kFrameBusyMilliseconds;
    if (!patient && reportedWaiting && !due()) return false;
    if (!reconnect(busyMilliseconds)) return false;
    sqlite3_busy_timeout(db, busyMilliseconds);
    int rc = SQLITE_OK;
    auto applied = [&](const std::vector<Change>& fromJournal) {
      // The journal holds the first `journaled` changes (and any another game left there).
      std::vector<const Change*> all;
      all.reserve(fromJournal.size() + pending.size() - std::min(journaled, pending.size()));
      for (const Change& c : fromJournal) all.push_back(&c);
      for (size_t i = journaled; i < pending.size(); ++i) all.push_back(&pending[i]);
      rc = all.size() == 1 ? apply(*all.front()) : applyAll(all);
      return rc == SQLITE_DONE || rc == SQLITE_OK;
    };
    const bool ok = journaled > 0 || fs::exists(journal.file()) ? journal.drain(applied) : applied({});
    sqlite3_busy_timeout(db, kFrameBusyMilliseconds);
    if (ok) {
      if (reportedWaiting) log("prefs: the waiting changes are stored in " + file.string());
      pending.clear();
      journaled = 0;
      journalFails = false;
      reportedWaiting = false;
      keepDataFolder();
      return true;
    }
    retryLater(isBusy(rc));
    // Nothing is lost yet, so this is no error; one is logged if the game quits first.
    if (!reportedWaiting)
      log("prefs: cannot store key \"" + pending.back().key + "\" in " + file.string() + " now (" + sqlite3_errmsg(db) +
          "); it is kept and stored later");
    reportedWaiting = true;
    return false;
  }

  int applyAll(const std::vector<const Change*>& changes) {
    int rc = execute(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    for (const Change* change : changes)
      if (rc = apply(*change); rc != SQLITE_DONE) break;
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

  // Whether the file can be read now (opening it again when it is time to try).
  bool readable() {
    if (!db && !fileAbsent) reconnect();
    return db != nullptr;
  }

  bool known() {
    if (!pending.empty()) store(kFrameBusyMilliseconds);
    if (!readable()) return fileAbsent;
    Run run(has);
    int rc = run.text(1, "").step();
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
    report("cannot read", "");
    return false;
  }

  // Calls `fromFile` with the file's row for `key` when it holds `kind`, or `fromChange`
  // with the waiting change that sets it.
  template <class FromFile, class FromChange>
  void read(std::string_view key, std::string_view kind, FromFile&& fromFile, FromChange&& fromChange) {
    if (!pending.empty()) store(kFrameBusyMilliseconds);
    const Change* change = nullptr;
    Known known = waiting(key, &change);
    if (known == Known::Set && change->valueKind == kind) fromChange(*change);
    if (known != Known::Unknown || !readable()) return;
    Run run(get);
    run.text(1, key).text(2, kind);
    int rc = run.step();
    if (rc == SQLITE_ROW) fromFile(run.get());
    else if (rc != SQLITE_DONE) report("cannot read", key);
  }

  std::vector<std::string> allKeys() {
    if (!pending.empty()) store(kFrameBusyMilliseconds);
    std::set<std::string> found;
    if (readable()) {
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
    if (!readable()) return false;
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

bool PreferenceStore::known() const { return impl_->known(); }

bool PreferenceStore::keepsChanges() const { return !impl_->journalFails; }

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

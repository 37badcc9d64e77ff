/*
 * Keeps preference changes as lines of text in a journal file and turns them back into changes.
 * Writing goes from record() through writeAll() to a flush; reading goes from readFrom() through
 * parse(), which rejects lines it cannot decode. An operation that touches the file opens it anew
 * through LockedFile and holds an exclusive lock until it returns, so calls share nothing but the
 * path and the file itself. drain() empties the journal only after its callback reports success.
 */
#include "engine/platform/detail/PreferenceJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Disk set aside without growing the file, where the system has it (Linux's fallocate); a
// system or file system without it keeps the journal's promise only as far as its free space.
void setSpaceAside(int fd) {
#if defined(__linux__) && defined(FALLOC_FL_KEEP_SIZE)
  ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, PreferenceJournal::kReservedBytes);
#else
  (void)fd;
#endif
}

// Keeps another game's appends and drains apart; released when the descriptor closes.
class LockedFile {
 public:
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. flock waits
  // for other holders; if it fails, the descriptor is closed and get() gives -1, so callers test
  // one value for both failures.
  LockedFile(const std::filesystem::path& file, int flags) {
    fd_ = ::open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) close();
  }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile() { close(); }
  int get() const { return fd_; }

 private:
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
};

// Two digits a byte, so spaces and newlines in a key or text cannot split a record: "a b" becomes
// 612062.
std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2 + 1);
  for (unsigned char b : bytes) out.append({kDigits[b >> 4], kDigits[b & 15]});
  return out.empty() ? "-" : out;  // a field is never empty, so the line splits cleanly
}

std::optional<std::string> unhex(std::string_view text) {
  if (text == "-") return std::string();
  if (text.size() % 2 != 0) return std::nullopt;
  std::string out(text.size() / 2, '\0');
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned value = 0;
    // Both characters must be used up: for "4g" from_chars stops after the 4, and the end check
    // rejects it.
    auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, value, 16);
    if (error != std::errc() || end != text.data() + 2 * i + 2) return std::nullopt;
    out[i] = static_cast<char>(value);
  }
  return out;
}

// Gives back the constant rather than the argument, because the change keeps a view that must
// outlive the parsed line.
std::string_view kindNamed(std::string_view name) {
  for (std::string_view kind : {kIntKind, kFloatKind, kStringKind})
    if (name == kind) return kind;
  return {};
}

std::string record(const PreferenceChange& c) {
  if (c.kind == PreferenceChange::EraseAll) return "A\n";
  if (c.kind == PreferenceChange::Erase) return "E " + hex(c.key) + "\n";
  std::string value = c.valueKind == kStringKind ? hex(c.text) : std::to_string(c.number);
  return "S " + std::string(c.valueKind) + " " + hex(c.key) + " " + value + "\n";
}

// Fields missing from the line stay empty. "S int 766f6c 7" gives a Set of the int "vol" to 7,
// while "S int 766f6c" is refused for its empty value.
std::optional<PreferenceChange> parse(const std::string& line) {
  std::istringstream in(line);
  std::string op, a, b, c;
  in >> op >> a >> b >> c;
  if (op == "A" && a.empty()) return PreferenceChange{PreferenceChange::EraseAll, {}, {}, 0, {}};
  if (op == "E" && b.empty()) {
    if (auto key = unhex(a)) return PreferenceChange{PreferenceChange::Erase, *key, {}, 0, {}};
    return std::nullopt;
  }
  std::string_view kind = kindNamed(a);
  auto key = unhex(b);
  if (op != "S" || kind.empty() || !key || c.empty()) return std::nullopt;
  PreferenceChange change{PreferenceChange::Set, *key, kind, 0, {}};
  if (kind == kStringKind) {
    auto text = unhex(c);
    if (!text) return std::nullopt;
    change.text = std::move(*text);
    return change;
  }
  auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), change.number);
  if (error != std::errc() || end != c.data() + c.size()) return std::nullopt;
  return change;
}

std::vector<PreferenceChange> readFrom(int fd, const std::filesystem::path& file) {
  std::string text;
  char buffer[8192];
  for (ssize_t got; (got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      logError("prefs", "cannot read " + file.string() + ": " + std::strerror(errno));
      break;
    }
    text.append(buffer, static_cast<size_t>(got));
  }
  std::vector<PreferenceChange> changes;
  size_t damaged = 0;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (auto change = parse(text.substr(start, end - start))) changes.push_back(std::move(*change));
    else ++damaged;
  }
  if (damaged > 0) logError("prefs", file.string() + ": left out " + std::to_string(damaged) + " damaged lines");
  return changes;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t put = ::write(fd, data.data(), data.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

}  // namespace

std::vector<PreferenceChange> PreferenceJournal::read() const {
  LockedFile journal(file_, O_RDONLY);
  if (journal.get() < 0) {
    if (errno != ENOENT) logError("prefs", "cannot open " + file_.string() + ": " + std::strerror(errno));
    return {};
  }
  return readFrom(journal.get(), file_);
}

bool PreferenceJournal::append(std::span<const PreferenceChange> changes) const {
  if (changes.empty()) return true;
  LockedFile journal(file_, O_WRONLY | O_CREAT | O_APPEND);
  if (journal.get() < 0) {
    logError("prefs", "cannot keep changes in " + file_.string() + ": " + std::strerror(errno));
    return false;
  }
  // Taken under the lock, so this size is where the new records begin and where a failed append
  // cuts back to.
  struct stat before {};
  ::fstat(journal.get(), &before);
  std::string records;
  for (const PreferenceChange& change : changes) records += record(change);
  if (writeAll(journal.get(), records) && ::fdatasync(journal.get()) == 0) return true;
  // Saved first, because ftruncate may overwrite errno before the message is built.
  const int why = errno;
  // A part of the records would be replayed as if it were all of them.
  [[maybe_unused]] int undone = ::ftruncate(journal.get(), before.st_size);
  logError("prefs", "cannot keep " + std::to_string(changes.size()) + " changes in " + file_.string() + ": " +
                        std::strerror(why));
  return false;
}

void PreferenceJournal::reserve() const {
  LockedFile journal(file_, O_WRONLY | O_CREAT);
  if (journal.get() >= 0) setSpaceAside(journal.get());
}

// `store` runs while the lock is held, so it must not use this journal itself: a second open would
// wait for a lock that is never released. With no journal to open it still runs, with no changes.
bool PreferenceJournal::drain(const std::function<bool(const std::vector<PreferenceChange>&)>& store) const {
  LockedFile journal(file_, O_RDWR);
  if (journal.get() < 0) return store({});
  if (!store(readFrom(journal.get(), file_))) return false;
  // A kill before this point leaves the records to be replayed, and repeating the same sets and
  // erases in order ends in the same values.
  if (::ftruncate(journal.get(), 0) != 0 || ::fsync(journal.get()) != 0)
    logError("prefs", "cannot empty " + file_.string() + ": " + std::strerror(errno));
  // Emptying the file can give back the blocks set aside for it, so they are reserved anew.
  setSpaceAside(journal.get());
  return true;
}

}  // namespace engine::detail

/*
 * Reads, replaces, removes and lists files behind paths that are first checked against an optional
 * root folder. The member calls of a Files object turn their path into a full one with fullPath(),
 * which logs and refuses what does not fit, and only then touch the disk. Reads share readWhole()
 * for strings and byte vectors. Writes share replaceFile(), which fills, flushes and closes a
 * temporary file before renaming it, then syncs the folder and calls keepDataFolder().
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Durability.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Temporary files are hidden and carry this marker so listFolder() never shows a
// leftover from a write that was interrupted by a crash.
constexpr std::string_view kTempMarker = ".tmp-";

void fail(std::string_view what, const fs::path& path, std::string_view why) {
  std::string text(what);
  text.append(" ").append(path.string()).append(": ").append(why);
  logError("files", text);
}

std::string errnoText() { return std::strerror(errno); }

// Drops the empty last part that a trailing slash gives a path: "/data/saves/" becomes
// "/data/saves". "/" has no relative part and stays as it is.
fs::path withoutTrailingSlash(fs::path path) {
  if (!path.has_filename() && path.has_relative_path()) return path.parent_path();
  return path;
}

bool isTempName(std::string_view name) {
  return name.starts_with('.') && name.find(kTempMarker) != std::string_view::npos;
}

class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now so that a failing close (a delayed write error) is seen.
  bool close() {
    // The member is cleared before closing, so the destructor cannot close the same number again,
    // which by then may belong to another open file.
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The size from fstat() is only a first guess. Reading goes on until read() returns 0, so a file
// that reports no size or grows meanwhile is still taken up to its end. Buffer needs byte-sized
// elements, because `used` counts bytes.
template <class Buffer>
std::optional<Buffer> readWhole(const fs::path& path) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    fail("cannot open", path, errnoText());
    return std::nullopt;
  }
  struct stat info {};
  size_t expected = ::fstat(file.get(), &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  Buffer data;
  data.resize(expected + 1);  // one spare byte so the end of the file is seen without growing
  size_t used = 0;
  for (;;) {
    // A full buffer must grow first: asking read() for 0 bytes returns 0, which would pass for the
    // end of the file. A 10-byte file gets 11 bytes of room, so the second read meets the end
    // without growing.
    if (used == data.size()) data.resize(data.size() * 2);
    ssize_t got = ::read(file.get(), data.data() + used, data.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      fail("cannot read", path, errnoText());
      return std::nullopt;
    }
    if (got == 0) break;
    used += static_cast<size_t>(got);
  }
  data.resize(used);
  return data;
}

// write() may take less than it was given: if 60 of 100 bytes go out, the next round offers the
// remaining 40. A size of 0 succeeds at once, which is how an empty file gets written.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t put = ::write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

// Opens a fresh temporary file next to `target`; its name is returned in `tempPath`.
int createTemp(const fs::path& target, fs::path& tempPath) {
  // Shared by all threads, so two writes of the same target draw different numbers, while the
  // process id keeps separate processes apart. The first write of "save.json" in process 42 uses
  // ".save.json.tmp-42-0".
  static std::atomic<unsigned> counter{0};
  const std::string prefix =
      "." + target.filename().string() + std::string(kTempMarker) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target.parent_path() / (prefix + std::to_string(counter++));
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; other errors return at once with errno still
    // set for the caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself survive a power cut; some file systems refuse, which is harmless.
void syncFolder(const fs::path& folder) {
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

bool replaceFile(const fs::path& target, const char* data, size_t size) {
  if (!target.has_filename()) {
    fail("cannot write", target, "not a file path");
    return false;
  }
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    fail("cannot create the folder of", target, ec.message());
    return false;
  }
  fs::path tempPath;
  FileHandle temp(createTemp(target, tempPath));
  if (temp.get() < 0) {
    fail("cannot create a temporary file for", target, errnoText());
    return false;
  }
  // The order matters: a step runs only when the one before it succeeded, so the rename comes
  // after the data is flushed and closed. Until then the old target is untouched. The temporary
  // file sits in the target's own folder because rename() cannot cross file systems.
  const char* failure = nullptr;
  if (!writeAll(temp.get(), data, size)) failure = "cannot write";
  else if (::fsync(temp.get()) != 0) failure = "cannot flush";
  else if (!temp.close()) failure = "cannot close";
  else if (::rename(tempPath.c_str(), target.c_str()) != 0) failure = "cannot replace";
  if (failure != nullptr) {
    // Logged before unlink(), which could overwrite errno.
    fail(failure, target, errnoText());
    ::unlink(tempPath.c_str());
    return false;
  }
  syncFolder(target.parent_path());
  keepDataFolder();
  return true;
}

}  // namespace

Files Files::inDataFolder() { return Files(dataFolder()); }

Files Files::inFolder(fs::path root) {
  std::error_code ec;
  // Made absolute once, so a later change of the working directory does not move the root. If that
  // fails, the path is kept as given.
  fs::path absolute = fs::absolute(root, ec);
  return Files(withoutTrailingSlash(ec ? std::move(root) : absolute.lexically_normal()));
}

Files Files::anywhere() { return Files(std::nullopt); }

std::optional<fs::path> Files::fullPath(const fs::path& path) const {
  if (!root_) {
    if (path.is_absolute()) return path;
    fail("refused", path, "an absolute path is needed here");
    return std::nullopt;
  }
  if (path.has_root_path()) {
    fail("refused", path, "must be relative to " + root_->string());
    return std::nullopt;
  }
  // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
  // stay inside the root.
  if (std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; })) {
    fail("refused", path, "\"..\" may not leave " + root_->string());
    return std::nullopt;
  }
  // An empty path or "." comes out as the root without a trailing slash, the form remove()
  // compares against.
  return withoutTrailingSlash((*root_ / path).lexically_normal());
}

bool Files::exists(const fs::path& path) const {
  auto full = fullPath(path);
  std::error_code ec;
  return full && fs::exists(*full, ec);
}

std::optional<std::string> Files::readText(const fs::path& path) const {
  auto full = fullPath(path);
  if (!full) return std::nullopt;
  return readWhole<std::string>(*full);
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const fs::path& path) const {
  auto full = fullPath(path);
  if (!full) return std::nullopt;
  return readWhole<std::vector<std::uint8_t>>(*full);
}

bool Files::writeText(const fs::path& path, std::string_view text) const {
  auto full = fullPath(path);
  return full && replaceFile(*full, text.data(), text.size());
}

bool Files::writeBytes(const fs::path& path, std::span<const std::uint8_t> bytes) const {
  auto full = fullPath(path);
  return full && replaceFile(*full, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::remove(const fs::path& path) const {
  auto full = fullPath(path);
  if (!full) return false;
  if (root_ && *full == *root_) {
    fail("refused to remove", *full, "it is the root folder itself");
    return false;
  }
  std::error_code ec;
  // A path that does not exist is no error to remove_all(), so removing it returns true.
  fs::remove_all(*full, ec);
  if (ec) fail("cannot remove", *full, ec.message());
  else keepDataFolder();
  return !ec;
}

bool Files::createFolder(const fs::path& path) const {
  auto full = fullPath(path);
  if (!full) return false;
  std::error_code ec;
  fs::create_directories(*full, ec);
  if (!ec && fs::is_directory(*full, ec)) return true;
  fail("cannot create folder", *full, ec ? ec.message() : "a file is in the way");
  return false;
}

std::optional<std::vector<FolderEntry>> Files::listFolder(const fs::path& path) const {
  auto full = fullPath(path);
  if (!full) return std::nullopt;
  std::error_code ec;
  fs::directory_iterator it(*full, ec);
  std::vector<FolderEntry> entries;
  // A failed increment ends the loop with `ec` set, and the check below then drops the partial
  // list.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (isTempName(name)) continue;
    // Kept apart from `ec` so that an entry whose type cannot be read is listed as a non-folder
    // instead of ending the listing.
    std::error_code typeError;
    entries.push_back({std::move(name), it->is_directory(typeError)});
  }
  if (ec) {
    fail("cannot list folder", *full, ec.message());
    return std::nullopt;
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace engine

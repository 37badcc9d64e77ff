#include "engine/platform/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

LogFile::LogFile(std::filesystem::path file, size_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}

LogFile::~LogFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LogFile::openFile() {
  if (fd_ >= 0) return true;
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) return false;
  struct stat info {};
  size_ = ::fstat(fd_, &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
  return true;
}

void LogFile::rotate() {
  ::close(fd_);
  fd_ = -1;
  std::filesystem::path old = file_;
  old += ".1";
  // rename() replaces a link at the old name itself, never what it points to.
  ::rename(file_.c_str(), old.c_str());
}

bool LogFile::append(std::string_view line) {
  if (!openFile()) return false;
  std::string text(line.substr(0, maxBytes_ / 4));
  text += '\n';
  if (size_ + text.size() > maxBytes_) {
    rotate();
    if (!openFile()) return false;
  }
  // One write per line: a line is either whole in the file or absent.
  ssize_t put;
  do put = ::write(fd_, text.data(), text.size());
  while (put < 0 && errno == EINTR);
  if (put > 0) size_ += static_cast<size_t>(put);
  return put == static_cast<ssize_t>(text.size());
}

}  // namespace engine

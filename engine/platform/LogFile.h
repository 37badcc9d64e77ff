// LogFile — the errors and warnings of the last runs, kept in the data folder for a parent
// to send (tovendale.log, with the previous generation in tovendale.log.1). Small by
// design: when the file reaches its size it becomes the old generation and a new one starts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

class LogFile {
 public:
  static constexpr size_t kDefaultMaxBytes = 1024 * 1024;

  explicit LogFile(std::filesystem::path file, size_t maxBytes = kDefaultMaxBytes);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Appends one line (a newline is added); false when the file cannot take it. Never
  // writes through a link.
  bool append(std::string_view line);
  const std::filesystem::path& file() const { return file_; }

 private:
  bool openFile();
  void rotate();

  std::filesystem::path file_;
  size_t maxBytes_;
  int fd_ = -1;
  size_t size_ = 0;
};

}  // namespace engine

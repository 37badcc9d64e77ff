// Files — reading and writing files in the data folder (or anywhere, for tools).
//
// A write goes to a temporary file next to the target, is flushed to disk and
// renamed into place, so a crash or a full disk never leaves a half-written file.
// Nothing here throws: failures are logged with the path and returned as
// false / std::nullopt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FolderEntry {
  std::string name;  // file or folder name, without the folder it is in
  bool isFolder = false;
  bool operator==(const FolderEntry&) const = default;
};

class Files {
 public:
  // Paths relative to the game's data folder.
  static Files inDataFolder();
  // Paths relative to `root`; a relative path that is absolute, has a ".." part or passes
  // through a symbolic link below `root` is refused.
  static Files inFolder(std::filesystem::path root);
  // Absolute paths anywhere on disk (tools, exported pictures); relative paths are refused.
  static Files anywhere();

  // The absolute path `path` stands for, or nullopt (logged) when it is refused.
  std::optional<std::filesystem::path> fullPath(const std::filesystem::path& path) const;
  // True when a file or folder exists at `path`.
  bool exists(const std::filesystem::path& path) const;
  // The whole file as text (bytes as stored), or nullopt when it cannot be read.
  std::optional<std::string> readText(const std::filesystem::path& path) const;
  // The whole file as bytes, or nullopt when it cannot be read.
  std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) const;
  // Replaces the file with `text` atomically, creating missing parent folders.
  bool writeText(const std::filesystem::path& path, std::string_view text) const;
  // Replaces the file with `bytes` atomically, creating missing parent folders.
  bool writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const;
  // Removes a file, or a folder with everything in it; true when nothing is left at `path`.
  bool remove(const std::filesystem::path& path) const;
  // Creates a folder and its missing parents; true when the folder exists afterwards.
  bool createFolder(const std::filesystem::path& path) const;
  // The entries of a folder sorted by name (the root itself for an empty path), or nullopt.
  std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& path = {}) const;

 private:
  explicit Files(std::optional<std::filesystem::path> root) : root_(std::move(root)) {}

  std::optional<std::filesystem::path> root_;  // absent: absolute paths only
};

}  // namespace engine

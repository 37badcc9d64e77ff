// PreferenceJournal — the changes the store file could not take (another program holds it,
// the disk is full, the folder is read-only), appended and flushed to a file of their own
// next to it, so that neither a kill nor a quit loses what the game was told is kept. The
// store replays them into the file once it opens for writing, then empties the journal.
//
// One record a line, binary-safe: "S <kind> <hex key> <number or hex text>", "E <hex key>",
// "A". A line cut short by a kill (no newline) is not a record.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/detail/PreferenceChange.h"

namespace engine::detail {

class PreferenceJournal {
 public:
  explicit PreferenceJournal(std::filesystem::path file) : file_(std::move(file)) {}

  // The changes in the journal, oldest first (empty when there is none).
  std::vector<PreferenceChange> read() const;
  // Appends `changes` and flushes them to disk; false (logged) when the disk does not take
  // them all, and then nothing of them is left in the journal.
  bool append(std::span<const PreferenceChange> changes) const;
  // With the journal locked against other games, calls `store` with its changes; when that
  // succeeds the journal is emptied. Returns what `store` returned.
  bool drain(const std::function<bool(const std::vector<PreferenceChange>&)>& store) const;
  // Sets disk space aside for the journal (without growing it), so that changes still fit
  // when the store's own writes have taken the last of the disk.
  void reserve() const;
  const std::filesystem::path& file() const { return file_; }

  static constexpr long kReservedBytes = 64 * 1024;

 private:
  std::filesystem::path file_;
};

}  // namespace engine::detail

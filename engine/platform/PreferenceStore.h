// PreferenceStore — small values kept between plays (coins, unlocked rooms, volume).
//
// Every value is stored under a text key with its kind: int, float or string. A
// getter returns the caller's default when the key is absent or holds another
// kind (getInt on a float key gives the default; no conversion). Every set is
// committed at once, so save() has nothing to do and killing the game right
// after a write loses nothing. Several game processes may share one store.
// A frame never waits on the file for more than a few milliseconds: a change the file
// cannot take now (another program holds it locked, it is read-only, the disk is full)
// is read back as the latest value, appended and flushed to a side journal
// (prefs.sqlite.waiting), and stored in order by a later call or the next start.
// While the file cannot be read at all (another program locks it), known() says so: a
// default read then is no sign of a first start. A read-only file or a full disk is still
// read. A store file that is damaged or not a database is logged, moved aside
// (prefs.sqlite.corrupt-<time>) and replaced by an empty store. Links in the store's place
// are refused, never followed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceStore {
 public:
  // Opens (creating when missing) the store file prefs.sqlite in `folder`.
  explicit PreferenceStore(const std::filesystem::path& folder);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Stores `value` under `key`, replacing whatever the key held.
  void setInt(std::string_view key, int value);
  // The int under `key`, or `defaultValue` when absent or not an int.
  int getInt(std::string_view key, int defaultValue = 0) const;
  // Stores `value` under `key` bit for bit (also -0, infinities and NaN).
  void setFloat(std::string_view key, float value);
  // The float under `key`, or `defaultValue` when absent or not a float.
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  // Stores the bytes of `value` under `key`.
  void setString(std::string_view key, std::string_view value);
  // The string under `key`, or `defaultValue` when absent or not a string.
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  // True when `key` holds a value of any kind.
  bool hasKey(std::string_view key) const;
  // Every key that holds a value, in key order; changes still waiting for the file count.
  std::vector<std::string> keys() const;
  // Forgets `key`; nothing happens when it is absent.
  void deleteKey(std::string_view key);
  // Forgets every key.
  void deleteAll();
  // Does nothing: every set is already committed (or waiting, see retryWaiting).
  void save();
  // Tries again to store the changes the file could not take yet (at most every quarter
  // second while it is busy); true when none wait any more. The game calls it every frame.
  bool retryWaiting();
  // How many changes wait for the file.
  size_t waitingChanges() const;
  // True when what the getters answer is what is stored: the file can be read, or there is
  // none yet. False while another program locks it: defaults read then mean nothing.
  bool known() const;
  // True when every change made so far reaches the file or the journal (false on a disk that
  // takes neither: progress cannot be saved right now).
  bool keepsChanges() const;

  // The store file, e.g. <data folder>/prefs.sqlite.
  const std::filesystem::path& file() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The game's store, opened in the data folder on first use.
PreferenceStore& prefs();
// Closes the current store and opens the one in `folder` as prefs() (tests, the harness).
PreferenceStore& openPreferences(const std::filesystem::path& folder);
// Closes the current store; the next prefs() opens the one in the data folder.
void closePreferences();
// retryWaiting() on the current store, if one is open (the frame loop calls it).
void retryWaitingPreferences();

}  // namespace engine

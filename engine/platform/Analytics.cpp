/*
 * Keeps events in two separate stores: send() appends to a local log through record() and, if
 * contact is permitted, also writes one queue file per event. poll() works through the queue from
 * the front with at most one post open, and finishPost() either removes the file or starts a wait.
 * The queue is on disk but the retry wait is only in memory, so a new run starts without a wait.
 * Nothing here locks, so send() and poll() must not run at the same time.
 */
#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceSlot.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kLongestRetrySeconds = 300;

// A short write counts as failure. The last line calls close() before looking at ok, so the
// descriptor is released even when the write failed. O_NOFOLLOW makes the open fail if the file
// itself is a symbolic link.
bool appendLine(const fs::path& file, const std::string& line) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  // One write per line: lines of concurrent writers never interleave.
  bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fdatasync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

class FileAnalytics final : public Analytics {
 public:
  // queue_ is built from folder_, so folder_ must stay declared before it: members are initialised
  // in declaration order.
  FileAnalytics(fs::path folder, std::string postAddress, double firstRetrySeconds)
      : folder_(std::move(folder)),
        queue_(Files::inFolder(folder_ / "analytics-queue")),
        address_(std::move(postAddress)),
        firstRetrySeconds_(firstRetrySeconds),
        retrySeconds_(firstRetrySeconds) {
    std::error_code ec;
    // Creating the queue folder creates its parent too. An error is ignored here and shows up
    // later, when record() cannot append.
    fs::create_directories(address_.empty() ? folder_ : folder_ / "analytics-queue", ec);
  }

  void send(std::string_view name, const EventParams& params) override {
    Json event = {{"event", name}, {"time", utcText(wallNow())}};
    Json p = Json::object();
    for (const auto& [k, v] : params) p[k] = v;
    event["params"] = std::move(p);
    record(event.dump() + "\n");
    if (!mayContact(address_)) return;
    // The name sorts in sending order: the time in microseconds, then this run's count.
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(wallNow().time_since_epoch()).count();
    char file[64];
    // Zero padding makes text order equal number order: unpadded, "10" would sort before "9". The
    // count separates events that share a microsecond.
    std::snprintf(file, sizeof file, "%020lld-%06u.json", static_cast<long long>(us), ++sent_);
    queue_.writeText(file, event.dump());
    dropOldestQueued();
  }

  void poll() override {
    if (!mayContact(address_)) return;
    if (inFlight_.valid()) {
      if (!inFlight_.done()) return;
      // After a success nextTry_ is already past, so this same call goes on to start the next
      // post; after a failure the check below returns.
      finishPost();
    }
    if (Clock::now() < nextTry_) return;
    auto entries = queue_.listFolder();
    if (!entries || entries->empty()) return;
    // Relies on listFolder() giving the names in ascending order.
    const std::string& oldest = entries->front().name;
    auto body = queue_.readText(oldest);
    if (!body) {
      // An unreadable file would otherwise stay at the front and hold up all later events.
      queue_.remove(oldest);
      return;
    }
    inFlightFile_ = oldest;
    inFlight_ = Post{http().post(address_, *body, "application/json"), true};
  }

 private:
  struct Post {
    HttpRequest request;
    bool started = false;
    bool valid() const { return started; }
    bool done() const { return request.done(); }
  };

  void finishPost() {
    HttpRequest r = inFlight_.request;
    inFlight_ = {};
    if (r.ok()) {
      queue_.remove(inFlightFile_);
      retrySeconds_ = firstRetrySeconds_;
      return;
    }
    logError("analytics", "posting an event to " + address_ + " failed (" + r.error() + "); retrying in " +
                              std::to_string(static_cast<int>(retrySeconds_)) + " s");
    // Waits use the steady clock, so setting the system time does not shift them. Starting from 5
    // s they run 5, 10, 20, 40, 80, 160 and then 300, as 320 is capped.
    nextTry_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(retrySeconds_));
    retrySeconds_ = std::min(retrySeconds_ * 2, kLongestRetrySeconds);
  }

  void record(const std::string& line) {
    fs::path file = folder_ / "analytics.jsonl";
    if (!appendLine(file, line)) {
      logError("analytics", "cannot append to " + file.string() + ": " + std::strerror(errno));
      return;
    }
    // The first count is made after the append, so it already includes the new line and needs no
    // increment.
    if (!recorded_) recorded_ = countLines(file);
    else ++*recorded_;
    // Trimmed in batches, so that a start does not rewrite the file every time.
    if (*recorded_ >= kKeptAnalyticsEvents + kKeptAnalyticsEvents / 3) recorded_ = keepNewestLines(file);
  }

  static size_t countLines(const fs::path& file) {
    std::ifstream in(file);
    size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }

  static size_t keepNewestLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    size_t from = lines.size() > kKeptAnalyticsEvents ? lines.size() - kKeptAnalyticsEvents : 0;
    std::string kept;
    for (size_t i = from; i < lines.size(); ++i) kept += lines[i] + "\n";
    if (!Files::anywhere().writeText(file, kept)) return lines.size();
    return lines.size() - from;
  }

  void dropOldestQueued() {
    auto entries = queue_.listFolder();
    if (!entries || entries->size() <= kKeptAnalyticsEvents) return;
    size_t excess = entries->size() - kKeptAnalyticsEvents;
    // The file being posted is skipped, since finishPost() still has to remove it or retry it; the
    // queue can therefore stay one above the limit meanwhile.
    for (size_t i = 0; i < excess; ++i)
      if ((*entries)[i].name != inFlightFile_ || !inFlight_.valid()) queue_.remove((*entries)[i].name);
  }

  fs::path folder_;
  std::optional<size_t> recorded_;  // lines in the local file, counted on first use
  unsigned sent_ = 0;
  Files queue_;
  std::string address_;
  Post inFlight_;
  std::string inFlightFile_;
  Clock::time_point nextTry_{};
  double firstRetrySeconds_;
  double retrySeconds_;
};

detail::ServiceSlot<Analytics>& analyticsSlot() {
  static detail::ServiceSlot<Analytics> s(
      [] { return makeFileAnalytics(dataFolder(), settings().text("analyticsAddress")); });
  return s;
}

}  // namespace

std::unique_ptr<Analytics> makeFileAnalytics(fs::path folder, std::string postAddress, double firstRetrySeconds) {
  return std::make_unique<FileAnalytics>(std::move(folder), std::move(postAddress), firstRetrySeconds);
}

Analytics& analytics() { return analyticsSlot().get(); }
void installAnalytics(std::unique_ptr<Analytics> a) { analyticsSlot().install(std::move(a)); }

}  // namespace engine

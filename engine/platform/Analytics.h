// Analytics — named events with text parameters.
//
// Every event is appended as one JSON line to analytics.jsonl in the data folder, synced
// to disk before send() returns, so a crash loses nothing already sent; the file keeps the
// newest few hundred events. An event is posted only when the setting "analyticsAddress" is
// set and a grown-up allows internet use (engine/platform/InternetUse.h): it is then queued
// as a file in analytics-queue/ and posted as JSON, oldest first, one at a time; a failed
// post is retried later (also after a restart) and the file is removed only once the peer
// accepted it. The queue too keeps only the newest few hundred events, so a machine that is
// never online does not fill up. An event is its name, its time and its parameters: no
// identifier of the machine, the user or the install.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using EventParams = std::vector<std::pair<std::string, std::string>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void send(std::string_view name, const EventParams& params = {}) = 0;
  // Moves the posting queue on (called every frame).
  virtual void poll() {}
};

// The file (and, with a non-empty `postAddress`, posting) implementation in `folder`; a
// failed post waits `firstRetrySeconds` (real time), doubling up to five minutes.
// The most events the local file and the posting queue each keep; older ones are dropped.
constexpr size_t kKeptAnalyticsEvents = 300;

std::unique_ptr<Analytics> makeFileAnalytics(std::filesystem::path folder, std::string postAddress,
                                             double firstRetrySeconds = 5);
// The installed service (the file one in the data folder unless a test installed another).
Analytics& analytics();
void installAnalytics(std::unique_ptr<Analytics> a);

}  // namespace engine

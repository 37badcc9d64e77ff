/*
 * Judges the network from the kernel's routing tables and times hosts with HTTP HEAD requests.
 * Each probe has one PingState, shared by the caller's handle and the service's own list. poll()
 * copies a finished request's outcome into that state and then drops the list entry, so the handle
 * of a contacted host stays unfinished until poll() runs.
 */
#include "engine/platform/Network.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceSlot.h"

namespace engine {

namespace {

// Short enough that a menu waiting on it stays lively; a usable network answers in far less.
constexpr HttpOptions kProbeOptions{.timeoutSeconds = 3, .connectTimeoutSeconds = 3, .maxBytes = 64u << 10};

// True when a route other than through the loopback interface is up.
bool hasRoute(const char* table, size_t ifaceColumn) {
  std::ifstream in(table);
  std::string line;
  // Only the IPv4 table starts with a heading line. The IPv6 table's name ends in "_route", not
  // "/route", so its first line already counts as a route.
  bool header = std::string(table).ends_with("/route");
  while (std::getline(in, line)) {
    if (header) {
      header = false;
      continue;
    }
    std::istringstream cols(line);
    std::vector<std::string> c;
    for (std::string w; cols >> w;) c.push_back(w);
    if (c.size() > ifaceColumn && c[ifaceColumn] != "lo") return true;
  }
  return false;
}

struct Probe {
  std::shared_ptr<PingState> state;
  HttpRequest request;
};

class SystemNetwork final : public Network {
 public:
  bool reachable() override {
    std::string forced = settings().text("reachability", "auto");
    if (forced == "on") return true;
    if (forced == "off" || settings().flag("sandboxed")) return false;
    // The interface name is the first column of the IPv4 table and the tenth of the IPv6 one.
    return hasRoute("/proc/net/route", 0) || hasRoute("/proc/net/ipv6_route", 9);
  }

  Ping probe(std::string_view address) override {
    auto state = std::make_shared<PingState>();
    state->address = address;
    if (!mayContact(address)) {
      // echoMs is still -1, so the caller sees an unanswered probe without waiting for poll().
      state->done = true;
      return Ping(state);
    }
    probes_.push_back({state, http().head(address, kProbeOptions)});
    return Ping(state);
  }

  void poll() override {
    for (Probe& p : probes_) {
      if (!p.request.done()) continue;
      // Any answer, an error status too, came from the host itself.
      if (p.request.status() > 0) p.state->echoMs = std::max(0, p.request.connectMilliseconds());
      // Without a positive status echoMs keeps its -1. With one it is at least 0, because
      // Ping::answered() takes a negative time for no answer.
      p.state->done = true;
    }
    std::erase_if(probes_, [](const Probe& p) { return p.state->done; });
  }

 private:
  std::vector<Probe> probes_;
};

detail::ServiceSlot<Network>& networkSlot() {
  static detail::ServiceSlot<Network> s([] { return makeSystemNetwork(); });
  return s;
}

}  // namespace

const std::string& Ping::address() const {
  // A default-made handle has no state; the static string gives the returned reference something
  // that outlives the call.
  static const std::string none;
  return state_ ? state_->address : none;
}

std::unique_ptr<Network> makeSystemNetwork() { return std::make_unique<SystemNetwork>(); }
Network& network() { return networkSlot().get(); }
void installNetwork(std::unique_ptr<Network> n) { networkSlot().install(std::move(n)); }

}  // namespace engine

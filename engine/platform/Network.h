// Network — is there a usable network, and how quickly does a service's own host answer.
//
// Reachability: a non-loopback route in the system's routing tables; the setting
// "reachability" ("on" / "off") forces the answer. Nothing is sent to find it out.
// A probe asks the host of a service's address for its headers (an HTTP HEAD through the
// HTTP client, so through the internet gate); its echo time is the round trip of the TCP
// handshake. A probe that is refused, fails to connect or gets no answer within 3 seconds
// finishes without an echo time: the network counts as unusable, and nothing is logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct PingState {
  std::string address;
  bool done = false;
  int echoMs = -1;  // round trip in milliseconds; -1 when no answer came
};

// A handle on one probe; awaitable from a routine.
class Ping {
 public:
  Ping() = default;
  explicit Ping(std::shared_ptr<PingState> s) : state_(std::move(s)) {}
  bool done() const { return !state_ || state_->done; }
  // The echo time in milliseconds, -1 while running or when no answer came.
  int time() const { return state_ ? state_->echoMs : -1; }
  bool answered() const { return time() >= 0; }
  const std::string& address() const;

 private:
  std::shared_ptr<PingState> state_;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual bool reachable() = 0;
  // Starts a probe of the host of `address` (a service's http or https address); an
  // address the game may not contact finishes at once unanswered.
  virtual Ping probe(std::string_view address) = 0;
  virtual void poll() {}
};

std::unique_ptr<Network> makeSystemNetwork();
Network& network();
void installNetwork(std::unique_ptr<Network> n);

}  // namespace engine

// Network — is there a usable network, and how long does an echo from an address take.
//
// Reachability: a non-loopback route in the system's routing tables; the setting
// "reachability" ("on" / "off") forces the answer. A ping sends one ICMP echo through an
// unprivileged echo socket where the system allows it, otherwise through a raw socket,
// otherwise it times a TCP handshake to port 443 of the address (an answer, even a refusal,
// is a round trip); the log says which. A ping with no answer within 5 seconds finishes
// without an echo time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class PingMethod { None, IcmpSocket, RawSocket, TcpHandshake };

struct PingState {
  std::string ip;
  bool done = false;
  int echoMs = -1;  // round trip in milliseconds; -1 when no echo came
  PingMethod method = PingMethod::None;
};

// A handle on one ping; awaitable from a routine.
class Ping {
 public:
  Ping() = default;
  explicit Ping(std::shared_ptr<PingState> s) : state_(std::move(s)) {}
  bool done() const { return !state_ || state_->done; }
  // The echo time in milliseconds, -1 while running or when no echo came.
  int time() const { return state_ ? state_->echoMs : -1; }
  bool answered() const { return time() >= 0; }
  const std::string& ip() const;
  PingMethod method() const { return state_ ? state_->method : PingMethod::None; }

 private:
  std::shared_ptr<PingState> state_;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual bool reachable() = 0;
  // Starts a ping of an IPv4 address ("1.2.3.4"); anything else finishes at once unanswered.
  virtual Ping ping(std::string_view ipv4) = 0;
  virtual void poll() {}
};

std::unique_ptr<Network> makeSystemNetwork();
Network& network();
void installNetwork(std::unique_ptr<Network> n);
const char* pingMethodName(PingMethod m);

}  // namespace engine

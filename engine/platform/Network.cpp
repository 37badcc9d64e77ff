/*
 * Tells whether the machine has a network route and measures ping times without blocking. ping()
 * tries an ICMP datagram socket, then a raw ICMP socket, then a TCP connection, and keeps the
 * first that starts. The probe shares its PingState with the caller's handle, and poll() looks for
 * answers, fills in the time and closes the sockets of finished probes. A ping that fails or runs
 * out of time is marked done with no echo time written.
 */
#include "engine/platform/Network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceSlot.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPingLimit = std::chrono::seconds(5);
constexpr uint16_t kTcpPort = 443;

// The Internet checksum: adds big-endian 16-bit words, folds the carries back in and inverts the
// result. An echo request with id 0x1234, sequence 1 and a zero payload sums to 0x1A35 and gives
// 0xE5CA. It is returned in network order, ready to be copied into the packet.
uint16_t checksum(const uint8_t* data, size_t n) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < n; i += 2) sum += (data[i] << 8) | data[i + 1];
  // An odd last byte counts as the high half of a word padded with zero.
  if (n & 1) sum += data[n - 1] << 8;
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return htons(static_cast<uint16_t>(~sum));
}

// True when a route other than through the loopback interface is up.
bool hasRoute(const char* table, size_t ifaceColumn) {
  // A table that cannot be opened yields no lines, and so no route.
  std::ifstream in(table);
  std::string line;
  // The IPv4 table begins with a line of column titles, the IPv6 table does not.
  // "/proc/net/ipv6_route" fails this test because "_route" is not "/route".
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

// Copying a probe copies only the descriptor number; SystemNetwork closes it, once, for the entry
// in probes_.
struct Probe {
  std::shared_ptr<PingState> state;
  int fd = -1;
  Clock::time_point start;
  uint16_t id = 0, seq = 0;
};

class SystemNetwork final : public Network {
 public:
  ~SystemNetwork() override {
    for (Probe& p : probes_) ::close(p.fd);
  }

  bool reachable() override {
    std::string forced = settings().text("reachability", "auto");
    // Tested first, so a forced "on" wins even in a sandboxed run.
    if (forced == "on") return true;
    if (forced == "off" || settings().flag("sandboxed")) return false;
    // The interface name is the first column of the IPv4 table and the tenth of the IPv6 one.
    return hasRoute("/proc/net/route", 0) || hasRoute("/proc/net/ipv6_route", 9);
  }

  Ping ping(std::string_view ipv4) override {
    auto state = std::make_shared<PingState>();
    state->ip = ipv4;
    Ping handle(state);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, state->ip.c_str(), &to.sin_addr) != 1) {
      logError("ping", "'" + state->ip + "' is not an IPv4 address");
      state->done = true;
      return handle;
    }
    bool loopback = (ntohl(to.sin_addr.s_addr) >> 24) == 127;
    if (settings().flag("sandboxed") && !loopback) {
      state->done = true;
      return handle;
    }
    Probe p{.state = state, .start = Clock::now(), .id = static_cast<uint16_t>(::getpid()), .seq = ++seq_};
    // The || stops at the first method that starts. One that fails closes its own socket, so the
    // next begins afresh.
    if (!startIcmp(p, to, SOCK_DGRAM, PingMethod::IcmpSocket) && !startIcmp(p, to, SOCK_RAW, PingMethod::RawSocket) &&
        !startTcp(p, to)) {
      state->done = true;
      return handle;
    }
    probes_.push_back(p);
    return handle;
  }

  void poll() override {
    for (Probe& p : probes_) check(p);
    // The predicate runs once per probe, so each socket is closed once, just before its entry
    // goes.
    std::erase_if(probes_, [](const Probe& p) {
      if (!p.state->done) return false;
      ::close(p.fd);
      return true;
    });
  }

 private:
  bool startIcmp(Probe& p, const sockaddr_in& to, int type, PingMethod method) {
    int fd = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
      say(method, std::string("not allowed (") + std::strerror(errno) + ")");
      return false;
    }
    // An 8-byte ICMP header and 8 zero bytes of payload. The checksum field must be zero while the
    // sum is taken.
    uint8_t packet[16] = {ICMP_ECHO, 0, 0, 0};
    packet[4] = p.id >> 8, packet[5] = p.id & 0xff, packet[6] = p.seq >> 8, packet[7] = p.seq & 0xff;
    uint16_t sum = checksum(packet, sizeof packet);
    std::memcpy(packet + 2, &sum, 2);
    if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
      say(method, std::string("cannot send (") + std::strerror(errno) + ")");
      ::close(fd);
      return false;
    }
    p.fd = fd;
    p.state->method = method;
    say(method, "in use");
    return true;
  }

  bool startTcp(Probe& p, sockaddr_in to) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    to.sin_port = htons(kTcpPort);
    int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // A non-blocking connect normally reports EINPROGRESS. A refusal is kept too, since it shows
    // that the peer answered.
    if (r < 0 && errno != EINPROGRESS && errno != ECONNREFUSED) {
      ::close(fd);
      return false;
    }
    p.fd = fd;
    p.state->method = PingMethod::TcpHandshake;
    say(PingMethod::TcpHandshake, "in use: the echo time is the round trip of a TCP handshake to port 443");
    return true;
  }

  void check(Probe& p) {
    if (p.state->done) return;
    if (Clock::now() - p.start > kPingLimit) {
      p.state->done = true;
      return;
    }
    if (p.state->method == PingMethod::TcpHandshake) return checkTcp(p);
    uint8_t buf[1500];
    // Reads on past packets that are not ours until the socket is empty; the next poll() then
    // tries again.
    for (;;) {
      ssize_t n = ::recv(p.fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      const uint8_t* icmp = buf;
      if (p.state->method == PingMethod::RawSocket) {
        // A raw socket delivers the IP header as well. Its low four bits give the length in 4-byte
        // words: 0x45 means 5 * 4 = 20 bytes, so the ICMP part starts at byte 20.
        size_t headerBytes = (buf[0] & 0x0f) * 4u;
        if (static_cast<size_t>(n) < headerBytes + 8) continue;
        icmp += headerBytes;
        // Raw sockets also see replies meant for other processes. For datagram sockets Linux sets
        // the id itself and sorts the replies, so there only the sequence is compared.
        if (((icmp[4] << 8) | icmp[5]) != p.id) continue;
      }
      if (icmp[0] != ICMP_ECHOREPLY || ((icmp[6] << 8) | icmp[7]) != p.seq) continue;
      answered(p);
      return;
    }
  }

  void checkTcp(Probe& p) {
    pollfd pf{.fd = p.fd, .events = POLLOUT};
    // The zero time-out returns at once; the socket turns writable when the connection attempt has
    // ended, well or not.
    if (::poll(&pf, 1, 0) <= 0) return;
    int error = 0;
    socklen_t len = sizeof error;
    ::getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &len);
    // A refusal has made the same round trip as an acceptance, so both give a time. Other errors
    // finish the ping without one.
    if (error == 0 || error == ECONNREFUSED) return answered(p);
    p.state->done = true;
  }

  static void answered(Probe& p) {
    // Counts microseconds so that the next line can round to the nearest millisecond: 12.6 becomes
    // 13. The time runs until poll() notices the answer, so it includes the wait for that call.
    auto ms = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - p.start).count() / 1000.0;
    p.state->echoMs = static_cast<int>(ms + 0.5);
    p.state->done = true;
  }

  // Says once per method and outcome how pings are measured.
  void say(PingMethod m, const std::string& what) {
    std::string line = std::string("ping: ") + pingMethodName(m) + " " + what;
    if (line == lastSaid_) return;
    lastSaid_ = line;
    log(line);
  }

  std::vector<Probe> probes_;
  uint16_t seq_ = 0;
  std::string lastSaid_;
};

detail::ServiceSlot<Network>& networkSlot() {
  static detail::ServiceSlot<Network> s([] { return makeSystemNetwork(); });
  return s;
}

}  // namespace

const std::string& Ping::ip() const {
  static const std::string none;
  return state_ ? state_->ip : none;
}

const char* pingMethodName(PingMethod m) {
  switch (m) {
    case PingMethod::IcmpSocket: return "ICMP echo socket";
    case PingMethod::RawSocket: return "raw ICMP socket";
    case PingMethod::TcpHandshake: return "TCP handshake";
    case PingMethod::None: break;
  }
  // Reached for None and for a value outside the enumeration.
  return "none";
}

std::unique_ptr<Network> makeSystemNetwork() { return std::make_unique<SystemNetwork>(); }
Network& network() { return networkSlot().get(); }
void installNetwork(std::unique_ptr<Network> n) { networkSlot().install(std::move(n)); }

}  // namespace engine

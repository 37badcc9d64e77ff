// A real HTTP server on 127.0.0.1 with a free port, serving on its own thread for one test.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/Http.h"
#include "engine/platform/PlatformPoller.h"

namespace engine::test {

class LoopbackServer {
 public:
  LoopbackServer() {
    // One request per connection: stopping never waits for an idle keep-alive connection.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return server_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Polls the platform until `request` is done or `limitSeconds` of real time passed.
inline bool waitFor(const HttpRequest& request, double limitSeconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!request.done() && std::chrono::steady_clock::now() < end) {
    pollPlatform();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request.done();
}

}  // namespace engine::test

// The makers' servers, played on 127.0.0.1 for the capture test: every service address of
// the game points here. Prints its port, then answers until stdin closes; every request is
// written to stderr as "METHOD PATH".
#include <httplib.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

int main() {
  httplib::Server server;
  auto note = [](const httplib::Request& q, httplib::Response& r) {
    std::fprintf(stderr, "%s %s\n", q.method.c_str(), q.path.c_str());
    r.set_content(R"({"updateCounter": 1, "showAds": false})", "application/json");
  };
  server.Get(".*", note);
  server.Post(".*", note);
  int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) return 1;
  std::thread serving([&] { server.listen_after_bind(); });
  std::printf("%d\n", port);
  std::fflush(stdout);
  for (std::string line; std::getline(std::cin, line);) {
  }
  server.stop();
  serving.join();
  return 0;
}

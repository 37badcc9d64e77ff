// Http — GET requests for text and bytes, polled between frames.
//
//   engine::HttpRequest r = engine::http().get(url);
//   co_await r;                                   // inside a staged routine
//   if (r.ok()) use(r.text()); else log(r.error());
//
// A request runs on the platform's transfer engine (libcurl's multi interface, or the
// browser's fetch in a web page) while the
// game goes on; the frame loop calls poll() once per frame, before the update hooks, so a
// routine waiting on a request resumes in the frame its answer came in. Only http and
// https addresses are fetched; redirects are followed (at most 5); a host beyond this
// machine only while internet use is allowed (engine/platform/InternetUse.h). A transfer error, a
// time-out or a status of 400 and above is a failure with a readable error text. Tests
// install a double (engine/testing/FakeHttp.h) with installHttp().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpOptions {
  double timeoutSeconds = 30;         // the whole transfer, in real seconds
  double connectTimeoutSeconds = 10;  // until the peer answers, in real seconds
  size_t maxBytes = 64u << 20;        // a larger answer is a failure
};

// The shared state of one request; the client that runs it fills it in.
struct HttpState {
  std::string url;
  bool done = false;
  long status = 0;  // HTTP status, 0 when no answer came
  std::string error;
  std::vector<uint8_t> body;
  int connectMs = -1;  // the TCP handshake's round trip in milliseconds; -1 when none was made
  bool cancelled = false;
};

// A handle on one request; cheap to copy, awaitable from a routine.
class HttpRequest {
 public:
  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<HttpState> state) : state_(std::move(state)) {}

  // True once the request has finished, well or not (an empty handle is done).
  bool done() const { return !state_ || state_->done; }
  // True when it finished with a status below 400.
  bool ok() const { return state_ && state_->done && state_->error.empty(); }
  // The HTTP status of the answer; 0 while running or when none came.
  long status() const { return state_ ? state_->status : 0; }
  // Why it failed ("HTTP 500 Internal Server Error", "Timeout was reached: ..."); empty when ok.
  std::string error() const;
  // The body of the answer (also of an error answer).
  const std::vector<uint8_t>& bytes() const;
  std::string text() const;
  const std::string& url() const;
  // The TCP handshake's round trip in milliseconds; -1 while running or when none was made.
  int connectMilliseconds() const { return state_ ? state_->connectMs : -1; }
  // Stops the transfer; the request finishes at once as failed ("cancelled").
  void cancel();

 private:
  std::shared_ptr<HttpState> state_;
};

class Http {
 public:
  virtual ~Http() = default;
  // Starts a GET of `url`; a refused address (not http or https) finishes at once as failed.
  virtual HttpRequest get(std::string_view url, const HttpOptions& options = {}) = 0;
  // Starts a POST of `body` (sent as `contentType`) to `url`; the answer reads as for get().
  virtual HttpRequest post(std::string_view url, std::string body, std::string_view contentType,
                           const HttpOptions& options = {}) = 0;
  // Asks `url` for its headers only (HEAD); any answer, even an error status, shows that
  // the host is there.
  virtual HttpRequest head(std::string_view url, const HttpOptions& options = {}) = 0;
  // Moves running transfers on and finishes those that ended; never blocks.
  virtual void poll() = 0;
  // Requests started and not finished yet.
  virtual size_t running() const = 0;
};

// The libcurl client (desktop builds).
std::unique_ptr<Http> makeCurlHttp();
// The platform's own client: libcurl on the desktop, the browser's fetch in a web page.
std::unique_ptr<Http> makePlatformHttp();
// The installed client (the platform's own unless a test installed another).
Http& http();
// Installs `client` as http(); nullptr goes back to the libcurl client.
void installHttp(std::unique_ptr<Http> client);

// Sandboxed runs (the test suite, scripted play) reach only this machine: any other host
// fails at once with "sandboxed: no network".
void setLoopbackOnly(bool on);
bool loopbackOnly();
// True when `url` names this machine (localhost, 127.x.x.x, [::1]).
bool isLoopbackAddress(std::string_view url);

// True for addresses this engine is willing to fetch or open: http:// and https:// with a host.
bool isWebAddress(std::string_view url);

// Why a request may not go to `url` (empty when it may): not a web address, sandboxed, plain
// http beyond this machine, or internet use not allowed. Every client asks this of the first
// address and of every address it is redirected to.
std::string addressRefusal(std::string_view url);

}  // namespace engine

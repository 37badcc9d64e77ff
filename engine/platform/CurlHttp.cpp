/*
 * Runs HTTP transfers without blocking on one curl multi handle. start() checks the address,
 * builds a Transfer and hands its easy handle to curl; each poll() then lets curl progress and
 * passes finished handles to complete(), which follows a redirect or fills in the final state. The
 * caller's HttpRequest and the Transfer share one HttpState, so the result outlives the transfer.
 * Nothing advances between calls to poll(), and the curl callbacks run inside it.
 */
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <functional>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/InternetUse.h"

namespace engine {

namespace {

// Success is an empty error, so failures must pass a text.
void endTransfer(HttpState& s, std::string error) {
  s.error = std::move(error);
  s.done = true;
}

// One transfer: the curl handle, the state it fills and the status line it saw.
struct Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<HttpState> state;
  size_t maxBytes = 0;
  bool tooLarge = false;
  std::string reason;  // the reason phrase of the last status line ("Not Found")
  curl_slist* headers = nullptr;
  bool posting = false;
  int redirects = 0;
  std::string at;  // the address of the current hop
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // curl reads the header list during the transfer without copying it, so the easy handle must be
  // cleaned up before the Transfer is destroyed. The code that drops transfers keeps to this
  // order.
  ~Transfer() { curl_slist_free_all(headers); }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // The limit itself is allowed: with maxBytes 10 and 8 bytes held, 2 more fit, while 3 more make
  // 11 and end the transfer. The chunk that breaks the limit is not stored.
  if (t->state->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->state->body.insert(t->state->body.end(), data, data + n);
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  // Called for each header line, so other lines are passed over. The full size must be returned,
  // as curl treats any other number as an error. After a redirect the later status line replaces
  // the earlier reason.
  if (!line.starts_with("HTTP/")) return size * count;
  // "HTTP/1.1 404 Not Found\r\n": the reason is what follows the second space.
  size_t first = line.find(' ');
  size_t second = first == line.npos ? line.npos : line.find(' ', first + 1);
  t->reason.clear();
  // HTTP/2 has no reason phrase: "HTTP/2 404 \r\n" leaves only the line ending, which is stripped
  // to an empty reason.
  if (second != line.npos) {
    std::string_view reason = line.substr(second + 1);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.remove_suffix(1);
    t->reason = reason;
  }
  return size * count;
}

bool isLoopbackSocket(const curl_sockaddr& a) {
  if (a.family == AF_INET) {
    auto* in = reinterpret_cast<const sockaddr_in*>(&a.addr);
    return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
  }
  if (a.family == AF_INET6) {
    auto* in6 = reinterpret_cast<const sockaddr_in6*>(&a.addr);
    return IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
  }
  return false;
}

// The last word before a packet leaves: a transfer that started on this machine (a loopback
// server) and is sent elsewhere by a redirect gets no socket while the internet is refused.
curl_socket_t openSocket(void*, curlsocktype, curl_sockaddr* a) {
  if (!isLoopbackSocket(*a) && (loopbackOnly() || !internetAllowed())) {
    logError("http", "refused a connection beyond this machine");
    return CURL_SOCKET_BAD;
  }
  return ::socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
}

// From the end of the name lookup to the established connection: one round trip.
int handshakeMilliseconds(CURL* easy) {
  curl_off_t lookup = 0, connected = 0;
  curl_easy_getinfo(easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
  curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
  if (connected <= 0) return -1;
  // The times are in microseconds, and adding 500 rounds to the nearest millisecond: 28600 becomes
  // 29100 and then 29. The result is -1 when curl recorded no connect time.
  return static_cast<int>((connected - lookup + 500) / 1000);
}

constexpr int kMaxRedirects = 5;

class CurlHttp final : public Http {
 public:
  CurlHttp() {
    static std::once_flag once;
    // curl's global setup belongs to the process, so it runs once however many CurlHttp objects
    // are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }
  ~CurlHttp() override {
    // Callers may still hold requests, so each open one is ended here rather than left waiting.
    // Easy handles leave the multi handle before either is cleaned up.
    for (auto& [easy, t] : transfers_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      endTransfer(*t->state, "cancelled");
    }
    curl_multi_cleanup(multi_);
  }

  HttpRequest get(std::string_view url, const HttpOptions& options) override { return start(url, options, nullptr); }

  HttpRequest head(std::string_view url, const HttpOptions& options) override {
    return start(url, options, [](Transfer& t) { curl_easy_setopt(t.easy, CURLOPT_NOBODY, 1L); });
  }

  HttpRequest post(std::string_view url, std::string body, std::string_view contentType,
                   const HttpOptions& options) override {
    std::string header = "Content-Type: " + std::string(contentType);
    return start(url, options, [&](Transfer& t) {
      t.posting = true;
      // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, and without
      // it would stop at the first zero byte. A copy is needed because body is gone once post()
      // returns, long before the data is sent.
      curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
      curl_easy_setopt(t.easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
      t.headers = curl_slist_append(nullptr, header.c_str());
      curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    });
  }

  void poll() override {
    if (transfers_.empty()) return;
    // Done before curl runs, so a cancelled transfer receives no further data.
    dropCancelled();
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
      // The handle and result are passed by value because msg becomes invalid once complete()
      // removes the handle from multi_.
      if (msg->msg != CURLMSG_DONE) continue;
      complete(msg->easy_handle, msg->data.result);
    }
  }

  // A cancelled transfer still counts until the next poll() drops it.
  size_t running() const override { return transfers_.size(); }

 private:
  HttpRequest start(std::string_view url, const HttpOptions& options, const std::function<void(Transfer&)>& extra) {
    auto state = std::make_shared<HttpState>();
    state->url = url;
    // A refused request comes back already done with its error set and never enters transfers_, so
    // callers handle it like any other failure.
    if (!isWebAddress(url)) {
      endTransfer(*state, "not a web address");
      logError("http", "refused " + std::string(url) + ": not an http or https address");
      return HttpRequest(state);
    }
    if (std::string refusal = addressRefusal(url); !refusal.empty()) {
      if (refusal.starts_with("plain http")) logError("http", "refused " + std::string(url) + ": " + refusal);
      endTransfer(*state, refusal);
      return HttpRequest(state);
    }
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->state = state;
    t->maxBytes = options.maxBytes;
    configure(*t, options);
    // Runs after configure(), which sets up a plain GET, so that head() and post() can override
    // the method.
    if (extra) extra(*t);
    curl_multi_add_handle(multi_, t->easy);
    // std::move is only a cast here; the pointer is taken inside emplace(), so t->easy can still
    // be read as the key.
    transfers_.emplace(t->easy, std::move(t));
    return HttpRequest(state);
  }

  void configure(Transfer& t, const HttpOptions& o) {
    CURL* e = t.easy;
    t.at = t.state->url;
    curl_easy_setopt(e, CURLOPT_URL, t.at.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop, so that each address is checked first.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Applies to one hop: redirected() adds the handle again, which starts a new transfer with the
    // full time.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Tovendale/0.1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, openSocket);
  }

  // Sends the transfer on to where a redirect points; false when it has finished instead.
  bool redirected(CURL* easy, Transfer& t, CURLcode result, long status) {
    if (result != CURLE_OK || status < 300 || status >= 400 || t.tooLarge) return false;
    char* location = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    // A 3xx answer without a target, such as 304, is treated as a final answer.
    if (location == nullptr) return false;
    // The text belongs to the easy handle, so it is copied before the handle is used again.
    std::string next = location;
    // The count is checked before it is raised: with counts 0 to 4 a hop is allowed, so five
    // redirects are followed and the sixth is refused.
    std::string refusal = t.posting                      ? "a post is not redirected"
                          : t.redirects >= kMaxRedirects ? "more than " + std::to_string(kMaxRedirects) + " redirects"
                                                         : addressRefusal(next);
    if (!refusal.empty()) {
      logError("http", t.at + " redirects to " + next + ": refused (" + refusal + ")");
      endTransfer(*t.state, "redirect refused: " + refusal);
      return false;
    }
    ++t.redirects;
    t.at = std::move(next);
    // Drops the redirect's own body, which would otherwise precede the real answer and count
    // towards maxBytes.
    t.state->body.clear();
    // curl restarts a finished easy handle only after it is removed and added again.
    curl_multi_remove_handle(multi_, easy);
    curl_easy_setopt(easy, CURLOPT_URL, t.at.c_str());
    curl_multi_add_handle(multi_, easy);
    return true;
  }

  void complete(CURL* easy, CURLcode result) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    long redirectStatus = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &redirectStatus);
    if (redirected(easy, *it->second, result, redirectStatus)) return;
    // Taken out of the map first, so that the Transfer and its error buffer live to the end of
    // this method. Status and timing must be read before the easy handle is cleaned up.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    t->state->connectMs = handshakeMilliseconds(easy);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    HttpState& s = *t->state;
    s.status = status;
    if (s.done) return;  // a refused redirect
    // Checked before result, because the limit also surfaces as a curl write error, which would
    // hide the real cause.
    if (t->tooLarge) return endTransfer(s, "answer larger than " + std::to_string(t->maxBytes) + " bytes");
    if (result != CURLE_OK) {
      std::string detail = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(result);
      return endTransfer(s, std::string(curl_easy_strerror(result)) + ": " + detail);
    }
    // The body received so far stays in the state, so the caller can still read an error page.
    if (status >= 400) {
      std::string text = "HTTP " + std::to_string(status);
      if (!t->reason.empty()) text += " " + t->reason;
      return endTransfer(s, text);
    }
    endTransfer(s, {});
  }

  void dropCancelled() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      if (!it->second->state->cancelled) {
        ++it;
        continue;
      }
      curl_multi_remove_handle(multi_, it->first);
      curl_easy_cleanup(it->first);
      // erase() returns the next entry, so the loop advances itself only when it keeps one.
      it = transfers_.erase(it);
    }
  }

  CURLM* multi_ = nullptr;
  // Keyed by each Transfer's own easy handle. curl holds raw pointers to the Transfer from
  // configure() on, and unique_ptr keeps its address fixed while ownership moves into the map and
  // out again.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp() { return std::make_unique<CurlHttp>(); }
std::unique_ptr<Http> makePlatformHttp() { return makeCurlHttp(); }

}  // namespace engine

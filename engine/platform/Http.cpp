#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/InternetUse.h"

namespace engine {

namespace {

const std::vector<uint8_t>& emptyBytes() {
  static const std::vector<uint8_t> none;
  return none;
}

// An empty error text means success, because HttpRequest::ok() tests for exactly that.
void finish(HttpState& s, std::string error) {
  s.error = std::move(error);
  s.done = true;
}

bool& loopbackFlag() {
  static bool on = false;
  return on;
}

std::unique_ptr<Http>& installed() {
  static std::unique_ptr<Http> client;
  return client;
}

}  // namespace

std::string HttpRequest::error() const {
  if (!state_) return "no request";
  return state_->error;
}

const std::vector<uint8_t>& HttpRequest::bytes() const { return state_ ? state_->body : emptyBytes(); }

std::string HttpRequest::text() const {
  const auto& b = bytes();
  return std::string(b.begin(), b.end());
}

const std::string& HttpRequest::url() const {
  static const std::string none;
  return state_ ? state_->url : none;
}

void HttpRequest::cancel() {
  // A finished request keeps its result; cancelling it changes nothing.
  if (!state_ || state_->done) return;
  state_->cancelled = true;
  finish(*state_, "cancelled");
}

Http& http() {
  auto& client = installed();
  if (!client) client = makePlatformHttp();
  return *client;
}

void installHttp(std::unique_ptr<Http> client) { installed() = std::move(client); }

bool isWebAddress(std::string_view url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t schemeEnd = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
  if (schemeEnd == 0 || url.size() <= schemeEnd) return false;
  char first = url[schemeEnd];
  if (first == '/' || first == '?' || first == '#') return false;
  // Control characters and spaces never belong in an address handed to a browser.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

void setLoopbackOnly(bool on) { loopbackFlag() = on; }
bool loopbackOnly() { return loopbackFlag(); }

bool isLoopbackAddress(std::string_view url) {
  if (!isWebAddress(url)) return false;
  std::string_view rest = url.substr(url.find("://") + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Whatever precedes the last '@' is user information: in "localhost@other" the host is "other".
  if (size_t at = rest.rfind('@'); at != rest.npos) rest = rest.substr(at + 1);
  // Only a port may follow the bracket, so "[::1]:8080" passes and "[::1]x" does not.
  if (rest.starts_with("[::1]")) return rest.size() == 5 || rest[5] == ':';
  std::string_view host = rest.substr(0, rest.find(':'));
  std::string lower(host);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "localhost") return true;
  if (!lower.starts_with("127.")) return false;
  return std::all_of(lower.begin(), lower.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

namespace {

bool isPlainHttp(std::string_view url) {
  return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "http://",
                                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

// Why the game may not reach `url` (empty when it may): the first address and every address
// a server redirects to are checked alike, before anything connects to them.
std::string addressRefusal(std::string_view url) {
  if (!isWebAddress(url)) return "not an http or https address";
  if (loopbackOnly() && !isLoopbackAddress(url)) return "sandboxed: no network";
  // Anyone on the way could change what a plain answer says, and the answers steer what
  // the game shows a child.
  if (isPlainHttp(url) && !isLoopbackAddress(url)) return "plain http is refused beyond this machine: use https";
  return internetRefusal(url);
}

}  // namespace engine

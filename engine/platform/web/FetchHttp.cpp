/*
 * Carries out GET, POST and HEAD requests with Emscripten's fetch. start() checks the address,
 * builds a Transfer with the strings the request points at, and files it in transfers_ under its
 * fetch handle. When the browser answers, arrived() copies the result into answers_ and closes the
 * handle; poll() later writes each waiting answer into the state behind the caller's HttpRequest.
 * Callers therefore see an answer only if poll() keeps being called, while a refused request is
 * finished at once inside start().
 */
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"

namespace engine {

namespace {

void finish(HttpState& s, std::string error) {
  s.error = std::move(error);
  s.done = true;
}

// Owns the strings whose raw pointers go into the fetch attributes. It stays on the heap behind a
// unique_ptr, so moving it from the map into an answer leaves those pointers valid.
struct Transfer {
  std::shared_ptr<HttpState> state;
  size_t maxBytes = 0;
  std::string method, body, contentType;
  std::vector<const char*> headers;  // name, value, ..., nullptr: what fetch wants
};

// The browser's fetch (Emscripten's fetch API). Its answers arrive between frames, on the
// page's own event loop; they are kept until poll(), so a routine resumes in a frame as it
// does with the desktop's client.
class FetchHttp final : public Http {
 public:
  HttpRequest get(std::string_view url, const HttpOptions& options) override {
    return start(url, options, "GET", {}, {});
  }

  HttpRequest post(std::string_view url, std::string body, std::string_view contentType,
                   const HttpOptions& options) override {
    return start(url, options, "POST", std::move(body), contentType);
  }

  HttpRequest head(std::string_view url, const HttpOptions& options) override {
    return start(url, options, "HEAD", {}, {});
  }

  void poll() override {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      if (!it->second->state->cancelled) {
        ++it;
        continue;
      }
      emscripten_fetch_close(it->first);  // aborts it; its callbacks no longer find it
      it = transfers_.erase(it);
    }
    // Taking the whole batch out first leaves answers_ empty for later arrivals; the transfers in
    // it are freed when poll() returns.
    std::vector<Answer> answers;
    answers.swap(answers_);
    for (Answer& a : answers) complete(a);
  }

  // Counts requests the browser has not answered; an answer waiting for poll() has already left
  // the map.
  size_t running() const override { return transfers_.size(); }

 private:
  struct Answer {
    std::unique_ptr<Transfer> transfer;
    long status = 0;
    std::string statusText;
    std::vector<uint8_t> body;
    bool failed = false;
  };

  HttpRequest start(std::string_view url, const HttpOptions& options, const char* method, std::string body,
                    std::string_view contentType) {
    auto state = std::make_shared<HttpState>();
    state->url = url;
    if (!isWebAddress(url)) {
      finish(*state, "not a web address");
      logError("http", "refused " + std::string(url) + ": not an http or https address");
      return HttpRequest(state);
    }
    std::string refusal = addressRefusal(url);
    if (!refusal.empty()) {
      finish(*state, refusal);
      return HttpRequest(state);
    }
    auto t = std::make_unique<Transfer>();
    t->state = state;
    t->maxBytes = options.maxBytes;
    t->method = method;
    t->body = std::move(body);
    t->contentType = contentType;
    if (!t->contentType.empty()) t->headers = {"Content-Type", t->contentType.c_str()};
    t->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The init call zeroes the struct, so copying at most size - 1 characters leaves the method
    // name terminated.
    std::strncpy(attr.requestMethod, t->method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Seconds to milliseconds: 10 becomes 10000.
    attr.timeoutMSecs = static_cast<unsigned long>(options.timeoutSeconds * 1000);
    attr.requestHeaders = t->headers.data();
    if (t->method == "POST") {
      attr.requestData = t->body.data();
      attr.requestDataSize = t->body.size();
    }
    attr.userData = this;
    // One handler serves both outcomes: an HTTP error still carries a status and perhaps a body,
    // and complete() tells the cases apart.
    attr.onsuccess = &FetchHttp::arrived;
    attr.onerror = &FetchHttp::arrived;
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, state->url.c_str());
    if (!fetch) {
      finish(*state, "the browser refused the request");
      return HttpRequest(state);
    }
    transfers_.emplace(fetch, std::move(t));
    return HttpRequest(state);
  }

  static void arrived(emscripten_fetch_t* fetch) {
    auto* self = static_cast<FetchHttp*>(fetch->userData);
    auto it = self->transfers_.find(fetch);
    if (it != self->transfers_.end()) {
      Answer a;
      a.transfer = std::move(it->second);
      a.status = fetch->status;
      a.statusText = fetch->statusText;
      // Status 0 is the browser's word for "no answer": refused, unreachable, blocked, timed out.
      a.failed = fetch->status == 0;
      if (fetch->data && fetch->numBytes > 0)
        a.body.assign(reinterpret_cast<const uint8_t*>(fetch->data),
                      reinterpret_cast<const uint8_t*>(fetch->data) + fetch->numBytes);
      self->transfers_.erase(it);
      self->answers_.push_back(std::move(a));
    }
    // Closing frees the fetch's own buffer, so the body has to be copied before this line.
    emscripten_fetch_close(fetch);
  }

  static void complete(Answer& a) {
    HttpState& s = *a.transfer->state;
    if (s.done) return;  // cancelled meanwhile
    s.status = a.status;
    if (a.failed) return finish(s, "no answer: the browser could not reach " + s.url);
    // An answer of exactly maxBytes passes; a larger one ends in an error and its body is not
    // handed over.
    if (a.body.size() > a.transfer->maxBytes)
      return finish(s, "answer larger than " + std::to_string(a.transfer->maxBytes) + " bytes");
    // Moved before the status check, so a 404 keeps its body beside the error "HTTP 404 Not
    // Found".
    s.body = std::move(a.body);
    if (a.status >= 400) {
      std::string text = "HTTP " + std::to_string(a.status);
      if (!a.statusText.empty()) text += " " + a.statusText;
      return finish(s, text);
    }
    finish(s, {});
  }

  std::unordered_map<emscripten_fetch_t*, std::unique_ptr<Transfer>> transfers_;
  std::vector<Answer> answers_;
};

}  // namespace

std::unique_ptr<Http> makePlatformHttp() { return std::make_unique<FetchHttp>(); }

}  // namespace engine

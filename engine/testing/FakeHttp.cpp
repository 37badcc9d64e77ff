/*
 * Requests are queued by get() with their own copy of the scripted answer and finished by poll(),
 * which writes into the HttpState shared with the returned HttpRequest. post() records its body
 * and then goes through get(), so it uses the same answers and also shows up in requested().
 */
#include "engine/testing/FakeHttp.h"

#include <algorithm>

namespace engine::testing {

HttpRequest FakeHttp::get(std::string_view url, const HttpOptions& options) {
  auto state = std::make_shared<HttpState>();
  state->url = url;
  requested_.emplace_back(url);
  // A refused address is done at once and never enters pending_, so running() does not count it.
  if (!isWebAddress(url)) {
    state->error = "not a web address";
    state->done = true;
    return HttpRequest(state);
  }
  auto it = answers_.find(url);
  FakeAnswer a = it != answers_.end() ? it->second : FakeAnswer{.afterPolls = 1, .error = "Could not resolve host"};
  if (a.body.size() > options.maxBytes)
    a = {.status = a.status, .afterPolls = a.afterPolls, .error = "answer too large"};
  pending_.push_back({state, std::move(a)});
  return HttpRequest(state);
}

HttpRequest FakeHttp::post(std::string_view url, std::string body, std::string_view contentType,
                           const HttpOptions& options) {
  posted_.push_back({std::string(url), std::move(body), std::string(contentType)});
  return get(url, options);
}

void FakeHttp::poll() {
  for (Pending& p : pending_) {
    // An afterPolls of 3 counts down to 2, 1, 0 and answers on the third poll; 1 or less answers
    // on the first.
    if (p.state->done || --p.answer.afterPolls > 0) continue;
    HttpState& s = *p.state;
    if (!p.answer.error.empty()) {
      s.error = p.answer.error;
    } else {
      s.status = p.answer.status;
      s.body.assign(p.answer.body.begin(), p.answer.body.end());
      if (s.status >= 400) s.error = "HTTP " + std::to_string(s.status);
    }
    s.done = true;
  }
  std::erase_if(pending_, [](const Pending& p) { return p.state->done; });
}

}  // namespace engine::testing

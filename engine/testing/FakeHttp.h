// FakeHttp — the HTTP double the harness installs: answers from a table, after a number of
// polls (frames), and a record of every request. An address with no answer set fails as
// an unreachable host would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Http.h"

namespace engine::testing {

struct FakeAnswer {
  long status = 200;
  std::string body;
  int afterPolls = 1;  // frames until the answer arrives
  std::string error;   // non-empty: a transfer failure (no status)
};

class FakeHttp final : public Http {
 public:
  void answer(std::string url, FakeAnswer a) { answers_[std::move(url)] = std::move(a); }
  void answer(std::string url, std::string body) { answer(std::move(url), FakeAnswer{.body = std::move(body)}); }
  void forget(const std::string& url) { answers_.erase(url); }
  // Every address asked for (get and post), oldest first.
  const std::vector<std::string>& requested() const { return requested_; }
  struct Post {
    std::string url, body, contentType;
  };
  const std::vector<Post>& posted() const { return posted_; }

  HttpRequest get(std::string_view url, const HttpOptions& options) override;
  HttpRequest head(std::string_view url, const HttpOptions& options) override { return get(url, options); }
  HttpRequest post(std::string_view url, std::string body, std::string_view contentType,
                   const HttpOptions& options) override;
  void poll() override;
  size_t running() const override { return pending_.size(); }

 private:
  struct Pending {
    std::shared_ptr<HttpState> state;
    FakeAnswer answer;
  };
  std::map<std::string, FakeAnswer, std::less<>> answers_;
  std::vector<Pending> pending_;
  std::vector<std::string> requested_;
  std::vector<Post> posted_;
};

}  // namespace engine::testing

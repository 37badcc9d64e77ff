#include "engine/platform/Http.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/LoopbackServer.h"

namespace engine {
namespace {

using test::LoopbackServer;
using test::waitFor;

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installHttp(nullptr);
    auto& s = server.server();
    s.Get("/text", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    s.Get("/bytes", [](const httplib::Request&, httplib::Response& r) {
      // The explicit length keeps the zero byte: without it the string would end after the four
      // bytes of "\x89PNG".
      r.set_content(std::string("\x89PNG\0\x01\xff", 7), "image/png");
    });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
      r.status = 500;
      r.set_content("broken", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
      // Outlasts the 0.3 s timeout of the failure table and leaves the cancel test time to cancel
      // while the answer is still pending.
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      r.set_content("late", "text/plain");
    });
    s.Post("/events", [](const httplib::Request& q, httplib::Response& r) {
      r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
    });
    // Promises 1000 bytes, sends 5 and hangs up.
    s.Get("/dropped", [](const httplib::Request&, httplib::Response& r) {
      r.set_content_provider(1000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
        // Returning false ends the transfer, so the client is left 995 bytes short of the
        // announced length.
        if (offset > 0) return false;
        sink.write("12345", 5);
        return false;
      });
    });
  }

  LoopbackServer server;
};

TEST_F(HttpTest, FetchesTextAndBytesAndFollowsRedirects) {
  HttpRequest text = http().get(server.url("/text"));
  HttpRequest bytes = http().get(server.url("/bytes"));
  HttpRequest moved = http().get(server.url("/moved"));
  // Nothing has polled yet, so the request may not be done, however quickly the server answers.
  EXPECT_FALSE(text.done());
  ASSERT_TRUE(waitFor(text) && waitFor(bytes) && waitFor(moved));
  EXPECT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(text.status(), 200);
  EXPECT_EQ(text.text(), "hello");
  EXPECT_EQ(bytes.bytes(), (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0, 1, 0xff}));
  EXPECT_EQ(moved.text(), "hello");
  EXPECT_EQ(http().running(), 0u);
}

TEST_F(HttpTest, FailuresCarryTheirText) {
  struct Case {
    const char* path;
    HttpOptions options;
    long status;
    const char* errorPart;
  };
  // The status tells how far a request got: the timeout ends before any answer and keeps 0, while
  // the dropped and the oversized body fail after a 200 was received. "hello" is 5 bytes, over the
  // limit of 3.
  const Case cases[] = {
      {"/fail", {}, 500, "HTTP 500 Internal Server Error"},   {"/missing", {}, 404, "HTTP 404 Not Found"},
      {"/slow", {.timeoutSeconds = 0.3}, 0, "Timeout"},       {"/dropped", {}, 200, "partial"},
      {"/text", {.maxBytes = 3}, 200, "larger than 3 bytes"},
  };
  for (const Case& c : cases) {
    HttpRequest r = http().get(server.url(c.path), c.options);
    ASSERT_TRUE(waitFor(r)) << c.path;
    EXPECT_FALSE(r.ok()) << c.path;
    EXPECT_EQ(r.status(), c.status) << c.path;
    EXPECT_NE(r.error().find(c.errorPart), std::string::npos) << c.path << ": " << r.error();
  }
  // A failed status does not discard the body: the server's own text stays readable.
  HttpRequest fail = http().get(server.url("/fail"));
  ASSERT_TRUE(waitFor(fail));
  EXPECT_EQ(fail.text(), "broken");
}

TEST_F(HttpTest, RefusesAddressesThatAreNotWebAddresses) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "http://", "javascript:alert(1)", "http://host/a b",
                          "https:///path"}) {
    HttpRequest r = http().get(url);
    // No poll comes before this check, so the refusal has to happen inside get itself.
    EXPECT_TRUE(r.done()) << url;
    EXPECT_FALSE(r.ok()) << url;
    EXPECT_FALSE(isWebAddress(url)) << url;
  }
  EXPECT_TRUE(isWebAddress("HTTPS://example.org/x?id=a%20b"));
}

TEST_F(HttpTest, PostsABodyAndReadsTheAnswer) {
  HttpRequest r = http().post(server.url("/events"), R"({"event":"x"})", "application/json");
  ASSERT_TRUE(waitFor(r));
  EXPECT_TRUE(r.ok()) << r.error();
  // The route echoes the content type and the body joined by "|", so one comparison covers both.
  EXPECT_EQ(r.text(), R"(application/json|{"event":"x"})");
}

TEST_F(HttpTest, ASandboxedRunReachesOnlyThisMachine) {
  setLoopbackOnly(true);
  HttpRequest away = http().get("http://192.0.2.1/");
  HttpRequest here = http().get(server.url("/text"));
  ASSERT_TRUE(waitFor(here));
  setLoopbackOnly(false);
  EXPECT_TRUE(away.done());
  EXPECT_EQ(away.error(), "sandboxed: no network");
  EXPECT_TRUE(here.ok());
  // The whole 127.x.x.x range counts as loopback, and a user name before "@" is not taken for the
  // host.
  for (const char* url : {"http://localhost:8/", "http://127.0.0.1/", "https://[::1]:9/x", "http://user@127.1.2.3"})
    EXPECT_TRUE(isLoopbackAddress(url)) << url;
  // Near misses: loopback text as the start of a longer host name, in the path, or as the user
  // name. The host of the last one is example.org.
  for (const char* url : {"http://127.0.0.1.example.org/", "http://localhost.example.org/", "http://[::1]x/",
                          "http://example.org/127.0.0.1", "http://127.0.0.1@example.org/"})
    EXPECT_FALSE(isLoopbackAddress(url)) << url;
}

// Each hop of a redirect is checked before anything connects to it; a hostile server on this
// machine cannot send a sandboxed game elsewhere, nor any game to a plain address.
TEST_F(HttpTest, EveryRedirectHopIsCheckedBeforeItIsFollowed) {
  auto& s = server.server();
  int hopsServed = 0;
  s.Get(R"(/to/(.*))", [&](const httplib::Request& q, httplib::Response& r) {
    ++hopsServed;
    r.set_redirect(q.matches[1].str());
  });
  s.Get(R"(/loop)", [&](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
  struct Case {
    std::string target;
    bool sandboxed;
    const char* error;  // empty: followed to the text
  };
  const Case cases[] = {
      {server.url("/text"), true, ""},
      {"http://192.0.2.1/x", true, "sandboxed: no network"},
      {"http://192.0.2.1/x", false, "plain http is refused"},
      {"https://192.0.2.1/x", false, "internet use is off"},
      {"file:///etc/passwd", false, "not an http or https address"},
      {"ftp://127.0.0.1/", false, "not an http or https address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    setLoopbackOnly(c.sandboxed);
    logging::clear();
    HttpRequest r = http().get(server.url("/to/" + c.target));
    ASSERT_TRUE(waitFor(r));
    setLoopbackOnly(false);
    if (*c.error == 0) {
      EXPECT_TRUE(r.ok()) << r.error();
      EXPECT_EQ(r.text(), "hello");
      continue;
    }
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    EXPECT_TRUE(logging::containsError("redirects to " + c.target));
  }
  HttpRequest loop = http().get(server.url("/loop"));
  ASSERT_TRUE(waitFor(loop));
  EXPECT_NE(loop.error().find("more than 5 redirects"), std::string::npos) << loop.error();
  EXPECT_GT(hopsServed, 0);
}

TEST_F(HttpTest, PlainHttpReachesOnlyThisMachine) {
  logging::clear();
  HttpRequest r = http().get("http://promo.example/gif.json");
  EXPECT_TRUE(r.done()) << "refused before any lookup";
  EXPECT_NE(r.error().find("plain http is refused"), std::string::npos) << r.error();
  EXPECT_TRUE(logging::containsError("http://promo.example/gif.json"));
}

TEST_F(HttpTest, ClosedPortAndCancelFinishAsFailed) {
  HttpRequest closed = http().get("http://127.0.0.1:1/");
  ASSERT_TRUE(waitFor(closed));
  EXPECT_FALSE(closed.ok());
  // No answer arrived, so there is no status; the reason is in the error text alone.
  EXPECT_EQ(closed.status(), 0);
  EXPECT_FALSE(closed.error().empty());

  HttpRequest slow = http().get(server.url("/slow"));
  // One poll lets the transfer get under way, so that cancel meets a request in progress.
  pollPlatform();
  slow.cancel();
  EXPECT_TRUE(slow.done());
  EXPECT_EQ(slow.error(), "cancelled");
  // Gives the client a turn to let go of the cancelled transfer before the running count is read.
  pollPlatform();
  EXPECT_EQ(http().running(), 0u);
}

}  // namespace
}  // namespace engine

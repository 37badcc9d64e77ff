/*
 * Drives the connectivity probe against a scripted fake network and checks the verdict and echo
 * time it hands to a callback. A test normally sets the echo for an address, starts a check and
 * then advances game time, because checkInternetConnection only begins the work and the answer
 * arrives in later frames. The cases cover the limit on the echo time, the time-out, a ping that
 * ended unanswered, and checks that overlap.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/testing/FakeNetwork.h"
#include "engine/testing/Harness.h"
#include "services/InternetConnectivityCheck.h"

using engine::testing::Harness;

namespace {

// The probe asks the service it is about, never a third party.
constexpr const char* kService = "https://promo.example/gif.json";

// The default of -2 differs from the -1 that a check without an echo reports.
struct Verdict {
  bool connected = false;
  int echoMs = -2;
};

class Probe : public ::testing::Test {
 protected:
  Probe() {
    h.addObjects(R"({"objects": [{"name": "Probe", "CheckInternetConnectivity_Kiv": {}}]})");
    h.step();
  }
  InternetConnectivityCheck& probe() { return h.component<InternetConnectivityCheck>("Probe"); }
  // The returned action holds a reference to the optional, which must therefore outlive the check.
  // It stays empty until the callback runs, so a test can tell "no verdict yet" from a negative
  // verdict.
  InternetConnectivityCheck::Action record(std::optional<Verdict>& into, int* calls = nullptr) {
    return [&into, calls](bool ok, const engine::Ping& p) {
      into = Verdict{ok, p.time()};
      if (calls) ++*calls;
    };
  }
  Harness h;
};

TEST_F(Probe, AnEchoOfAtMost119MillisecondsIsAConnection) {
  struct Case {
    int echoMs;
    bool connected;
  };
  // 119 and 120 sit on the two sides of the limit. The same probe serves all four cases, so it has
  // to be idle again before the next one starts.
  for (Case c : {Case{5, true}, Case{119, true}, Case{120, false}, Case{900, false}}) {
    SCOPED_TRACE(c.echoMs);
    h.network().echoes[kService] = {.ms = c.echoMs, .afterPolls = 3};
    std::optional<Verdict> v;
    probe().checkInternetConnection(kService, record(v));
    EXPECT_TRUE(probe().isBusy());
    h.advance(0.5f);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->connected, c.connected);
    EXPECT_EQ(v->echoMs, c.echoMs) << "the ping comes with the verdict";
    EXPECT_FALSE(probe().isBusy());
  }
  EXPECT_EQ(InternetConnectivityCheck::current(), &probe());
}

TEST_F(Probe, NoEchoBeforeTheCounterReachesTheTimeOutIsNoConnection) {
  std::optional<Verdict> v;
  probe().checkInternetConnection(kService, record(v));
  // The counter grows by one frame (1/60 s) per pass of at least 0.05 s: a time-out of 1.0
  // takes 60 passes, about 3 seconds.
  h.advance(2.5f);
  // At most 50 passes of 0.05 s fit into 2.5 seconds, which puts the counter near 0.83, still
  // below 1.0.
  EXPECT_FALSE(v) << "still waiting";
  h.advance(1.0f);
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->connected);
  EXPECT_EQ(v->echoMs, -1);
}

TEST_F(Probe, AnAnswerAfterTheTimeOutAndAFinishedPingWithoutEchoAreNoConnection) {
  // Three passes of 1/60 bring the counter to about 0.05, long before the fake network has been
  // polled 100 times.
  probe().timeOut = 0.05f;
  h.network().echoes[kService] = {.ms = 10, .afterPolls = 100};
  std::optional<Verdict> late;
  probe().checkInternetConnection(kService, record(late));
  h.advance(0.5f);
  ASSERT_TRUE(late);
  EXPECT_FALSE(late->connected);

  probe().timeOut = 1;
  std::optional<Verdict> refused;
  auto s = std::make_shared<engine::PingState>();
  s->done = true;  // finished, never answered (an unreachable host)
  probe().pingFinished(engine::Ping(s), record(refused));
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->connected);
}

TEST_F(Probe, ASecondCheckWhileOneRunsIsDroppedButCheckPingAlwaysRuns) {
  h.network().echoes[kService] = {.ms = 30, .afterPolls = 2};
  h.network().echoes["https://other.example/x.json"] = {.ms = 40, .afterPolls = 2};
  std::optional<Verdict> first, second, other;
  int firstCalls = 0, secondCalls = 0;
  probe().checkInternetConnection(kService, record(first, &firstCalls));
  probe().checkInternetConnection(kService, record(second, &secondCalls));
  probe().checkPing("https://other.example/x.json", record(other));
  h.advance(1);
  // The dropped request gets no callback at all, not even a negative one, and the service address
  // is probed once.
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 0);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->echoMs, 40);
  EXPECT_EQ(h.network().probed, (std::vector<std::string>{kService, "https://other.example/x.json"}));
}

}  // namespace

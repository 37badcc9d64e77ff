/*
 * Runs emitters described in JSON for measured stretches of game time and checks particle counts,
 * playing state and draw calls. The fixture holds one steady, one burst and one inactive emitter,
 * whose expected counts follow from rate, lifetime and burst size. The seed and drawing tests
 * build their own harness, as they need a chosen seed or a renderer.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RenderSystem.h"

using engine::ParticleSystem;
using engine::testing::Harness;

namespace {

struct ParticleFixture : ::testing::Test {
  Harness h;
  void SetUp() override {
    // Shower has no spread and no random speed, so its particles fall straight down and x stays at
    // 2. Burst has a rate of 0, so its count comes from burstCount alone.
    h.addObjects(R"({"objects": [
      {"name": "Shower", "pos": [2, 3], "ParticleSystem": {"emissionRate": 60, "lifetime": 0.5, "startSpeed": 4,
                                         "direction": -90, "spread": 0, "speedRandomness": 0}},
      {"name": "Burst", "ParticleSystem": {"playOnAwake": false, "looping": false, "duration": 0.2,
                                         "emissionRate": 0, "burstCount": 12, "lifetime": 1, "gravity": 9}},
      {"name": "Smoke", "active": false, "ParticleSystem": {"emissionRate": 30}}
    ]})");
  }
  ParticleSystem& ps(const char* name) { return h.component<ParticleSystem>(name); }
};

TEST_F(ParticleFixture, PlayOnAwakeEmitsAtTheRateAndParticlesMoveAndDie) {
  auto& shower = ps("Shower");
  EXPECT_TRUE(shower.isPlaying());
  // 60 a second for 0.25 seconds gives 15, and none has reached the lifetime of 0.5 yet.
  h.advance(0.25f);
  EXPECT_NEAR(shower.particleCount(), 15, 1);
  const auto& first = shower.particles().front();
  EXPECT_NEAR(first.position.x, 2, 1e-4);
  EXPECT_LT(first.position.y, 3) << "sprays downwards";
  h.advance(1);
  EXPECT_NEAR(shower.particleCount(), 30, 2) << "rate × lifetime once the first ones die";
}

TEST_F(ParticleFixture, StopEndsEmissionAndTheLastParticlesLiveOut) {
  auto& shower = ps("Shower");
  h.advance(0.5f);
  shower.stop();
  EXPECT_FALSE(shower.isPlaying());
  int out = shower.particleCount();
  EXPECT_GT(out, 0);
  h.step();
  EXPECT_LE(shower.particleCount(), out);
  // Longer than the lifetime of 0.5, so even a particle born just before the stop is gone.
  h.advance(0.6f);
  EXPECT_EQ(shower.particleCount(), 0);
  shower.play();
  EXPECT_TRUE(shower.isPlaying());
}

TEST_F(ParticleFixture, ABurstWithoutLoopingPlaysUntilItsLastParticleIsGone) {
  auto& burst = ps("Burst");
  h.step();
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_EQ(burst.particleCount(), 0);
  burst.play();
  // No frame has run since play(), so the burst is emitted inside that call.
  EXPECT_EQ(burst.particleCount(), 12);
  // Half a second is past the duration of 0.2 but within the lifetime of 1: emission is over, yet
  // the system counts as playing while particles live. At 1.1 seconds both have ended.
  h.advance(0.5f);
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_FALSE(burst.isEmitting());
  EXPECT_EQ(burst.particleCount(), 12);
  h.advance(0.6f);
  EXPECT_EQ(burst.particleCount(), 0);
  EXPECT_FALSE(burst.isPlaying());
}

TEST_F(ParticleFixture, ActivationStartsAndDeactivationClears) {
  auto& smoke = ps("Smoke");
  auto& go = h.object("Smoke");
  h.advance(0.5f);
  EXPECT_FALSE(smoke.isPlaying());
  go.setActive(true);
  // Starting and clearing happen within setActive; no frame is needed.
  EXPECT_TRUE(smoke.isPlaying());
  h.advance(0.5f);
  EXPECT_GT(smoke.particleCount(), 10);
  go.setActive(false);
  EXPECT_FALSE(smoke.isPlaying());
  EXPECT_EQ(smoke.particleCount(), 0);
}

TEST(ParticleSeed, TheSameSeedGivesTheSameParticles) {
  // Each call builds a new harness, so runs share nothing but the seed.
  auto positions = [](uint64_t seed) {
    engine::testing::HarnessOptions options;
    options.seed = seed;
    Harness run(options);
    run.addObjects(R"({"objects": [{"name": "Glitter", "ParticleSystem": {"emissionRate": 20}}]})");
    run.advance(0.5f);
    std::vector<float> xs;
    for (const auto& p : run.component<ParticleSystem>("Glitter").particles()) xs.push_back(p.position.x);
    return xs;
  };
  EXPECT_EQ(positions(7), positions(7));
  EXPECT_NE(positions(7), positions(8));
}

}  // namespace

namespace {

TEST(ParticleDrawing, APlayingEmitterDrawsItsParticlesWithItsSprite) {
  Harness h;
  auto renderer = engine::Renderer::createHeadless(1920, 1080);
  ASSERT_TRUE(renderer);
  auto* drawing = h.world().system<engine::RenderSystem>();
  drawing->attach(renderer.get());
  h.addObjects(R"({"objects": [{"name": "Glitter", "ParticleSystem": {"emissionRate": 0, "burstCount": 20,
                                 "startSize": 0.5, "sprite": "particle_sparkle"}}]})");
  h.step();
  int withParticles = renderer->drawCalls();
  auto& glitter = h.component<ParticleSystem>("Glitter");
  // stop() alone would leave the living particles on screen; clear() removes them, so the next
  // frame can be compared with the one before.
  glitter.stop();
  glitter.clear();
  h.step();
  EXPECT_GT(withParticles, renderer->drawCalls());
  // The streamed text is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
  // The renderer is declared after the harness and therefore destroyed before it; detaching keeps
  // the render system from holding a dead pointer.
  drawing->attach(nullptr);
}

}  // namespace

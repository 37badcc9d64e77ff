// The washroom with the persistent achievements overlay, as a child reaches it from the
// splash; and a restart that keeps the preference store.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementUpdater.h"
#include "rewards/CollectableStar.h"
#include "rewards/GlobalConstants.h"

namespace rewardstest {

class Rewards : public ::testing::Test {
 protected:
  void SetUp() override { start(); }

  // What a new run of the game starts with: the overlay made once (its first frame hides
  // the panel again), then the washroom.
  void start() {
    h.loadScene("3.WashRoom");
    h.addObjects(R"({"objects": [{"template": "AchievementsOverlay"}]})");
    h.step();
  }
  // Ends the run (with all it kept) and starts a new one; stored values stay.
  void restart() {
    h.restart();
    start();
  }

  AchievementUpdater& updater() { return *AchievementUpdater::current(); }
  engine::GameObject& banner(const char* name) { return h.object(std::string("AchievementsOverlay/") + name); }
  std::string text(const std::string& path) { return h.component<engine::Text>("AchievementsOverlay/" + path).text; }
  // Runs frames until `done` or `seconds` have passed; the game time it took.
  float timeUntil(const std::function<bool()>& done, float seconds = 10) {
    double from = h.world().time().time;
    while (!done() && h.world().time().time - from < seconds) h.step();
    return float(h.world().time().time - from);
  }

  engine::testing::Harness h;
};

}  // namespace rewardstest

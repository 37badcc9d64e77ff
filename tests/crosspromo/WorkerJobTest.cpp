// Work done off the frame loop belongs to its world: a world that ends while a job runs
// waits for the job, so the work never outlives what it was started with.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "crosspromo/WorkerJob.h"
#include "crosspromo/WorkerThreads.h"
#include "engine/testing/Harness.h"

namespace {

using namespace std::chrono_literals;

TEST(WorkerJob, AWorldThatEndsMidJobWaitsForItAndFinishedWorkersDoNotPileUp) {
  auto started = std::make_shared<std::atomic<bool>>(false);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  {
    engine::testing::Harness h;
    for (int i = 0; i < 3; ++i) {
      WorkerJob<int> quick([i] { return i; });
      while (!quick.done()) std::this_thread::sleep_for(1ms);
    }
    WorkerJob<int> slow([started, finished] {
      started->store(true);
      std::this_thread::sleep_for(150ms);
      finished->store(true);
      return 1;
    });
    EXPECT_EQ(WorkerThreads::current().count(), 1u) << "the finished workers were joined";
    while (!started->load()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(slow.done());
  }
  EXPECT_TRUE(finished->load()) << "the world waited for its worker";
}

}  // namespace

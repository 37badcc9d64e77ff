/*
 * Gives each piece of work its own thread and keeps the handle until it is joined, either when a
 * later start finds it finished or in the destructor, which blocks.
 */
#include "crosspromo/WorkerThreads.h"

#include <algorithm>

#include "engine/core/WorldSlot.h"

TOVENDALE_WORLD_SLOT(WorkerThreads);

WorkerThreads::~WorkerThreads() {
  // Destroying a std::thread that is still joinable would terminate the process.
  for (Worker& w : workers_) w.thread.join();
}

WorkerThreads& WorkerThreads::current() { return engine::worldSlot<WorkerThreads>(); }

void WorkerThreads::start(std::function<void()> work) {
  joinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([finished, work = std::move(work)] {
    work();
    finished->store(true, std::memory_order_release);
  });
  workers_.push_back({std::move(thread), std::move(finished)});
}

void WorkerThreads::joinFinished() {
  auto done = [](Worker& w) {
    // Skipping unfinished threads keeps start from blocking on them.
    if (!w.finished->load(std::memory_order_acquire)) return false;
    w.thread.join();
    return true;
  };
  workers_.erase(std::remove_if(workers_.begin(), workers_.end(), done), workers_.end());
}

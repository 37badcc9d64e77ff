// WorkerThreads — the world's threads for work done off the frame loop. They belong to the
// world: it waits for every one still running before it goes, so no work outlives the world
// (or, at exit, the process's own state) it was started in. A thread that has finished is
// joined when the next one starts.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class WorkerThreads {
 public:
  WorkerThreads() = default;
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;
  ~WorkerThreads();

  // The current world's.
  static WorkerThreads& current();

  // Runs `work` on a thread of its own.
  void start(std::function<void()> work);
  // Threads started and not yet joined.
  size_t count() const { return workers_.size(); }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void joinFinished();

  std::vector<Worker> workers_;
};

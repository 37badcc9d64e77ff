// WorkerJob — work done off the frame loop (a descriptor parsed, a picture or a video
// checked), awaited by a routine as any operation: `WorkerJob<T> job(fn); co_await job;
// T result = job.take();`. The work must touch only what it captured.
//
// A world whose loads finish on their first poll (headless runs, which replay the same frames
// every time) does the work at once, as those loads do. A routine that goes away first
// leaves the worker to finish on its own: nothing waits for it on the frame loop, and the
// world waits for it as it ends (WorkerThreads).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "crosspromo/WorkerThreads.h"
#include "engine/core/World.h"

template <class T>
class WorkerJob {
 public:
  explicit WorkerJob(std::function<T()> work) : state_(std::make_shared<State>()) {
    if (!engine::world().config().backgroundLoads) {
      state_->value = work();
      state_->ready = true;
      return;
    }
    WorkerThreads::current().start([state = state_, work = std::move(work)] {
      state->value = work();
      state->ready.store(true, std::memory_order_release);
    });
  }

  bool done() const { return state_->ready.load(std::memory_order_acquire); }
  // The result, once done.
  T take() { return std::move(*state_->value); }

 private:
  struct State {
    std::optional<T> value;
    std::atomic<bool> ready = false;
  };
  std::shared_ptr<State> state_;
};

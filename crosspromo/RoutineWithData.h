// RoutineWithData — drives another staged routine and keeps what it gave back, so a caller
// can wait for `routine` and then read `result` (a media download gives true or false, or
// nothing when it ended without trying).
#pragma once

#include <optional>
#include <utility>

#include "engine/core/Routine.h"

template <class T>
class RoutineWithData {
 public:
  explicit RoutineWithData(engine::Routine<std::optional<T>> target) : target(std::move(target)), routine(drive()) {}
  RoutineWithData(const RoutineWithData&) = delete;
  RoutineWithData& operator=(const RoutineWithData&) = delete;

  engine::Routine<std::optional<T>> target;
  std::optional<T> result;  // none until the target gave a value
  engine::Routine<> routine;

 private:
  engine::Routine<> drive() { result = co_await target; }
};

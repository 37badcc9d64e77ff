// Routine — staged routines as C++20 coroutines, run by their Behaviour between frames.
//
//   engine::Routine<> Splash::Run() {
//     co_await engine::wait(0.1f);        // game seconds
//     co_await engine::nextFrame();
//     co_await engine::endOfFrame();      // after this frame is drawn
//     co_await download;                  // any operation with `bool done() const`
//     int n = co_await CountStars();      // another routine, and what it returned
//   }
//
// A routine runs synchronously up to its first wait when started. It stops when its
// owner stops it, or when the owner's object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

struct WaitSeconds {
  float seconds;
};
struct WaitNextFrame {};
struct WaitEndOfFrame {};

// Waits `seconds` of game time (at least until the next frame).
inline WaitSeconds wait(float seconds) { return {seconds}; }
// Waits until the next frame's routine pass.
inline WaitNextFrame nextFrame() { return {}; }
// Waits until the end of the current frame, after drawing.
inline WaitEndOfFrame endOfFrame() { return {}; }

template <class Op>
concept Operation = requires(const Op& op) {
  { op.done() } -> std::convertible_to<bool>;
}
&&!requires(const Op& op) { op.isRoutine(); };

enum class RoutinePhase { Update, EndOfFrame };

namespace detail {

struct PromiseBase;

struct Wait {
  enum Kind { None, Seconds, NextFrame, EndOfFrame, Until, Child } kind = None;
  double until = 0;
  unsigned long long frame = 0;
  std::function<bool()> ready;
  PromiseBase* child = nullptr;
  std::coroutine_handle<> childHandle;
};

// Clock readings the awaiters need; the world provides them.
double routineNow();
unsigned long long routineFrame();

struct PromiseBase {
  Wait wait;
  bool done = false;
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    done = true;
    return std::suspend_always{};
  }
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(WaitSeconds w) {
    wait = {.kind = Wait::Seconds, .until = routineNow() + w.seconds, .frame = routineFrame()};
    return {};
  }
  std::suspend_always await_transform(WaitNextFrame) {
    wait = {.kind = Wait::NextFrame, .frame = routineFrame()};
    return {};
  }
  std::suspend_always await_transform(WaitEndOfFrame) {
    wait = {.kind = Wait::EndOfFrame, .frame = routineFrame()};
    return {};
  }
  template <Operation Op>
  std::suspend_always await_transform(const Op& op) {
    wait = {.kind = Wait::Until, .frame = routineFrame(), .ready = [&op] { return op.done(); }};
    return {};
  }
  template <class Awaitable>
  requires requires(Awaitable a) { a.isRoutine(); }
  auto await_transform(Awaitable&& r) { return r.awaitFrom(*this); }
};

// Advances one routine chain; returns true once it has finished. Rethrows its error.
bool stepRoutine(PromiseBase& p, std::coroutine_handle<> h, RoutinePhase phase);

template <class T>
struct Promise;

}  // namespace detail

template <class T = void>
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { destroy(); }

  bool valid() const { return bool(h_); }
  bool done() const { return !h_ || h_.promise().done; }
  // What the routine returned (empty until it is done, or for Routine<void>).
  decltype(auto) result() const { return h_.promise().result(); }

  // Hands the frame to the owner's scheduler.
  std::coroutine_handle<> release() { return std::exchange(h_, {}); }
  detail::PromiseBase* promise() const { return h_ ? &h_.promise() : nullptr; }

  // Used by co_await on another routine.
  void isRoutine() const {}
  auto awaitFrom(detail::PromiseBase& parent) {
    struct Awaiter {
      Routine& child;
      detail::PromiseBase& parent;
      bool await_ready() {
        child.h_.resume();
        return child.h_.promise().done;
      }
      void await_suspend(std::coroutine_handle<>) {
        parent.wait = {.kind = detail::Wait::Child,
                       .frame = detail::routineFrame(),
                       .child = &child.h_.promise(),
                       .childHandle = child.h_};
      }
      decltype(auto) await_resume() {
        auto& p = child.h_.promise();
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
      }
    };
    return Awaiter{*this, parent};
  }

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Routine<T> get_return_object() { return Routine<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_value(T v) { value = std::move(v); }
  const std::optional<T>& result() const { return value; }
};

template <>
struct Promise<void> : PromiseBase {
  Routine<void> get_return_object() { return Routine<void>(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_void() {}
  void result() const {}
};

}  // namespace detail
}  // namespace engine

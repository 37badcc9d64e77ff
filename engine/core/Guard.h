// Guard — the catch-all of handlers that must end quietly on an error: what the handler
// did before the error stays done, the error is logged, and the frame goes on.
#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// Runs `body`; an error thrown out of it is logged as "<context>: <message>" under
// `subsystem`. Returns false when it was cut short.
template <class F>
bool guarded(std::string_view subsystem, std::string_view context, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    logError(subsystem, std::string(context) + ": " + e.what());
    return false;
  }
}

// The same with the context made only when there is an error (handlers that run every
// physics step must not build texts in passing).
template <class Context, class F>
requires std::invocable<Context&>
bool guarded(std::string_view subsystem, Context&& context, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    logError(subsystem, std::string(context()) + ": " + e.what());
    return false;
  }
}

}  // namespace engine

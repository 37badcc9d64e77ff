// The installed instance of one platform service: the real one made on first use unless a
// test installed a double. Whichever is installed is polled once per frame.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/PlatformPoller.h"

namespace engine::detail {

template <class Service>
class ServiceSlot {
 public:
  // The slot lives for the whole run (a function-local static), so the poll may keep `this`.
  explicit ServiceSlot(std::function<std::unique_ptr<Service>()> makeReal) : makeReal_(std::move(makeReal)) {
    addPlatformPoll([this] {
      if (installed_) installed_->poll();
    });
  }
  Service& get() {
    if (!installed_) installed_ = makeReal_();
    return *installed_;
  }
  Service* peek() const { return installed_.get(); }
  void install(std::unique_ptr<Service> s) { installed_ = std::move(s); }

 private:
  std::function<std::unique_ptr<Service>()> makeReal_;
  std::unique_ptr<Service> installed_;
};

}  // namespace engine::detail

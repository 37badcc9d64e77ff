// Notifier — shows one notification through the platform's own service: the desktop's
// (libnotify), or the browser's Notification API in a web page.
#pragma once

#include <string>

namespace engine::detail {

// `icon` is a picture file or an icon name; `category` groups notifications where the
// platform shows groups. False, with an error logged, when it could not be shown.
bool showNotification(const std::string& title, const std::string& text, const std::string& icon,
                      const std::string& category);

}  // namespace engine::detail

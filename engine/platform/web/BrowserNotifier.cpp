#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/detail/Notifier.h"

namespace engine::detail {

// The browser's Notification API. Permission is the page's to ask for (a browser asks only
// after a tap); without it a reminder stays due and is tried again later.
bool showNotification(const std::string& title, const std::string& text, const std::string& icon,
                      const std::string& category) {
  int shown = EM_ASM_INT(
      {
        if (typeof Notification == "undefined" || Notification.permission != "granted") return 0;
        new Notification(UTF8ToString($0), {body : UTF8ToString($1), tag : UTF8ToString($2)});
        return 1;
      },
      title.c_str(), text.c_str(), category.c_str());
  if (!shown) log("notifications: the browser does not allow notifications now; the reminder stays due");
  return shown != 0;
}

}  // namespace engine::detail

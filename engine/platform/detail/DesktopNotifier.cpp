/*
 * Shows one desktop notification per call through libnotify, which is initialised on the first
 * call; each call builds, shows and releases its own notification object.
 */
#include <libnotify/notify.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/detail/Notifier.h"

#ifndef TOVENDALE_APP_ID
#define TOVENDALE_APP_ID "org.tovendale.Tovendale"
#endif

namespace engine::detail {

bool showNotification(const std::string& title, const std::string& text, const std::string& icon,
                      const std::string& category) {
  static std::once_flag once;
  static bool ready = false;
  // The first result holds for the whole run: if notify_init fails, later calls log and return
  // false without trying again.
  std::call_once(once, [] { ready = notify_init(TOVENDALE_APP_ID); });
  if (!ready) {
    logError("notifications", "the desktop's notification service is not available");
    return false;
  }
  NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), icon.c_str());
  notify_notification_set_category(n, category.c_str());
  notify_notification_set_hint(n, "desktop-entry", g_variant_new_string(TOVENDALE_APP_ID));
  GError* error = nullptr;
  bool ok = notify_notification_show(n, &error);
  if (!ok) {
    logError("notifications", std::string("cannot show a reminder: ") + (error ? error->message : "unknown"));
    if (error) g_error_free(error);
  }
  // Drops only this program's reference; what the desktop already shows stays up.
  g_object_unref(G_OBJECT(n));
  return ok;
}

}  // namespace engine::detail

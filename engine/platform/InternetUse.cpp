/*
 * Decides whether an address may be contacted from the kind of address, a stored preference and a
 * settings default. Nothing is cached here, so a changed choice counts at the next question.
 */
#include "engine/platform/InternetUse.h"

#include "engine/platform/Http.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {
constexpr const char* kParentsChoice = "UseInternet";
}

bool internetAllowed() {
  int choice = prefs().getInt(kParentsChoice, -1);
  // Any other stored number, like the -1 for no entry, leaves the decision to the setting.
  if (choice == 0 || choice == 1) return choice == 1;
  return settings().flag("useInternet", false);
}

void allowInternet(bool on) { prefs().setInt(kParentsChoice, on ? 1 : 0); }

std::string internetRefusal(std::string_view address) {
  if (address.empty()) return "no address";
  if (!isWebAddress(address)) return "not an http or https address";
  if (isLoopbackAddress(address)) return {};
  if (!internetAllowed()) return "internet use is off";
  return {};
}

}  // namespace engine

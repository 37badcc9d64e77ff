/*
 * Picks each outside address or text from the running hub, or from a fallback when there is no hub
 * instance. The strings are returned by value, so callers can keep them.
 */
#include "services/ServiceLinks.h"

#include "engine/platform/Outside.h"
#include "engine/platform/Settings.h"
#include "services/AssignAdIds_Kiv.h"

namespace services {

namespace {

std::string fromHub(std::string AssignAdIds_Kiv::*field, const char* settingKey) {
  // A running hub wins even when its field is empty.
  if (AssignAdIds_Kiv::instance) return (*AssignAdIds_Kiv::instance).*field;
  return engine::settings().text(settingKey);
}

}  // namespace

std::string moreGamesAddress() { return fromHub(&AssignAdIds_Kiv::moreGames, "moreGamesAddress"); }
std::string privacyPolicyAddress() { return fromHub(&AssignAdIds_Kiv::privacypolicy, "privacyPolicyAddress"); }
std::string shareText() { return fromHub(&AssignAdIds_Kiv::textToShare, "shareText"); }

std::string rateUsAddress() {
  if (AssignAdIds_Kiv::instance) return AssignAdIds_Kiv::instance->rates_us;
  // Without a hub this address is built from the package id, not read from a setting.
  return engine::storePageAddress(engine::ownPackageId());
}

}  // namespace services

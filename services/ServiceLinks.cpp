/*
 * Chooses each address or text from the current AssignAdIds object when there is one, and
 * otherwise from a fallback, mostly the engine settings. The privacy statement is built from the
 * same sources: hostOf() cuts an address down to its host, hostList() merges the hosts, and
 * privacyStatement() joins the results into a sentence.
 */
#include "services/ServiceLinks.h"

#include <set>
#include <vector>

#include "engine/core/Translation.h"
#include "engine/platform/Http.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/Outside.h"
#include "engine/platform/Settings.h"
#include "services/AssignAdIds.h"

namespace services {

namespace {

// The member pointer lets one function serve every field. A hub value is returned even when it is
// empty; the setting is not tried then.
std::string fromHub(std::string AssignAdIds::*field, const char* settingKey) {
  if (AssignAdIds::current()) return (*AssignAdIds::current()).*field;
  return engine::settings().text(settingKey);
}

}  // namespace

std::string moreGamesAddress() { return fromHub(&AssignAdIds::moreGames, "moreGamesAddress"); }
std::string privacyPolicyAddress() { return fromHub(&AssignAdIds::privacypolicy, "privacyPolicyAddress"); }
std::string shareText() { return engine::tr(fromHub(&AssignAdIds::textToShare, "shareText")); }

// Unlike the other addresses, the fallback here is no setting but the store page of the game's own
// package id.
std::string rateUsAddress() {
  if (AssignAdIds::current()) return AssignAdIds::current()->rateUs;
  return engine::storePageAddress(engine::ownPackageId());
}

std::string hostOf(const std::string& address) {
  if (!engine::isWebAddress(address)) return {};
  std::string rest = address.substr(address.find("://") + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  // A bracketed IPv6 host contains colons itself, so it must be handled before the port is cut:
  // "[::1]:8080" gives "[::1]".
  if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

namespace {

// The set sorts the hosts and drops duplicates, so b.example, a.example, b.example gives
// "a.example and b.example". Addresses without a host are left out.
std::string hostList(const std::vector<std::string>& addresses) {
  std::set<std::string> hosts;
  for (const std::string& a : addresses)
    if (std::string h = hostOf(a); !h.empty()) hosts.insert(h);
  std::string out;
  for (const std::string& h : hosts) out += (out.empty() ? "" : " and ") + h;
  return out;
}

// A null field means that the address comes from the settings alone, even while the hub runs.
std::string fromSettingOrHub(const char* settingKey, std::string AssignAdIds::*field) {
  return field ? fromHub(field, settingKey) : engine::settings().text(settingKey);
}

}  // namespace

std::string privacyStatement() {
  std::vector<std::string> uses;
  if (std::string h = hostList({fromSettingOrHub("remoteSettingsAddress", nullptr)}); !h.empty())
    uses.push_back("a few game switches come from " + h);
  if (std::string h = hostList({fromSettingOrHub("analyticsAddress", nullptr)}); !h.empty())
    uses.push_back("each start sends the days since the first start to " + h);
  std::string promos = hostList({fromSettingOrHub("gifPromotionAddress", &AssignAdIds::gifAdsDropboxLink),
                                 fromSettingOrHub("selfPromotionAddress", &AssignAdIds::loadingScreenLink),
                                 fromSettingOrHub("promoTilesAddress", &AssignAdIds::nativeAdsLink),
                                 fromSettingOrHub("moreAppsAddress", &AssignAdIds::moreAppsLink)});
  if (!promos.empty()) uses.push_back("pictures of our other games come from " + promos);
  if (uses.empty())
    return engine::tr(
        "This copy of the game has no internet address set: it sends nothing, even with \"Let the game use "
        "the internet\" on.");
  std::string list;
  // Three uses join as "A, B and C", two as "A and B".
  for (size_t i = 0; i < uses.size(); ++i) list += (i == 0 ? "" : i + 1 == uses.size() ? " and " : ", ") + uses[i];
  std::string now = engine::internetAllowed() ? "It is on." : "It is off: nothing is sent now.";
  return "With \"Let the game use the internet\" on, " + list + "; nothing else is sent, and no name or device id. " +
         now;
}

}  // namespace services

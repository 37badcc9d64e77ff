// ServiceLinks — the addresses and texts the menus hand outside: the hub's when it runs,
// else the settings it takes them from (a menu opened on its own, as tests and tools do).
#pragma once

#include <string>

namespace services {

std::string moreGamesAddress();
std::string privacyPolicyAddress();
std::string rateUsAddress();
std::string shareText();

}  // namespace services

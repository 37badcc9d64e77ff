// ServiceLinks — the addresses and texts the menus hand outside: the hub's when it runs,
// else the settings it takes them from (a menu opened on its own, as tests and tools do).
#pragma once

#include <string>

namespace services {

std::string moreGamesAddress();
std::string privacyPolicyAddress();
std::string rateUsAddress();
std::string shareText();

// The host of a web address ("https://a.example:8080/x" → "a.example"); empty for none.
std::string hostOf(const std::string& address);
// What this copy of the game sends where, in plain words for a parent: with internet use
// on, each service that has an address, with its host; nothing else, and nothing while off.
std::string privacyStatement();

}  // namespace services

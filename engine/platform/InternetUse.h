// InternetUse — the one decision whether the game may reach anything beyond this machine.
//
// A grown-up allows it in the parents' corner (preference "UseInternet": 1 allowed, 0 not);
// until they choose, the setting "useInternet" decides (off in the shipped settings). A
// service talks to its address only when the address is set and internet use is allowed;
// the HTTP client refuses any other host on its own, so a forgotten check still sends
// nothing. Opening a web page hands the address to the desktop and is not internet use.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether a grown-up lets the game use the internet.
bool internetAllowed();
// Stores the grown-up's choice.
void allowInternet(bool on);
// Why the game may not contact `address` now ("no address", "internet use is off", ...);
// empty when it may. Loopback addresses never leave the machine and are always allowed.
std::string internetRefusal(std::string_view address);
// True when internetRefusal(address) is empty.
inline bool mayContact(std::string_view address) { return internetRefusal(address).empty(); }

}  // namespace engine

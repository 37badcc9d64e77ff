// Clock — the wall-clock time of the services (first-start date, reminder times, picture
// names). Tests set it; the game reads the system's clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// Now, from the system's clock unless a test set another.
WallTime wallNow();
// Replaces the clock (nullptr: the system's clock again).
void setWallClock(std::function<WallTime()> clock);
// The local calendar time of `t` in the system's time zone.
std::tm localCalendar(WallTime t);
// Offset of local time from UTC at `t`, in seconds.
long localOffsetSeconds(WallTime t);
// Milliseconds since 1970-01-01 UTC.
int64_t unixMilliseconds(WallTime t);
WallTime fromUnixMilliseconds(int64_t ms);
// "2024-03-17 09:05:04" in local time.
std::string localDateText(WallTime t);
// `t` in UTC, written by strftime's `format` ("2024-03-17T09:05:04Z" unless told).
std::string utcText(WallTime t, const char* format = "%Y-%m-%dT%H:%M:%SZ");

}  // namespace engine

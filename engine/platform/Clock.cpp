/*
 * Wall-clock reading and conversion to calendar text. All readings of the present go through
 * wallNow(), which prefers the replaceable function held by clockFn(); the conversions depend only
 * on the time passed in and, for local ones, the system's time zone.
 */
#include "engine/platform/Clock.h"

#include <cstdio>

namespace engine {

namespace {

std::function<WallTime()>& clockFn() {
  static std::function<WallTime()> fn;
  return fn;
}

}  // namespace

WallTime wallNow() { return clockFn() ? clockFn()() : std::chrono::system_clock::now(); }

void setWallClock(std::function<WallTime()> clock) { clockFn() = std::move(clock); }

std::tm localCalendar(WallTime t) {
  std::time_t s = std::chrono::system_clock::to_time_t(t);
  std::tm out{};
  localtime_r(&s, &out);
  return out;
}

// Positive east of UTC: 3600 where local time is one hour ahead.
long localOffsetSeconds(WallTime t) { return localCalendar(t).tm_gmtoff; }

// The formatted text must stay below 64 characters to fit the buffer with its terminator.
std::string utcText(WallTime t, const char* format) {
  std::time_t s = std::chrono::system_clock::to_time_t(t);
  std::tm utc{};
  gmtime_r(&s, &utc);
  char text[64];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

int64_t unixMilliseconds(WallTime t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

WallTime fromUnixMilliseconds(int64_t ms) { return WallTime(std::chrono::milliseconds(ms)); }

std::string localDateText(WallTime t) {
  std::tm c = localCalendar(t);
  char text[64];
  // tm counts years from 1900 and months from 0, so March 2024 is held as 124 and 2.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.tm_year + 1900, c.tm_mon + 1, c.tm_mday,
                c.tm_hour, c.tm_min, c.tm_sec);
  return text;
}

}  // namespace engine

// PlatformPoller — moves the platform's background work on once per frame, in the input
// phase, before the update hooks: HTTP transfers, pings and due reminders. Other pollers
// (a download cache, a video decoder) join with addPlatformPoll().
#pragma once

#include <functional>

namespace engine {

// Runs `poll` once per frame from now on, after the built-in ones.
void addPlatformPoll(std::function<void()> poll);
// Runs every platform poll once (tests without a world, the command-line tools).
void pollPlatform();

}  // namespace engine

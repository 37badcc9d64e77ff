// The achievement keys that scene events add progress to, with the amounts they add. Keys
// are case-sensitive: "snowman" and "Snow_Man" are two achievements.
#pragma once

namespace achievement {

inline constexpr const char* kSnowManPart = "Snow_Man";   // a snowman part accepted: 10
inline constexpr const char* kSnowman = "snowman";        // the snowman tapped in the snowman scene: 50
inline constexpr const char* kCartoon = "cartoon";        // the igloo's cartoon started: 50
inline constexpr const char* kBear = "bear";              // the igloo's bear tapped: 50
inline constexpr const char* kRadio = "radio";            // the igloo's radio switched on or off: 50
inline constexpr const char* kFish = "fish";              // the fishing rod tapped: 25
inline constexpr const char* kIceBreak = "ice_break";     // the ice block broken: 50
inline constexpr const char* kRats = "rats";              // the hammer hits a mouse: 25
inline constexpr const char* kPenguin = "penguin";        // a penguin tapped on the ice: 50
inline constexpr const char* kSkateboard = "skateboard";  // the skateboard tapped: 50
inline constexpr const char* kClock = "clock";            // the wall clock started or stopped: 50
inline constexpr const char* kBronzeFree = "BronzeFree";  // the level-up button: 7

}  // namespace achievement

// The scene vocabulary that the stars and the gift box share: objects found by tag or by
// name at the moment they are needed, and the sounds played from named objects.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace stargame {

inline constexpr const char* kStarTag = "star";         // each static star
inline constexpr const char* kSlotTag = "chk_pos";      // the six slots of the bar
inline constexpr const char* kGiftBoxTag = "gift_box";  // the object with GiftBox
inline constexpr const char* kFlyingStarTag = "flying_star";
inline constexpr const char* kStarBarName = "star_bar";
inline constexpr float kStarScale = 1.4f;  // a star's size when shown

// Active objects with the tag, in scene order.
std::vector<engine::Ref<engine::GameObject>> tagged(std::string_view tag);
// Switches the buttons of every object tagged "star".
void setStarButtons(bool interactable);
// Switches the button on `object`, when it has one.
void setButton(engine::GameObject& object, bool interactable);
// Plays the audio source of the object with that name ("starPress", "gift_pop"...); a
// scene without it stays silent and says so in the log once.
void playNamed(std::string_view objectName);

}  // namespace stargame

// Friends — the characters a child makes in the dressing-up corner. Each friend is a look
// (a skin tone, a hair colour and style, a top and a bottom colour) kept in the preference
// store; its pictures are the family's own shapes in the chosen colours, made from
// content/friends.json the first time a look is drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/ui/Sprite.h"

// What the child chooses for a friend, one row of swatches each.
enum class FriendChoice { Skin, Hair, Style, Top, Bottom };

struct FriendLook {
  int id = 0;  // stable while the friend lives; names the friend's object ("Friend3")
  int skin = 0, hair = 0, style = 0, top = 0, bottom = 0;

  // The swatch chosen for `choice`, and choosing another.
  int of(FriendChoice choice) const;
  void set(FriendChoice choice, int index);
  bool operator==(const FriendLook&) const = default;
};

// The choices of content/friends.json and the layers each look is drawn with.
class FriendPalette {
 public:
  using Choice = FriendChoice;

  // Reads content/friends.json of the current world; empty (logged) when it cannot.
  static FriendPalette load();

  // How many swatches a choice offers.
  int count(Choice choice) const;
  bool fits(const FriendLook& look) const;

  // The look's picture of `part` ("head", "mouth", "eyes_closed", "shirt", "shirt_hold",
  // "legs", "legs_sit", "shirt_fold", "legs_fold"), made on first use; none when the look
  // does not fit or the part is unknown.
  engine::Sprite picture(std::string_view part, const FriendLook& look) const;
  // The swatch of `choice` number `index`, drawn with the rest of `look`.
  engine::Sprite swatch(Choice choice, int index, const FriendLook& look) const;

 private:
  engine::Sprite make(std::string_view part, const engine::Json& layers, const FriendLook& look) const;

  engine::Json data_;
};

class Friends {
 public:
  static constexpr size_t kMostFriends = 6;

  // The friends made so far, oldest first; entries that no longer fit the palette are left out.
  static std::vector<FriendLook> stored(const FriendPalette& palette);
  // Stores a new friend and returns it with its id; none (id 0) when six live here already.
  static FriendLook add(FriendLook look);
  // The grown-ups' tidy-away: every friend goes.
  static void tidyAway();
  static size_t count();

  // Puts a friend's look on a character made from the friend template.
  static void dress(engine::GameObject& character, const FriendLook& look, const FriendPalette& palette);
  // Whether `key` is one of the preference keys the friends are kept under.
  static bool ownsKey(std::string_view key);
};

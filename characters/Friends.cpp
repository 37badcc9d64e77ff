/*
 * Keeps the made friends in the preferences and turns their choices into pictures. A FriendLook is
 * only an id and five indices; FriendPalette loads the lists those indices point into and builds
 * sprites by putting colours into layer templates. Friends reads and writes the stored list as
 * JSON and dresses a character object with the resulting pictures. A look has to pass fits before
 * its indices are used, because the palette can differ from the one a friend was made with.
 */
#include "characters/Friends.h"

#include <algorithm>
#include <array>

#include "characters/EatingFace.h"
#include "characters/WendlowCharacters.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"

namespace {

constexpr const char* kFriendsKey = "Friends";
constexpr const char* kMadeKey = "FriendsMade";  // ids are never given twice
constexpr std::string_view kFile = "friends.json";

// A placeholder of the layers, the choice it stands for, and which of its two colours.
struct Placeholder {
  std::string_view text;
  FriendPalette::Choice choice;
  int shade;  // 0 the colour, 1 its shade (the hair has one colour)
};
// The braces are part of each text, so "{skin}" cannot match inside "{skinShade}". Style has no
// placeholder because it selects the head's layers instead of a colour.
constexpr std::array<Placeholder, 7> kPlaceholders = {{
    {"{skinShade}", FriendPalette::Choice::Skin, 1},
    {"{skin}", FriendPalette::Choice::Skin, 0},
    {"{hair}", FriendPalette::Choice::Hair, 0},
    {"{topShade}", FriendPalette::Choice::Top, 1},
    {"{top}", FriendPalette::Choice::Top, 0},
    {"{bottomShade}", FriendPalette::Choice::Bottom, 1},
    {"{bottom}", FriendPalette::Choice::Bottom, 0},
}};

// Tops and bottoms share one list, so the same index means the same clothes colour for both.
const char* listOf(FriendPalette::Choice choice) {
  switch (choice) {
    case FriendPalette::Choice::Skin: return "skins";
    case FriendPalette::Choice::Hair: return "hairs";
    case FriendPalette::Choice::Style: return "heads";
    case FriendPalette::Choice::Top:
    case FriendPalette::Choice::Bottom: return "clothes";
  }
  return "";
}

// Relies on the choices being numbered from 0 in the order Skin, Hair, Style, Top, Bottom; another
// order would put wrong letters into sprite names.
char letterOf(FriendPalette::Choice choice) { return "shytb"[static_cast<int>(choice)]; }

engine::Json toJson(const FriendLook& f) {
  return {{"id", f.id}, {"skin", f.skin}, {"hair", f.hair}, {"style", f.style}, {"top", f.top}, {"bottom", f.bottom}};
}

// Text that cannot be parsed, or is not a list, gives no friends and a warning. Within a list,
// entries that are not objects or lack a positive id are dropped one by one.
std::vector<FriendLook> readAll() {
  std::string text = engine::prefs().getString(kFriendsKey);
  if (text.empty()) return {};
  std::string error;
  std::optional<engine::Json> list = engine::parseContentJson(text, kFriendsKey, error, false);
  if (!list || !list->is_array()) {
    engine::logWarning("friends", "the stored friends cannot be read, so none are shown: " + error);
    return {};
  }
  std::vector<FriendLook> friends;
  for (const engine::Json& entry : *list) {
    if (!entry.is_object()) continue;
    auto number = [&](const char* name) {
      // A missing or non-integer field becomes -1, which no palette accepts, so stored filters
      // that friend out later.
      return entry.contains(name) && entry[name].is_number_integer() ? entry[name].get<int>() : -1;
    };
    FriendLook f{number("id"), number("skin"), number("hair"), number("style"), number("top"), number("bottom")};
    if (f.id > 0) friends.push_back(f);
  }
  return friends;
}

void writeAll(const std::vector<FriendLook>& friends) {
  engine::Json list = engine::Json::array();
  for (const FriendLook& f : friends) list.push_back(toJson(f));
  engine::prefs().setString(kFriendsKey, list.dump());
}

// Null when the world has no render system; make then returns a sprite that is only a name.
engine::SpriteLibrary* library() {
  auto* render = engine::world().system<engine::RenderSystem>();
  return render ? &render->sprites() : nullptr;
}

void setSprite(engine::GameObject& character, std::string_view child, const engine::Sprite& sprite) {
  engine::Transform* part = character.transform().find(child);
  auto* image = part ? part->gameObject().getComponent<engine::Image>() : nullptr;
  if (!image) {
    engine::logError("friends", "'" + character.path() + "' has no picture '" + std::string(child) + "'");
    return;
  }
  image->sprite = sprite;
}

}  // namespace

int FriendLook::of(FriendChoice choice) const {
  switch (choice) {
    case FriendChoice::Skin: return skin;
    case FriendChoice::Hair: return hair;
    case FriendChoice::Style: return style;
    case FriendChoice::Top: return top;
    case FriendChoice::Bottom: return bottom;
  }
  return 0;
}

void FriendLook::set(FriendChoice choice, int index) {
  switch (choice) {
    case FriendChoice::Skin: skin = index; break;
    case FriendChoice::Hair: hair = index; break;
    case FriendChoice::Style: style = index; break;
    case FriendChoice::Top: top = index; break;
    case FriendChoice::Bottom: bottom = index; break;
  }
}

// On failure the palette comes back without data: every count is 0, no look fits and each picture
// is empty, so callers need no separate error check.
FriendPalette FriendPalette::load() {
  FriendPalette palette;
  std::string error;
  std::optional<engine::Json> data = engine::readContentJson(engine::currentContentDir() / kFile, kFile, error);
  if (!data || !data->is_object()) {
    engine::logError("friends", error.empty() ? std::string(kFile) + ": not an object" : error);
    return palette;
  }
  palette.data_ = std::move(*data);
  return palette;
}

int FriendPalette::count(Choice choice) const {
  if (!data_.is_object() || !data_.contains(listOf(choice)) || !data_[listOf(choice)].is_array()) return 0;
  return static_cast<int>(data_[listOf(choice)].size());
}

bool FriendPalette::fits(const FriendLook& look) const {
  for (Choice c : {Choice::Skin, Choice::Hair, Choice::Style, Choice::Top, Choice::Bottom}) {
    int i = look.of(c);
    if (i < 0 || i >= count(c)) return false;
  }
  return true;
}

engine::Sprite FriendPalette::picture(std::string_view part, const FriendLook& look) const {
  // Guards the direct indexing here and in make, neither of which checks its range.
  if (!fits(look)) return {};
  // Each style has its own head layers, while the other parts have one template shared by all
  // looks.
  if (part == "head") return make("head", data_["heads"][static_cast<size_t>(look.style)], look);
  const engine::Json& parts = data_.contains("parts") ? data_["parts"] : engine::Json();
  if (!parts.is_object() || !parts.contains(part)) {
    engine::logError("friends", std::string(kFile) + ": no part '" + std::string(part) + "'");
    return {};
  }
  return make(part, parts[std::string(part)], look);
}

engine::Sprite FriendPalette::swatch(Choice choice, int index, const FriendLook& look) const {
  // Works on a copy with one choice replaced, so the caller's look is untouched.
  FriendLook shown = look;
  shown.set(choice, index);
  switch (choice) {
    case Choice::Skin: return picture("swatch_skin", shown);
    case Choice::Hair: return picture("swatch_hair", shown);
    case Choice::Style: return picture("head", shown);
    case Choice::Top: return picture("swatch_top", shown);
    case Choice::Bottom: return picture("swatch_bottom", shown);
  }
  return {};
}

// The layers with the look's colours put in, under a name made of the choices they use, so
// that one look's picture is made once and two looks never share a name.
engine::Sprite FriendPalette::make(std::string_view part, const engine::Json& layers, const FriendLook& look) const {
  // Colours are swapped in the JSON text, not in its tree, so a placeholder is found at whatever
  // depth it stands.
  std::string text = layers.dump();
  std::string name = "friend_" + std::string(part);
  // Style leaves no placeholder behind, so the head's name must carry it. Style 2 with skin 1 and
  // hair 3, both used by the layers, gives "friend_head_y2_s1_h3".
  if (part == "head") name += "_y" + std::to_string(look.style);
  std::array<bool, 5> used{};
  for (const Placeholder& p : kPlaceholders) {
    const engine::Json& colours = data_[listOf(p.choice)][static_cast<size_t>(look.of(p.choice))];
    // An entry is one colour or a list of colour and shade. With a single colour in the list,
    // shade 1 falls back to index 0.
    const engine::Json& colour = colours.is_array() ? colours[std::min<size_t>(p.shade, colours.size() - 1)] : colours;
    if (!colour.is_string()) continue;
    for (size_t at = text.find(p.text); at != std::string::npos; at = text.find(p.text, at)) {
      text.replace(at, p.text.size(), colour.get<std::string>());
      used[static_cast<size_t>(p.choice)] = true;
    }
  }
  // Only choices that were really put in join the name, so friends who differ just in their
  // trousers share one mouth picture.
  for (Choice c : {Choice::Skin, Choice::Hair, Choice::Top, Choice::Bottom})
    if (used[static_cast<size_t>(c)]) name += std::string("_") + letterOf(c) + std::to_string(look.of(c));
  engine::SpriteLibrary* sprites = library();
  if (!sprites) return {name};
  // The name stands for the exact content, so a known name needs no second parse or registration.
  if (!sprites->has(name)) sprites->addText(kFile, engine::Json{{name, engine::Json::parse(text)}}.dump());
  return {name};
}

std::vector<FriendLook> Friends::stored(const FriendPalette& palette) {
  std::vector<FriendLook> friends = readAll();
  // Filtering comes before the cut to the limit, so an entry that no longer fits does not take a
  // place from one that does. The store itself is not changed.
  std::erase_if(friends, [&](const FriendLook& f) { return !palette.fits(f); });
  if (friends.size() > kMostFriends) friends.resize(kMostFriends);
  return friends;
}

FriendLook Friends::add(FriendLook look) {
  std::vector<FriendLook> friends = readAll();
  if (friends.size() >= kMostFriends) {
    engine::log("friends: six friends live here already");
    // The blank look carries no id, which is how the caller recognises a refusal.
    return {};
  }
  int made = engine::prefs().getInt(kMadeKey, 0);
  // Takes the highest of the counter and the stored ids: a counter of 4 with friends 2 and 7 gives
  // the new friend 8.
  for (const FriendLook& f : friends) made = std::max(made, f.id);
  look.id = made + 1;
  friends.push_back(look);
  // The counter is written before the list, so if only the first write lasts, an id is skipped and
  // not given twice.
  engine::prefs().setInt(kMadeKey, look.id);
  writeAll(friends);
  engine::log("friends: friend " + std::to_string(look.id) + " made");
  return look;
}

void Friends::tidyAway() {
  // The id counter stays, so after six friends are tidied away the next one is still number 7.
  engine::prefs().deleteKey(kFriendsKey);
  engine::log("parents: the friends are tidied away");
}

// Parses the store on every call, and includes friends that the current palette would filter out.
size_t Friends::count() { return readAll().size(); }

bool Friends::ownsKey(std::string_view key) { return key == kFriendsKey || key == kMadeKey; }

void Friends::dress(engine::GameObject& character, const FriendLook& look, const FriendPalette& palette) {
  character.name = "Friend" + std::to_string(look.id);
  setSprite(character, "Head", palette.picture("head", look));
  setSprite(character, "Lips", palette.picture("mouth", look));
  setSprite(character, "Eyes", palette.picture("eyes_closed", look));
  setSprite(character, "Shirt", palette.picture("shirt", look));
  setSprite(character, "Legs", palette.picture("legs", look));
  // The body keeps its own pictures for each pose, so they are replaced along with the visible
  // ones, or a change of pose would bring back the old clothes.
  if (auto* body = character.getComponent<WendlowCharacters>()) {
    body->normalShirts = palette.picture("shirt", look);
    body->holdingShirts = palette.picture("shirt_hold", look);
    body->normalPant = palette.picture("legs", look);
    body->sittingPant = palette.picture("legs_sit", look);
    body->myFoldingShirt = palette.picture("shirt_fold", look);
    body->myFoldingPant = palette.picture("legs_fold", look);
  }
  // EatingFace returns to `normal` after chewing, so it needs this friend's mouth too.
  if (auto* face = character.getComponentInChildren<EatingFace>(true)) face->normal = palette.picture("mouth", look);
}

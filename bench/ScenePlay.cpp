/*
 * Turns what a loaded scene holds into a fixed list of pointer steps, then feeds one step to the
 * shared input before each frame, starting again at the end of the list. Screen positions are
 * taken once, while planning, so objects that move later are not followed. Two further functions
 * pick scene names out of the build list, from a live world or from the content folder.
 */
#include "bench/ScenePlay.h"

#include <algorithm>
#include <cctype>

#include "characters/WendlowCharacters.h"
#include "engine/core/ContentFiles.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"

namespace engine::bench {

namespace {

// With both caps reached and a character present, one cycle is 1 + 24 * 3 + 1 + 24 * 2 = 122
// steps.
constexpr size_t kMostTriggers = 24;
constexpr size_t kMostButtons = 24;
constexpr int kFramesPerMove = 3;

Vec2 screenOf(const GameObject& object) {
  const Camera* camera = Camera::main();
  Vec3 p = object.transform().position();
  auto& in = input();
  return camera ? camera->worldToScreen({p.x, p.y}, in.screenWidth(), in.screenHeight()) : Vec2{};
}

// Buttons that would leave the scene (home, back, the next place) are not tapped: the
// figure is of this scene.
bool leavesTheScene(const Button& button) {
  // One matching call is enough, and the component's name counts as well as the method's.
  for (const MethodCall& call : button.onClick) {
    std::string m = call.component + "." + call.method;
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"scene", "reload", "home", "back", "exit", "quit", "map", "menu", "open"})
      if (m.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

ScenePlay::ScenePlay(World& world) {
  for (auto* area : world.findObjectsOfType<BoxCollider2D>())
    if (area->isTrigger() && triggers_.size() < kMostTriggers) triggers_.push_back(screenOf(area->gameObject()));
  for (auto* button : world.findObjectsOfType<Button>())
    if (button->interactable && !leavesTheScene(*button) && buttons_.size() < kMostButtons)
      buttons_.push_back(screenOf(button->gameObject()));
  auto characters = world.findObjectsOfType<WendlowCharacters>();
  if (!characters.empty()) {
    steps_.push_back({Step::press, screenOf(characters.front()->gameObject())});
    for (Vec2 t : triggers_)
      for (int i = 0; i < kFramesPerMove; ++i) steps_.push_back({Step::Move, t});
    // With no triggers the character is let go at the middle of a 1920 × 1080 screen.
    steps_.push_back({Step::release, triggers_.empty() ? Vec2{960, 540} : triggers_.back()});
  }
  for (Vec2 b : buttons_) {
    steps_.push_back({Step::press, b});
    steps_.push_back({Step::release, b});
  }
  // beforeFrame takes a remainder by the list's size, so the list must never be empty.
  if (steps_.empty()) steps_.push_back({Step::Move, {960, 540}});
}

void ScenePlay::beforeFrame() {
  const Step& s = steps_[next_++ % steps_.size()];
  auto& in = input();
  if (s.kind == Step::press) in.pointerDown(0, s.screen);
  else if (s.kind == Step::Move) in.pointerMove(0, s.screen);
  else in.pointerUp(0, s.screen);
  // A move leaves the flag alone, so a drag still counts as held.
  if (s.kind != Step::Move) down_ = s.kind == Step::press;
  last_ = s.screen;
}

// Lifts at the last position fed; a second call does nothing.
void ScenePlay::letGo() {
  if (down_) input().pointerUp(0, last_);
  down_ = false;
}

std::vector<std::string> playScenes(const World& world) {
  std::vector<std::string> out;
  const auto& list = world.buildList();
  for (size_t i = 3; i < list.size(); ++i)
    if (!list[i].empty() && list[i] != "4.Loading") out.push_back(list[i]);
  return out;
}

std::vector<std::string> playScenesOfContent() {
  std::string error;
  auto list = readContentJson(defaultContentDir() / "scenes" / "index.json", "index", error);
  std::vector<std::string> out;
  // An unreadable list yields no scenes, so callers looping over the result register nothing.
  if (!list) return out;
  for (size_t i = 3; i < list->size(); ++i)
    if ((*list)[i].is_string() && (*list)[i] != "4.Loading") out.push_back((*list)[i].get<std::string>());
  return out;
}

}  // namespace engine::bench

// MonkeyPlayer — a restless child at full speed: random presses, drags, releases, taps and
// back-key presses, a quarter of them outside the canvas and some at absurd coordinates,
// wherever the game's own buttons lead. It counts every error logged and, at the end,
// every character or thing that ended outside the visible room.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace app {

class MonkeyPlayer {
 public:
  MonkeyPlayer(engine::World& world, long long events, uint64_t seed);
  ~MonkeyPlayer();
  MonkeyPlayer(const MonkeyPlayer&) = delete;
  MonkeyPlayer& operator=(const MonkeyPlayer&) = delete;

  // Feeds the input of the next frame.
  void beforeFrame();
  // Notes the scene the frame ended on.
  void afterFrame();
  // The player closed the game (the menu's exit): it is opened again from its first scene.
  void gameClosed();
  bool done() const { return sent_ >= events_; }
  // Prints the summary; 0 when nothing went wrong, 1 otherwise.
  int report();

 private:
  engine::Vec2 randomPoint();
  void startGesture();
  // (scene: object path, where it is) of every body outside the visible room.
  std::vector<std::pair<std::string, std::string>> lostThings() const;
  // The scene is left (or the run ends): what is still outside the room stays lost.
  void endVisit();

  engine::World& world_;
  long long events_;
  long long sent_ = 0;
  std::mt19937_64 rng_;
  int dragFramesLeft_ = 0;  // a press is held while > 0
  bool releaseNext_ = false;
  engine::Vec2 last_;
  long long errors_ = 0;
  std::vector<std::string> firstErrors_;
  std::set<std::string> scenes_;
  struct Outside {
    int looks = 0;      // looks in a row it has been outside
    std::string where;  // where it was at the last of them
  };
  std::map<std::string, std::string> lost_;  // where each lost thing was last seen
  std::map<std::string, Outside> outFor_;    // what is outside the room now
  std::string visitScene_;
  long long frames_ = 0;
  int restarts_ = 0;
};

}  // namespace app

// Input — the primary pointer (mouse button 0 or the first touch), touches, and keys.
//
// The app (SDL events) or the harness (scripted presses) feeds raw events; the input
// system turns them into per-frame state before the frame's input phase. Positions are
// in screen pixels with y down, as the window reports them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CanvasSize.h"
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 screen;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, F11, Space, Enter };

class Input {
 public:
  // --- Fed by the app or the harness, between frames --------------------------
  void pointerDown(int id, Vec2 screen);
  void pointerMove(int id, Vec2 screen);
  void pointerUp(int id, Vec2 screen);
  void keyDown(Key k);
  void keyUp(Key k);
  // Window size in pixels, for canvas and camera mapping.
  void setScreenSize(int width, int height);

  // --- Called by the input system at the start of the input phase -------------
  void beginFrame();

  // --- What game code reads ---------------------------------------------------
  // Whether the primary pointer is held now.
  bool primaryHeld() const { return held_; }
  bool primaryPressedThisFrame() const { return pressedThisFrame_; }
  bool primaryReleasedThisFrame() const { return releasedThisFrame_; }
  // Primary pointer position in screen pixels (the last known one when not held).
  Vec2 primaryScreen() const { return primary_; }
  // Whether pointer `id` is the primary one, or was until it lifted this frame.
  bool isPrimary(int id) const { return id == primaryId_ || id == releasedPrimaryId_; }
  // Touches this frame; with multi-touch off only the first finger is reported.
  const std::vector<Touch>& touches() const { return touches_; }
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
  bool keyHeld(Key k) const;
  bool keyPressedThisFrame(Key k) const;
  bool keyReleasedThisFrame(Key k) const;
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  // --- The back key (Escape): an open modal panel takes it first (BackKeyRouter) -------
  // Released this frame and taken by no panel: the scene's own back key may act on it.
  bool backLeftForScene() const { return keyReleasedThisFrame(Key::Escape) && !backTaken_; }
  void takeBack() { backTaken_ = true; }
  // Ranks panels by when they opened: a later one lies over an earlier one.
  uint64_t nextModalRank() { return ++modalRanks_; }

 private:
  struct RawEvent {
    enum Kind { Down, Move, Up } kind;
    int id;
    Vec2 screen;
  };
  struct Finger {
    int id;
    Vec2 screen;
    TouchPhase phase;
  };
  void applyEvent(const RawEvent& e);

  std::vector<RawEvent> events_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  int primaryId_ = -1, releasedPrimaryId_ = -1;
  Vec2 primary_;
  bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
  bool multiTouch_ = true;
  unsigned keysHeld_ = 0, keysPressed_ = 0, keysReleased_ = 0, keysDownEvents_ = 0, keysUpEvents_ = 0;
  int width_ = kCanvasWidth, height_ = kCanvasHeight;
  bool backTaken_ = false;
  uint64_t modalRanks_ = 0;
};

// The current world's input.
Input& input();

}  // namespace engine

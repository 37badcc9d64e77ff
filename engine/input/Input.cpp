/*
 * Turns raw pointer and key events into input state that is worked out once per frame. The event
 * functions only record; beginFrame() clears the last frame's flags, plays the pointer events in
 * order through applyEvent(), then derives the key masks and empties what was recorded.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::pointerDown(int id, Vec2 screen) { events_.push_back({RawEvent::Down, id, screen}); }
void Input::pointerMove(int id, Vec2 screen) { events_.push_back({RawEvent::Move, id, screen}); }
void Input::pointerUp(int id, Vec2 screen) { events_.push_back({RawEvent::Up, id, screen}); }
void Input::keyDown(Key k) { keysDownEvents_ |= 1u << unsigned(k); }
void Input::keyUp(Key k) { keysUpEvents_ |= 1u << unsigned(k); }

void Input::setScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Input::beginFrame() {
  pressedThisFrame_ = releasedThisFrame_ = backTaken_ = false;
  releasedPrimaryId_ = -1;
  // Fingers that ended last frame are gone; the rest are stationary until they move.
  fingers_.erase(
      std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.phase == TouchPhase::Ended; }),
      fingers_.end());
  for (auto& f : fingers_) f.phase = TouchPhase::Stationary;
  for (const RawEvent& e : events_) applyEvent(e);
  events_.clear();

  touches_.clear();
  for (const Finger& f : fingers_) {
    if (!multiTouch_ && f.id != primaryId_ && !touches_.empty()) continue;
    touches_.push_back({f.id, f.screen, f.phase});
    if (!multiTouch_) break;
  }

  // A key pressed and released between two frames shows as both in this one and ends up not held.
  // keysHeld_ changes last because the two masks before it need its old value.
  keysPressed_ = keysDownEvents_ & ~keysHeld_;
  keysReleased_ = keysUpEvents_ & (keysHeld_ | keysDownEvents_);
  keysHeld_ = (keysHeld_ | keysDownEvents_) & ~keysUpEvents_;
  keysDownEvents_ = keysUpEvents_ = 0;
}

void Input::applyEvent(const RawEvent& e) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.id; });
  switch (e.kind) {
    case RawEvent::Down:
      if (it != fingers_.end()) break;
      fingers_.push_back({e.id, e.screen, TouchPhase::Began});
      // The first finger down is primary until it lifts. Another finger already down does not
      // inherit the role; only a later Down takes it.
      if (primaryId_ < 0) {
        primaryId_ = e.id;
        primary_ = e.screen;
        held_ = pressedThisFrame_ = true;
      }
      break;
    case RawEvent::Move:
      if (it == fingers_.end()) break;
      it->screen = e.screen;
      // A finger that lands and moves within one frame stays Began, so its start is not lost.
      if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
      if (e.id == primaryId_) primary_ = e.screen;
      break;
    case RawEvent::Up:
      if (it == fingers_.end()) break;
      it->screen = e.screen;
      it->phase = TouchPhase::Ended;
      if (e.id == primaryId_) {
        primary_ = e.screen;
        releasedPrimaryId_ = primaryId_;
        primaryId_ = -1;
        held_ = false;
        releasedThisFrame_ = true;
      }
      break;
  }
}

bool Input::keyHeld(Key k) const { return keysHeld_ & (1u << unsigned(k)); }
bool Input::keyPressedThisFrame(Key k) const { return keysPressed_ & (1u << unsigned(k)); }
bool Input::keyReleasedThisFrame(Key k) const { return keysReleased_ & (1u << unsigned(k)); }

}  // namespace engine

// FrameLoop — calls the game's frame at the display's pace with the real time that passed.
//
// On the desktop the loop runs here, sleeping between frames, and returns when the frame
// says stop. In a web page the browser's animation frames call the frame and runFrameLoop
// returns at once: control must go back to the browser after every frame, so whatever the
// frame uses has to outlive the caller (LoopEnd::Continues says so).
#pragma once

#include <functional>

namespace engine {

// What a frame asks of the next one: the display's pace; a few frames a second (a window
// without the focus); none until an event or half a second passed (a minimised window, which
// drew nothing); or the end of the loop.
enum class FramePace { Full, Slow, Asleep, Stop };

// One frame, given the real seconds since the previous one (at most a tenth of a second,
// so a stall is no leap).
using FrameStep = std::function<FramePace(float seconds)>;

enum class LoopEnd {
  Stopped,    // the frame said stop; the loop is over
  Continues,  // the browser goes on calling the frame after this returns
};

LoopEnd runFrameLoop(FrameStep step, int framesPerSecond);

// The size of the window the game opens: a desktop window the player may resize; in a web
// page the canvas at the game's own 1920 × 1080, which the page scales to the browser window.
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize firstWindowSize();

// Whether scene files may be read on another thread; a web page built without threads reads
// them on the main thread while the loading screen shows.
bool backgroundThreadsAvailable();

}  // namespace engine

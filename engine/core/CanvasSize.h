// CanvasSize — the reference canvas every scene is laid out on, in uiUnits (canvas pixels):
// a screen of any size shows it whole, letterboxed (render/Letterbox.h).
#pragma once

namespace engine {

inline constexpr int kCanvasWidth = 1920;
inline constexpr int kCanvasHeight = 1080;

}  // namespace engine

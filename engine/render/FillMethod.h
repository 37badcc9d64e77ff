// FillMethod — how a filled image reveals itself as its amount grows from 0 to 1.
#pragma once

namespace engine {

// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine

// Renderer — draws sprites, filled bars, text and particles onto the 1920 × 1080 canvas.
//
// The same code draws into a window (accelerated SDL renderer) or into an offscreen
// software surface for headless runs. Canvas space: x right, y down, origin top-left,
// uiUnits; the canvas is letterboxed into the output (see Letterbox.h). A frame is
// beginFrame(), draws in back-to-front order (later draws on top), endFrame().
#pragma once

#include "engine/render/FillMethod.h"
#include "engine/render/Geometry.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Rgba8.h"
#include "engine/render/SpriteDesc.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct SpriteQuad {
  float x = 0, y = 0;                  // canvas position of the pivot, uiUnits
  float width = 0, height = 0;         // uiUnits; a negative size mirrors along that axis
  float pivotX = 0.5f, pivotY = 0.5f;  // 0,0 top-left … 1,1 bottom-right of the quad
  float rotationDegrees = 0;           // clockwise on screen, about the pivot
  Rgba8 tint = Rgba8::white();         // multiplies the sprite's colours; a is the opacity
};

enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 48;  // letter size (em), uiUnits
  Rgba8 color = Rgba8::white();
  Rgba8 outline = Rgba8::clear();
  float outlineWidth = 0;  // uiUnits
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;          // break lines at the box width
  bool shrinkToFit = false;  // smaller letters until the block fits the box
};

struct Particle {
  float x = 0, y = 0;         // canvas centre, uiUnits
  float size = 16;            // height, uiUnits (width follows the sprite's aspect)
  float rotationDegrees = 0;  // clockwise
  Rgba8 tint = Rgba8::white();
};

// Pixels of the whole output, bars included: rows top to bottom, 3 bytes (R, G, B) each.
struct CapturedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// One sprite drawn this frame, for tests and tools that ask what is on screen.
struct DrawnSprite {
  const SpriteDesc* sprite = nullptr;
  SpriteQuad quad;
};

class Renderer {
 public:
  // A resizable window of width × height pixels; nullptr (logged) when SDL cannot make one.
  static std::unique_ptr<Renderer> createWindow(const std::string& title, int width, int height, bool vsync = true,
                                                FontFiles fonts = {});
  // An offscreen software target of width × height pixels; needs no display.
  static std::unique_ptr<Renderer> createHeadless(int width, int height, FontFiles fonts = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Starts a frame: black bars, the canvas cleared to `canvasColor`, clipping reset.
  void beginFrame(Rgba8 canvasColor);
  // Ends the frame: shows it in the window and releases textures unused for a while.
  void endFrame();

  // Draws a sprite as a quad.
  void drawSprite(const SpriteDesc& sprite, const SpriteQuad& quad);
  // Draws the part of a sprite given by amount (0..1) of the fill method.
  void drawFilled(const SpriteDesc& sprite, const SpriteQuad& quad, FillMethod method, float amount);
  // Fills a canvas rectangle with a flat colour (fades, dimming behind panels).
  void fillRect(const CanvasRect& rect, Rgba8 color);
  // Draws UTF-8 text aligned inside a canvas box.
  void drawText(std::string_view text, const TextStyle& style, const CanvasRect& box);
  // Size of the text block in uiUnits when wrapped at wrapWidth uiUnits (0: no wrapping).
  UiSize measureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);
  // Draws many copies of one sprite in a single batch.
  void drawParticles(const SpriteDesc& sprite, std::span<const Particle> particles);

  // Limits drawing to a canvas rectangle (nested clips intersect) until the matching popClip.
  void pushClip(const CanvasRect& rect);
  void popClip();

  // The frame's pixels so far; windowed, call it before endFrame().
  CapturedImage capture() const;

  PixelSize outputSize() const;
  const Letterbox& letterbox() const;
  // Sprites drawn since beginFrame, in drawing order.
  const std::vector<DrawnSprite>& drawnSprites() const;
  // SDL draw calls issued since beginFrame.
  int drawCalls() const;
  TextureCache& textures();
  Rasterizer& rasterizer();
  SDL_Renderer* sdlRenderer() const;
  SDL_Window* window() const;  // nullptr when headless

 private:
  struct State;
  explicit Renderer(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Writes a captured image as a PNG file; false (logged) on failure.
bool savePng(const CapturedImage& image, const std::string& path);

}  // namespace engine

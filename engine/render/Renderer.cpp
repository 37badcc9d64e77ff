#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/detail/SpanImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <dlfcn.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine {
namespace {

constexpr uint64_t kTrimEveryFrames = 120;
constexpr uint64_t kKeepUnusedFrames = 600;  // ten seconds at 60 frames per second
// Software targets draw turned sprites from copies made at these steps of angle: a glow
// turning a degree a frame then costs a blit, not a rotation, each frame.
constexpr int kTurnStepDegrees = 3;

// Rectangles that do not overlap give a zero width or height instead of a negative one: x ranges
// 0..100 and 150..200 give min(100, 200) - 150 = -50, clamped to 0. clippedOut() relies on this.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{std::max(a.x, b.x), std::max(a.y, b.y), 0, 0};
  r.w = std::max(0, std::min(a.x + a.w, b.x + b.w) - r.x);
  r.h = std::max(0, std::min(a.y + a.h, b.y + b.h) - r.y);
  return r;
}

// A quad placed in output pixels: pivot position, rotation, size and mirroring.
struct Placement {
  // The size stays positive even for mirrored quads; mirroring lives in the flip flags and affects
  // texture coordinates, not positions.
  float pivotX, pivotY;    // output pixels
  float width, height;     // output pixels, positive
  float insideX, insideY;  // pivot offset from the quad's top-left corner, output pixels
  float cosine = 1, sine = 0;
  bool flipX = false, flipY = false;

  // Output position of the quad point (u, v), 0..1 from its top-left corner.
  SDL_FPoint at(float u, float v) const {
    // Rotation is about the pivot, and with y pointing down a positive angle turns clockwise. A 40
    // × 20 quad with its pivot in the centre at (100, 100), turned 90 degrees, has cosine 0 and
    // sine 1: its top-right corner has lx = 20, ly = -10 and lands at (110, 120).
    float lx = u * width - insideX, ly = v * height - insideY;
    return {pivotX + cosine * lx - sine * ly, pivotY + sine * lx + cosine * ly};
  }
  // A mirrored quad keeps its corners in place and reads the texture from the opposite side.
  SDL_FPoint uv(float u, float v) const { return {flipX ? 1 - u : u, flipY ? 1 - v : v}; }
};

SDL_Color sdlColor(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

// Whole output pixels of an unrotated quad; with exact-size textures the blit is unscaled.
SDL_Rect pixelRect(const Placement& p) {
  // Position and size are rounded separately, so the size does not vary with where the quad sits:
  // a width of 39.6 is 40 pixels at every position. The minimum of 1 keeps thin quads visible.
  return {int(std::lround(p.pivotX - p.insideX)), int(std::lround(p.pivotY - p.insideY)),
          std::max(1, int(std::lround(p.width))), std::max(1, int(std::lround(p.height)))};
}

// Where a copy made for the quad lands: its own size (the cache may round the size of a
// sprite that is changing size), placed so that its pivot stays where the quad has it.
SDL_Rect placedRect(const Placement& p, const detail::SpanImage& image) {
  SDL_Rect r = pixelRect(p);
  if (image.width() == r.w && image.height() == r.h) return r;
  return {int(std::lround(p.pivotX - p.insideX * image.width() / p.width)),
          int(std::lround(p.pivotY - p.insideY * image.height() / p.height)), image.width(), image.height()};
}

// Plain rectangle copies can neither turn nor mirror, so this decides whether a quad may use them.
bool upright(const SpriteQuad& q, const Placement& p) { return q.rotationDegrees == 0 && !p.flipX && !p.flipY; }

// The modulation stays on the texture after the draw, and cached textures are shared between
// draws, so it has to be set again before each copy.
void setTint(SDL_Texture* texture, Rgba8 tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

// TOVENDALE_RENDERER=software draws windows with our own blitter whatever the driver offers.
bool wantsSoftware() {
  // An unset variable or another value leaves the choice to createWindow().
  const char* choice = std::getenv("TOVENDALE_RENDERER");
  return choice && std::string_view(choice) == "software";
}

bool anyPathExists(std::initializer_list<const char*> paths) {
  std::error_code ignored;
  for (const char* p : paths)
    if (std::filesystem::exists(p, ignored)) return true;
  return false;
}

bool hasDrmRenderNode() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

// Whether the X server reaches a GPU: a server with neither DRI extension (a virtual display)
// gives GL only through a software rasteriser. Asked on a connection of our own through the
// Xlib that SDL's video start already loaded (its headers would bring their macros in).
bool xServerHasDri() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return true;
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return true;
  using Open = void* (*)(const char*);
  using Close = int (*)(void*);
  using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
  auto open = reinterpret_cast<Open>(dlsym(xlib, "XOpenDisplay"));
  auto close = reinterpret_cast<Close>(dlsym(xlib, "XCloseDisplay"));
  auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
  void* display = open && close && query ? open(nullptr) : nullptr;
  bool dri = true;
  if (display) {
    int opcode = 0, event = 0, error = 0;
    dri = query(display, "DRI3", &opcode, &event, &error) || query(display, "DRI2", &opcode, &event, &error);
    close(display);
  }
  dlclose(xlib);
  return dri;
}

// Decided before any renderer is made, so a machine without a GPU never loads GL (its
// libraries, threads and heap cost more than our own blitter drawing the whole frame).
bool softwareOnlyDisplay() {
  const char* choice = std::getenv("TOVENDALE_RENDERER");
  if (choice && std::string_view(choice) == "accelerated") return false;
  if (wantsSoftware()) return true;
  if (anyPathExists({"/dev/nvidia0", "/dev/nvidiactl"})) return false;
  return !hasDrmRenderNode() || !xServerHasDri();
}

// Whether an accelerated renderer is a GL that runs on the processor (llvmpipe, softpipe,
// swrast): on such a machine an SDL software path is several times cheaper.
bool rasterizesInSoftware(SDL_Renderer* renderer) {
  // The name is searched for "opengl" as a substring, which also matches SDL's "opengles2"
  // renderer. Other back ends count as accelerated.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // The function is looked up through SDL at run time, which avoids linking against GL. It needs
  // the current GL context that the renderer has just created; with no function or no name the
  // renderer is kept.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string_view gl(reinterpret_cast<const char*>(name));
  return gl.find("llvmpipe") != gl.npos || gl.find("softpipe") != gl.npos || gl.find("Software") != gl.npos ||
         gl.find("swrast") != gl.npos;
}

}  // namespace

struct Renderer::State {
  SDL_Window* window = nullptr;
  // Set in both software modes and null for an accelerated renderer, which is what software()
  // tests. Owned here when headless; with windowSurface it belongs to the window.
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Set only after the video subsystem has started, so the destructor stops only what this state
  // started.
  bool ownsVideo = false;
  bool windowSurface = false;  // drawing with our own blitter onto the window's surface
  Rasterizer rasterizer;
  std::unique_ptr<TextureCache> textures;
  Letterbox box;
  PixelSize output;
  // Output-pixel rectangles, innermost last. The first is the canvas; each later one is already
  // cut to the one below it, so the last alone gives the visible area.
  std::vector<SDL_Rect> clips;
  // Holds pointers to the callers' sprites, not copies, so a sprite must outlive the use of this
  // list. beginFrame() empties it.
  std::vector<DrawnSprite> drawn;
  // Scratch space for one batch, empty between draws because flush() clears it.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int drawCalls = 0;
  uint64_t frames = 0;

  explicit State(FontFiles fonts) : rasterizer(std::move(fonts)) {}

  ~State() {
    // Textures go before the renderer they belong to, the renderer before the surface it draws on,
    // and the window after both. A window's own surface is released by SDL with the window, so
    // freeing it here would free it twice.
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target && !windowSurface) SDL_FreeSurface(target);
    if (window) SDL_DestroyWindow(window);
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool software() const { return target != nullptr; }

  // Draws onto the window's own surface with a software renderer of ours; called again when
  // the window's size gave it a new surface. False when the window has no surface.
  bool useWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return false;
    // Makes the call in every beginFrame() cheap: while the window keeps its surface, the renderer
    // and cached textures stay.
    if (windowSurface && surface == target) return true;
    const bool remake = textures != nullptr;  // the textures belong to the old renderer
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    windowSurface = true;
    target = surface;
    renderer = SDL_CreateSoftwareRenderer(surface);
    // On the first call there is no cache yet, and the Renderer constructor makes it. Later calls
    // must build a new one here, for the new renderer.
    if (renderer && remake) {
      textures = std::make_unique<TextureCache>(renderer, rasterizer);
      textures->setExactSizes(true);
    }
    return renderer != nullptr;
  }

  // Blends a sprite's visible pixels straight onto the software target, in queue order.
  void blit(const detail::SpanImage& image, const SDL_Rect* part, SDL_Rect dst, Rgba8 tint) {
    SDL_RenderFlush(renderer);
    ++drawCalls;
    if (detail::spanTarget(*target)) return image.blit(*target, clips.back(), dst.x, dst.y, part, tint);
    // Another pixel layout (a 16-bit display): SDL converts as it blits.
    SurfacePtr surface(image.toSurface());
    if (!surface) return;
    SDL_SetSurfaceColorMod(surface.get(), tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(surface.get(), tint.a);
    SDL_SetClipRect(target, &clips.back());
    SDL_BlitSurface(surface.get(), part, target, &dst);
  }

  // Software targets: a turned or mirrored sprite blitted from a cached turned copy. Shapes
  // that repeat as they turn (circles, stars) need copies for one period only, placed so
  // that their centre of repeat lands where the exact turn puts it.
  void drawTurned(const SpriteDesc& sprite, const SpriteQuad& q, const Placement& p) {
    float degrees = q.rotationDegrees;
    bool flipX = p.flipX;
    if (p.flipY) flipX = !flipX, degrees += 180;  // a vertical mirror is a horizontal one turned half a turn
    TurnSymmetry symmetry = Rasterizer::turnSymmetry(sprite, p.width, p.height);
    SDL_FPoint centre = p.at(0.5f, 0.5f);
    int step = 0;
    if (symmetry.periodDegrees > 0) {
      float period = symmetry.periodDegrees;
      int steps = std::max(1, int(std::lround(period / kTurnStepDegrees)));
      float within = std::fmod(degrees, period);
      if (within < 0) within += period;
      step = int(std::lround(within / period * steps)) % steps * kTurnStepDegrees;
      if (symmetry.centreBelowPixels != 0) {
        // The repeat's centre, below the box's centre in the flipped sprite's own frame.
        float below = symmetry.centreBelowPixels;
        auto turnedBy = [&](float turn) {
          float r = turn * float(M_PI) / 180.f;
          return SDL_FPoint{-std::sin(r) * below, std::cos(r) * below};
        };
        SDL_FPoint exact = turnedBy(degrees), cached = turnedBy(float(step));
        centre.x += exact.x - cached.x;
        centre.y += exact.y - cached.y;
      }
    } else {
      flipX = false;
    }
    const detail::SpanImage* image = step == 0 && !flipX
                                         ? textures->spriteImage(sprite, p.width, p.height)
                                         : textures->turnedImage(sprite, p.width, p.height, step, flipX);
    if (!image) return;
    SDL_Rect dst{int(std::lround(centre.x - image->width() / 2.f)), int(std::lround(centre.y - image->height() / 2.f)),
                 image->width(), image->height()};
    blit(*image, nullptr, dst, q.tint);
  }

  // Also true before the first beginFrame(), when the stack is empty; this check must come before
  // clips.back() is used for drawing.
  bool clippedOut() const { return clips.empty() || clips.back().w <= 0 || clips.back().h <= 0; }

  // Fills p from a canvas quad and returns false when nothing would show. Pass a freshly made
  // Placement: cosine and sine are written only for rotated quads.
  bool place(const SpriteQuad& q, Placement& p) const {
    if (q.tint.a == 0 || q.width == 0 || q.height == 0 || clippedOut()) return false;
    p.flipX = q.width < 0;
    p.flipY = q.height < 0;
    p.width = std::fabs(q.width) * box.scale;
    p.height = std::fabs(q.height) * box.scale;
    // The pivot is mirrored with the image, so it stays on the same spot of the picture. With
    // width -100, pivotX 0.25 and scale 0.5, the quad is 50 pixels wide and its pivot lies 0.75 ×
    // 50 = 37.5 pixels from the left edge, instead of 12.5 unmirrored.
    p.insideX = (p.flipX ? 1 - q.pivotX : q.pivotX) * p.width;
    p.insideY = (p.flipY ? 1 - q.pivotY : q.pivotY) * p.height;
    p.pivotX = box.toOutputX(q.x);
    p.pivotY = box.toOutputY(q.y);
    if (q.rotationDegrees != 0) {
      float radians = q.rotationDegrees * float(M_PI) / 180.f;
      p.cosine = std::cos(radians);
      p.sine = std::sin(radians);
    }
    // Anything under half a pixel on either axis is dropped.
    return p.width >= 0.5f && p.height >= 0.5f;
  }

  void setClip() {
    // An empty clip is not passed to SDL. The draw methods test clippedOut() themselves, and
    // popClip() later sets the outer rectangle again.
    if (!clippedOut()) SDL_RenderSetClipRect(renderer, &clips.back());
  }

  // Adds a textured triangle fan (first point is the hub) to the batch.
  void addFan(const Placement& p, const std::vector<SDL_FPoint>& points, Rgba8 tint) {
    // Indices count from the start of the whole batch, so each fan is offset by the vertices
    // already queued.
    int base = int(vertices.size());
    for (const SDL_FPoint& q : points) vertices.push_back({p.at(q.x, q.y), sdlColor(tint), p.uv(q.x, q.y)});
    // Four points give the triangles 0-1-2 and 0-2-3; fewer than three points give none.
    for (int i = 1; i + 1 < int(points.size()); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
  }

  // Horizontal and vertical fills of an upright quad are a plain copy of part of the texture.
  void copyPart(const SpriteDesc& sprite, const SpriteQuad& quad, const Placement& p, FillMethod method, float amount) {
    const detail::SpanImage* image = software() ? textures->spriteImage(sprite, p.width, p.height) : nullptr;
    SDL_Texture* texture = image ? nullptr : textures->sprite(sprite, p.width, p.height);
    if (!texture && !image) return;
    int tw = 0, th = 0;
    if (image) tw = image->width(), th = image->height();
    else SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    bool across = method == FillMethod::Horizontal;
    SDL_Rect src{0, 0, tw, th};
    if (across) src.w = int(std::lround(tw * amount));
    else src.h = int(std::lround(th * amount)), src.y = th - src.h;
    if (src.w <= 0 || src.h <= 0) return;
    if (textures->exactSizes()) {
      SDL_Rect dst = pixelRect(p);
      if (across) dst.w = src.w;
      else dst.y += dst.h - src.h, dst.h = src.h;
      if (image) return blit(*image, &src, dst, quad.tint);
      setTint(texture, quad.tint);
      SDL_RenderCopy(renderer, texture, &src, &dst);
    } else {
      SDL_FRect dst{p.pivotX - p.insideX, p.pivotY - p.insideY, p.width, p.height};
      if (across) dst.w = p.width * src.w / tw;
      else dst.h = p.height * src.h / th, dst.y += p.height - dst.h;
      setTint(texture, quad.tint);
      SDL_RenderCopyF(renderer, texture, &src, &dst);
    }
    ++drawCalls;
  }

  // Everything queued is drawn with this one texture, so a batch must not mix sprites. Clearing
  // afterwards keeps the vectors' memory for the next batch.
  void flush(SDL_Texture* texture) {
    if (!vertices.empty()) {
      SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
      ++drawCalls;
    }
    vertices.clear();
    indices.clear();
  }
};

// Expects a state whose SDL renderer already exists, since both the texture cache and the output
// size depend on it.
Renderer::Renderer(std::unique_ptr<State> state) : state_(std::move(state)) {
  state_->textures = std::make_unique<TextureCache>(state_->renderer, state_->rasterizer);
  state_->output = outputSize();
  state_->box = Letterbox::fit(state_->output.width, state_->output.height);
  state_->textures->setExactSizes(state_->target != nullptr);
}

// Defined here because State is complete only in this file, and unique_ptr needs the complete type
// to delete it.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::createWindow(const std::string& title, int width, int height, bool vsync,
                                                 FontFiles fonts) {
  auto state = std::make_unique<State>(std::move(fonts));
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError("render", std::string("cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  state->ownsVideo = true;
  state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!state->window) {
    logError("render", std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  const bool softwareOnly = softwareOnlyDisplay();
  // The window's surface is then the X server's own memory: without this, SDL would open a
  // GL context just to ask whether it should draw the surface through GL.
  if (softwareOnly) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!softwareOnly) state->renderer = SDL_CreateRenderer(state->window, -1, flags);
  if (state->renderer && rasterizesInSoftware(state->renderer)) {
    // A GL that rasterises on the processor (a virtual display, no driver) costs cores for
    // what our own blitter does in a fraction of one.
    SDL_DestroyRenderer(state->renderer);
    state->renderer = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!state->renderer) state->useWindowSurface();
  if (!state->renderer) {
    logError("render", std::string("cannot make a renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height, FontFiles fonts) {
  assert(width > 0 && height > 0);
  auto state = std::make_unique<State>(std::move(fonts));
  state->target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (state->target) state->renderer = SDL_CreateSoftwareRenderer(state->target);
  if (!state->renderer) {
    logError("render", std::string("cannot make an offscreen renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

void Renderer::beginFrame(Rgba8 canvasColor) {
  State& s = *state_;
  // Must come first: a resized window can bring a new renderer and texture cache, which everything
  // below uses.
  if (s.windowSurface) s.useWindowSurface();
  s.output = outputSize();
  // An output size of zero is treated as one pixel, so the canvas is not fitted to nothing.
  s.box = Letterbox::fit(std::max(s.output.width, 1), std::max(s.output.height, 1));
  s.drawn.clear();
  s.drawCalls = 0;
  s.textures->nextFrame();
  // The clip of the previous frame would otherwise cut off the canvas fill.
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_Rect canvas{s.box.x, s.box.y, s.box.width, s.box.height};
  // When the canvas covers the whole output, its own fill overwrites every pixel and the black
  // clear is skipped.
  bool bars = canvas.x > 0 || canvas.y > 0 || canvas.w < s.output.width || canvas.h < s.output.height;
  if (bars) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
  }
  // fillRect() leaves blending switched on, so it is turned off here. The alpha of canvasColor is
  // ignored; the canvas is opaque.
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, canvasColor.r, canvasColor.g, canvasColor.b, 255);
  SDL_RenderFillRect(s.renderer, &canvas);
  s.clips.assign(1, canvas);
  s.setClip();
}

void Renderer::endFrame() {
  State& s = *state_;
  assert(s.clips.size() == 1 && "pushClip without popClip");
  // A window surface is shown by copying it to the window, an accelerated renderer by presenting.
  // Headless frames have nothing to show.
  if (s.windowSurface) SDL_UpdateWindowSurface(s.window);
  else if (s.window) SDL_RenderPresent(s.renderer);
  if (++s.frames % kTrimEveryFrames == 0) s.textures->releaseUnused(kKeepUnusedFrames);
}

void Renderer::drawSprite(const SpriteDesc& sprite, const SpriteQuad& quad) {
  State& s = *state_;
  s.drawn.push_back({&sprite, quad});
  Placement p;
  if (!s.place(quad, p)) return;
  if (s.software()) {
    if (!upright(quad, p)) return s.drawTurned(sprite, quad, p);
    if (const detail::SpanImage* image = s.textures->spriteImage(sprite, p.width, p.height))
      return s.blit(*image, nullptr, placedRect(p, *image), quad.tint);
    return;
  }
  SDL_Texture* texture = s.textures->sprite(sprite, p.width, p.height);
  if (!texture) return;
  setTint(texture, quad.tint);
  SDL_FRect dst{p.pivotX - p.insideX, p.pivotY - p.insideY, p.width, p.height};
  if (upright(quad, p) && s.textures->exactSizes()) {
    SDL_Rect whole = pixelRect(p);
    SDL_RenderCopy(s.renderer, texture, nullptr, &whole);
  } else if (upright(quad, p)) {
    SDL_RenderCopyF(s.renderer, texture, nullptr, &dst);
  } else {
    SDL_FPoint centre{p.insideX, p.insideY};
    int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(s.renderer, texture, nullptr, &dst, quad.rotationDegrees, &centre, SDL_RendererFlip(flip));
  }
  ++s.drawCalls;
}

void Renderer::drawFilled(const SpriteDesc& sprite, const SpriteQuad& quad, FillMethod method, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  // Returns before the sprite is recorded, because drawSprite() records it; otherwise it would be
  // listed twice.
  if (amount >= 1) return drawSprite(sprite, quad);
  State& s = *state_;
  s.drawn.push_back({&sprite, quad});
  Placement p;
  // An empty bar draws nothing but is still recorded.
  if (amount <= 0 || !s.place(quad, p)) return;
  if (method != FillMethod::Radial360 && upright(quad, p)) return s.copyPart(sprite, quad, p, method, amount);
  SDL_Texture* texture = s.textures->sprite(sprite, p.width, p.height);
  if (!texture) return;
  // The tint travels in the vertices here, so the texture's own modulation is set back to neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  std::vector<SDL_FPoint> points;
  switch (method) {
    // Points are fractions of the quad from its top-left corner. Mirroring changes only the
    // texture coordinates, so the fill still starts at the left or bottom of the unrotated quad.
    case FillMethod::Horizontal: points = {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}}; break;
    case FillMethod::Vertical: points = {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}}; break;
    case FillMethod::Radial360: {
      // Clockwise from twelve o'clock, through each corner of the quad the sweep passes.
      auto edge = [](float degrees) {
        // Follows a ray from the centre to the border of the unit square by scaling its longer
        // component to 0.5. At 0 degrees that is (1, 0.5); at -45 degrees it is the corner (1, 0).
        // Angles are measured in this square, so on a stretched quad they are stretched too.
        float r = degrees * float(M_PI) / 180.f, dx = std::cos(r), dy = std::sin(r);
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{0.5f + dx * t, 0.5f + dy * t};
      };
      // For amount 0.6 the sweep ends at 126 degrees. It passes the corners at -45 and 45, so the
      // fan is the centre, (0.5, 0), (1, 0), (1, 1) and about (0.14, 1): three triangles.
      float end = -90 + 360 * amount;
      points = {{0.5f, 0.5f}, edge(-90)};
      for (float corner : {-45.f, 45.f, 135.f, 225.f})
        if (corner < end) points.push_back(edge(corner));
      points.push_back(edge(end));
      break;
    }
  }
  s.addFan(p, points, quad.tint);
  s.flush(texture);
}

void Renderer::fillRect(const CanvasRect& rect, Rgba8 color) {
  State& s = *state_;
  if (color.a == 0 || s.clippedOut()) return;
  // Edges are not rounded to whole pixels here, unlike exact-size sprites.
  SDL_FRect r{s.box.toOutputX(rect.x), s.box.toOutputY(rect.y), rect.width * s.box.scale, rect.height * s.box.scale};
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(s.renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(s.renderer, &r);
  ++s.drawCalls;
}

void Renderer::drawText(std::string_view text, const TextStyle& style, const CanvasRect& box) {
  State& s = *state_;
  int pixelSize = int(std::lround(style.size * s.box.scale));
  if (text.empty() || pixelSize < 1 || style.color.a == 0 || s.clippedOut()) return;
  int boxWidth = int(box.width * s.box.scale), boxHeight = int(box.height * s.box.scale);
  int outline = style.outline.a > 0 ? int(std::lround(style.outlineWidth * s.box.scale)) : 0;
  TextRequest request{
      text, pixelSize, style.color, style.outline, outline, style.wrap ? std::max(boxWidth, 1) : 0, style.align};
  const TextTexture* t = s.textures->text(request, style.shrinkToFit ? boxWidth : 0, style.shrinkToFit ? boxHeight : 0);
  if (!t) return;
  float blockWidth = float(t->width - 2 * t->padPixels), blockHeight = float(t->height - 2 * t->padPixels);
  float left = s.box.toOutputX(box.x), top = s.box.toOutputY(box.y);
  float spareX = box.width * s.box.scale - blockWidth, spareY = box.height * s.box.scale - blockHeight;
  float x = left + (style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? spareX / 2 : spareX);
  float y = top + (style.verticalAlign == VerticalAlign::Top      ? 0
                   : style.verticalAlign == VerticalAlign::Middle ? spareY / 2
                                                                  : spareY);
  SDL_Rect dst{int(std::lround(x)) - t->padPixels, int(std::lround(y)) - t->padPixels, t->width, t->height};
  if (t->image) return s.blit(*t->image, nullptr, dst, Rgba8::white());
  SDL_SetTextureAlphaMod(t->texture, 255);
  SDL_RenderCopy(s.renderer, t->texture, nullptr, &dst);
  ++s.drawCalls;
}

UiSize Renderer::measureText(std::string_view text, const TextStyle& style, float wrapWidth) {
  State& s = *state_;
  // Measures at the letter size drawText() would use for the current output, then converts back to
  // uiUnits. Because of that rounding, results can differ slightly between window sizes.
  int pixelSize = std::max(1, int(std::lround(style.size * s.box.scale)));
  PixelSize size = s.rasterizer.measureText(text, pixelSize, int(wrapWidth * s.box.scale));
  return {size.width / s.box.scale, size.height / s.box.scale};
}

void Renderer::drawParticles(const SpriteDesc& sprite, std::span<const Particle> particles) {
  State& s = *state_;
  if (particles.empty() || s.clippedOut()) return;
  float aspect = sprite.width / sprite.height, largest = 0;
  // One texture, sized for the largest particle, serves the whole batch; smaller particles are
  // scaled down from it.
  for (const Particle& p : particles) largest = std::max(largest, p.size);
  float pixels = largest * s.box.scale;
  if (pixels < 0.5f) return;
  SDL_Texture* texture = s.textures->sprite(sprite, pixels * aspect, pixels);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  for (const Particle& particle : particles) {
    SpriteQuad quad{particle.x, particle.y, particle.size * aspect,   particle.size,
                    0.5f,       0.5f,       particle.rotationDegrees, particle.tint};
    Placement p;
    // Particles under half a pixel or fully transparent are left out without ending the batch.
    if (!s.place(quad, p)) continue;
    int base = int(s.vertices.size());
    for (SDL_FPoint corner : {SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}})
      s.vertices.push_back({p.at(corner.x, corner.y), sdlColor(particle.tint), corner});
    s.indices.insert(s.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  s.flush(texture);
}

void Renderer::pushClip(const CanvasRect& rect) {
  State& s = *state_;
  assert(!s.clips.empty() && "pushClip outside beginFrame/endFrame");
  // Edges are rounded outwards so partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to
  // 21, a width of 11.
  int x0 = int(std::floor(s.box.toOutputX(rect.x))), y0 = int(std::floor(s.box.toOutputY(rect.y)));
  int x1 = int(std::ceil(s.box.toOutputX(rect.x + rect.width))),
      y1 = int(std::ceil(s.box.toOutputY(rect.y + rect.height)));
  // Intersecting with the current clip means a nested clip can only shrink the visible area.
  s.clips.push_back(intersect(s.clips.back(), SDL_Rect{x0, y0, x1 - x0, y1 - y0}));
  s.setClip();
}

void Renderer::popClip() {
  State& s = *state_;
  // The canvas entry from beginFrame() has to stay at the bottom, so at least two entries are
  // needed here.
  assert(s.clips.size() > 1 && "popClip without pushClip");
  s.clips.pop_back();
  s.setClip();
}

CapturedImage Renderer::capture() const {
  CapturedImage image;
  // Uses the size stored by the last beginFrame().
  image.width = state_->output.width;
  image.height = state_->output.height;
  // Converting to size_t first keeps the product from overflowing int. A 1920 × 1080 output needs
  // 6,220,800 bytes.
  image.rgb.resize(size_t(image.width) * image.height * 3);
  if (SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), image.width * 3) != 0)
    logError("render", std::string("cannot read the frame's pixels: ") + SDL_GetError());
  return image;
}

PixelSize Renderer::outputSize() const {
  PixelSize size;
  // Asks the renderer rather than the window, because on a high-DPI display the output has more
  // pixels than the window's nominal size.
  SDL_GetRendererOutputSize(state_->renderer, &size.width, &size.height);
  return size;
}

const Letterbox& Renderer::letterbox() const { return state_->box; }
// The reference shows the live list, which the next beginFrame() clears.
const std::vector<DrawnSprite>& Renderer::drawnSprites() const { return state_->drawn; }
int Renderer::drawCalls() const { return state_->drawCalls; }
// Do not keep this reference, or the pointer from sdlRenderer(), across frames: beginFrame()
// replaces both when a software window gets a new surface.
TextureCache& Renderer::textures() { return *state_->textures; }
Rasterizer& Renderer::rasterizer() { return state_->rasterizer; }
SDL_Renderer* Renderer::sdlRenderer() const { return state_->renderer; }
SDL_Window* Renderer::window() const { return state_->window; }

namespace {

// Writes the picture through stdio and checks every step the library does not: a full disk
// shows only at the flush or the close. The reason, or "" when the file is whole on disk.
std::string writePngFile(SDL_Surface* surface, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return std::strerror(errno);
  SDL_RWops* rw = SDL_RWFromFP(file, SDL_FALSE);
  std::string why;
  if (rw == nullptr || IMG_SavePNG_RW(surface, rw, 0) != 0) why = SDL_GetError();
  if (rw) SDL_RWclose(rw);
  if (why.empty() && (std::fflush(file) != 0 || std::ferror(file) != 0)) why = std::strerror(errno);
  if (why.empty() && ::fsync(::fileno(file)) != 0 && errno != EINVAL) why = std::strerror(errno);
  if (std::fclose(file) != 0 && why.empty()) why = std::strerror(errno);
  return why;
}

bool isRegularOrAbsent(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

}  // namespace

bool savePng(const CapturedImage& image, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgb.data()), image.width,
                                                            image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    logError("render", "cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  // A file is written beside its place and renamed into it only when whole, so a failure
  // leaves no half picture; a device (a pipe, /dev/full) is written in place.
  const bool inPlace = !isRegularOrAbsent(path);
  const std::string temp = inPlace ? path : path + ".partial-" + std::to_string(::getpid());
  std::string why = writePngFile(surface, temp);
  SDL_FreeSurface(surface);
  if (why.empty() && !inPlace && std::rename(temp.c_str(), path.c_str()) != 0) why = std::strerror(errno);
  if (why.empty()) return true;
  if (!inPlace) std::remove(temp.c_str());
  logError("render", "cannot write " + path + ": " + why);
  return false;
}

}  // namespace engine

#include "engine/ui/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/detail/UiTraversal.h"

namespace engine {

namespace {

constexpr Color kNoCameraBackground{0.55f, 0.8f, 0.95f, 1};

// One entry of the sorted world list; exactly one of sprite and graphic is set, and the draw loop
// chooses by that.
struct WorldPart {
  int sortingOrder;
  SpriteRenderer* sprite;
  Graphic* graphic;
};

void drawWorldParts(World& world, DrawContext& ctx) {
  // The lists are static to reuse their capacity, so parts must be cleared before each frame's
  // entries are added.
  static std::vector<WorldPart> parts;
  static std::vector<SpriteRenderer*> sprites;
  static std::vector<Graphic*> graphics;
  parts.clear();
  world.collectObjectsOfType(sprites);
  for (SpriteRenderer* s : sprites)
    if (s->enabled()) parts.push_back({s->sortingOrder, s, nullptr});
  world.collectObjectsOfType(graphics);
  // Graphics under a canvas are left to drawUi; taking them here too would draw them twice.
  for (Graphic* g : graphics)
    if (g->enabled() && !g->canvas()) parts.push_back({0, nullptr, g});
  // The sort is stable, so equal orders keep the order they were added in: at order 0, sprites
  // come before graphics without a canvas.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const WorldPart& a, const WorldPart& b) { return a.sortingOrder < b.sortingOrder; });
  for (const WorldPart& p : parts) {
    if (p.sprite) world.dispatch(*p.sprite, "draw", [&] { p.sprite->draw(ctx); });
    else world.dispatch(*p.graphic, "draw", [&] { p.graphic->draw(ctx); });
  }
}

// Moves the renderer's clip stack from the chain `open` to the chain of `clip`.
void switchClips(const detail::UiFrame& ui, DrawContext& ctx, std::vector<int>& open, int clip) {
  static std::vector<int> want;  // kept for its capacity: a steady frame allocates nothing
  detail::clipChain(ui, clip, want);
  size_t keep = 0;
  while (keep < open.size() && keep < want.size() && open[keep] == want[keep]) ++keep;
  for (; open.size() > keep; open.pop_back()) ctx.renderer.popClip();
  for (size_t i = keep; i < want.size(); ++i) {
    const Transform& v = *ui.clips[want[i]].viewport;
    Vec2 size = v.size(), pivot = v.pivot();
    ctx.renderer.pushClip(ctx.box(v, {-pivot.x * size.x, -pivot.y * size.y}, size));
    open.push_back(want[i]);
  }
}

// A thing held by the finger is drawn a little larger and higher than where it lies, with a
// soft shadow left on the page below it.
constexpr float kLiftScale = 1.06f;
constexpr float kLiftRaiseUiUnits = 26;

// A soft round shape, its colour fading from `inner` at the centre to `outer` at the rim.
SpriteDesc radialEllipse(const char* name, float width, float height, Rgba8 inner, Rgba8 outer) {
  SpriteDesc s;
  s.name = name;
  s.kind = SpriteKind::Shape;
  s.width = width;
  s.height = height;
  s.shape.kind = ShapeKind::Ellipse;
  s.shape.fill = inner;
  s.shape.fill2 = outer;
  s.shape.gradient = GradientKind::Radial;
  return s;
}

const SpriteDesc& liftShadow() {
  static const SpriteDesc shadow = radialEllipse("(lift shadow)", 100, 24, {40, 30, 60, 170}, {40, 30, 60, 0});
  return shadow;
}

// A bobbing thing rises and sinks by this much around its lift, once per period.
constexpr float kBobUiUnits = 12;
constexpr double kBobPeriodSeconds = 1.4;

// The lift of `object` about the centre of its rectangle, and where that rectangle lies.
Lift liftOf(const GameObject* object, const DrawContext& ctx, CanvasRect& lying, float bob) {
  if (!object || !object->activeInHierarchy() || !object->transform().hasRect()) return {};
  const Transform& t = object->transform();
  Vec2 size = t.size(), pivot = t.pivot();
  lying = ctx.box(t, {-pivot.x * size.x, -pivot.y * size.y}, size);
  return {&t, {lying.x + lying.width / 2, lying.y + lying.height / 2}, kLiftScale, kLiftRaiseUiUnits + bob};
}

// The dots of a carry path, and how far apart they lie, uiUnits.
constexpr float kPathDotUiUnits = 26;
constexpr float kPathDotSpacingUiUnits = 48;

const SpriteDesc& pathDot() {
  static const SpriteDesc dot = radialEllipse("(carry path dot)", 32, 32, {255, 196, 64, 240}, {250, 140, 40, 110});
  return dot;
}

// Dots from the far end back towards the thing, so the row always ends where it goes.
void drawPath(Vec2 fromWorld, Vec2 toWorld, DrawContext& ctx) {
  Vec2 from = ctx.view.toCanvas(fromWorld), to = ctx.view.toCanvas(toWorld);
  float length = (to - from).length();
  for (float along = 0; along < length - kPathDotSpacingUiUnits / 2; along += kPathDotSpacingUiUnits) {
    Vec2 p = to + (from - to) * (along / length);
    SpriteQuad q;
    q.x = p.x;
    q.y = p.y;
    q.width = q.height = kPathDotUiUnits;
    ctx.renderer.drawSprite(pathDot(), q);
  }
}

void drawShadowUnder(const CanvasRect& lying, DrawContext& ctx) {
  SpriteQuad q;
  q.x = lying.x + lying.width / 2;
  // With y down, this is the bottom edge, so the ellipse is centred on it and half of it shows
  // below the resting rectangle.
  q.y = lying.y + lying.height;
  q.width = lying.width * 0.9f;
  // The height follows the width but doesn't drop below 24: a 200-wide object gets a 180 x 52
  // shadow, while a 50-wide one gets 45 x 24.
  q.height = std::max(24.f, lying.width * 0.26f);
  ctx.renderer.drawSprite(liftShadow(), q);
}

void drawItem(World& world, DrawContext& ctx, const detail::UiFrame& ui, std::vector<int>& open,
              const detail::UiItem& item) {
  switchClips(ui, ctx, open, item.clip);
  world.dispatch(*item.graphic, "draw", [&] { item.graphic->draw(ctx); });
}

// Each thing a finger holds, as drawn this frame.
struct Held {
  Lift lift;
  CanvasRect lying;
  bool shadowDrawn = false;
};

// The held thing whose subtree holds `t`, or nullptr.
Held* heldCovering(std::vector<Held>& held, const Transform& t) {
  for (Held& h : held)
    if (h.lift.covers(t)) return &h;
  return nullptr;
}

// What the fingers hold is drawn after everything else, so that nothing the room holds
// (ropes, a camel, a bed's cover) comes between the child and the things carried; each
// shadow stays at its own place in the room.
template <class BeforeHeld>
void drawUi(World& world, DrawContext& ctx, std::vector<Held>& held, BeforeHeld&& beforeHeld) {
  // Kept from frame to frame for their capacity: drawing a steady frame allocates nothing.
  static detail::UiFrame ui;
  static std::vector<int> open;
  open.clear();
  detail::collectUi(world, ui);
  for (const detail::UiItem& item : ui.items) {
    Held* h = heldCovering(held, item.graphic->transform());
    if (!h) {
      drawItem(world, ctx, ui, open, item);
      continue;
    }
    if (h->shadowDrawn) continue;
    switchClips(ui, ctx, open, item.clip);
    drawShadowUnder(h->lying, ctx);
    h->shadowDrawn = true;
  }
  switchClips(ui, ctx, open, -1);
  beforeHeld();
  for (Held& h : held) {
    ctx.lift = h.lift;
    for (const detail::UiItem& item : ui.items)
      if (heldCovering(held, item.graphic->transform()) == &h) drawItem(world, ctx, ui, open, item);
  }
  switchClips(ui, ctx, open, -1);
  ctx.lift = {};
}

// Registration happens during static initialisation; the comma expression only gives the constant
// a value. The lookup runs later, on each query, and answers false while there is no world or no
// render system.
[[maybe_unused]] const bool kSpriteKind = (assets::registerKind("sprite",
                                                                [](std::string_view name) {
                                                                  if (!World::exists()) return false;
                                                                  auto* rs = World::current().system<RenderSystem>();
                                                                  return rs && rs->sprites().has(name);
                                                                }),
                                           true);

}  // namespace

void RenderSystem::setLifted(GameObject* object) {
  lifted_.clear();
  paths_.clear();
  if (object) addLifted(object);
}

void RenderSystem::addLifted(GameObject* object, bool bobbing) {
  if (!object || isLifted(object)) return;
  lifted_.push_back({object, bobbing});
}

void RenderSystem::addCarryPath(Vec2 fromWorld, Vec2 toWorld) { paths_.push_back({fromWorld, toWorld}); }

GameObject* RenderSystem::lifted() const {
  for (const LiftedThing& thing : lifted_)
    if (GameObject* object = thing.object.get()) return object;
  return nullptr;
}

bool RenderSystem::isLifted(const GameObject* object) const {
  return std::any_of(lifted_.begin(), lifted_.end(), [&](const LiftedThing& t) { return t.object.get() == object; });
}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

SpriteLibrary& RenderSystem::sprites() {
  if (sprites_) return *sprites_;
  // The library is created before the folder test, so a missing folder leaves an empty library and
  // isn't looked for again.
  sprites_ = std::make_unique<SpriteLibrary>();
  // Test content folders may have no sprites at all; names are checked where they are used.
  if (std::filesystem::is_directory(world().contentDir() / "sprites")) sprites_->loadFolder(world().contentDir());
  return *sprites_;
}

void RenderSystem::render() {
  bool wanted = drawEveryFrame_ || frameRequested_ || !captures_.empty();
  frameRequested_ = false;
  if (renderer_ && wanted) drawFrame();
}

void RenderSystem::drawFrame() {
  if (!renderer_) return;
  Camera* camera = Camera::main();
  Color background = camera ? camera->background : kNoCameraBackground;
  renderer_->beginFrame(toRgba8(background));
  DrawContext ctx{*renderer_, sprites(), View::of(camera)};
  drawWorldParts(world(), ctx);
  static std::vector<Held> held;  // kept for its capacity
  held.clear();
  const float bobPhase = static_cast<float>(2 * 3.14159265358979 * world().time().time / kBobPeriodSeconds);
  for (const LiftedThing& thing : lifted_) {
    Held h;
    h.lift = liftOf(thing.object.get(), ctx, h.lying, thing.bobbing ? kBobUiUnits * std::sin(bobPhase) : 0);
    if (h.lift.root) held.push_back(h);
  }
  drawUi(world(), ctx, held, [&] {
    for (const CarryPath& path : paths_) drawPath(path.from, path.to, ctx);
  });
  if (beforePresent_) beforePresent_(*renderer_);
  if (!captures_.empty()) {
    CapturedImage image = renderer_->capture();
    for (auto& done : std::exchange(captures_, {})) done(image);
  }
  renderer_->endFrame();
}

bool RenderSystem::captureNextFrame(std::function<void(CapturedImage)> done) {
  if (!renderer_) return false;
  captures_.push_back(std::move(done));
  return true;
}

TOVENDALE_SYSTEM(RenderSystem);

}  // namespace engine

/*
 * Decides whether a seat is the one a character should take, lines characters up in a panel row,
 * and runs the chewing mouth and object sounds. Seats are compared by world axis-aligned boxes and
 * their distance from the finger. Row placement first cuts the row to what the scroll viewport
 * shows, then fits the character into that span.
 */
#include "characters/CharacterParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "play/SoundManager.h"

namespace charparts {

namespace {

struct Box {
  engine::Vec2 lo, hi;  // worldUnits
};

// The box starts inverted so that the first corner replaces both limits; a rotated collider gets
// the upright box around it.
Box worldBox(const engine::BoxCollider2D& c) {
  Box b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (engine::Vec2 p : c.worldCorners()) {
    b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
    b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
  }
  return b;
}

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool overlaps(const Box& a, const Box& b) {
  return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

// Each axis counts 0 within the box's range, so a point inside is at distance 0. For a box from x
// 2 to 4, a point at x 5 gives dx = max(-3, 0, 1) = 1.
float distanceTo(engine::Vec2 p, const Box& b) {
  float dx = std::max({b.lo.x - p.x, 0.f, p.x - b.hi.x});
  float dy = std::max({b.lo.y - p.y, 0.f, p.y - b.hi.y});
  return std::hypot(dx, dy);
}

constexpr const char* kSeatTags[] = {"Boat", "Chair", "Bed"};
// A rival must be nearer by more than this, so with the finger inside two overlapping seats both
// distances are 0 and neither rules the other out.
constexpr float kSeatTieWorldUnits = 1e-3f;

}  // namespace

// A body carried or let go over the edges of several seats takes the one nearest the
// finger: the seat the child aimed at, not one it grazes with a pixel beyond it.
bool nearestSeat(const engine::GameObject& character, const engine::GameObject& seat, engine::Vec2 finger) {
  Box body = worldBox(collider(character));
  float mine = distanceTo(finger, worldBox(collider(seat)));
  for (const char* tag : kSeatTags) {
    for (const engine::GameObject* other : engine::world().findAllWithTag(tag)) {
      if (other == &seat || !other->activeInHierarchy()) continue;
      auto* area = other->getComponent<engine::BoxCollider2D>();
      if (!area || !area->enabled() || !area->inWorld()) continue;
      Box box = worldBox(*area);
      if (overlaps(body, box) && distanceTo(finger, box) + kSeatTieWorldUnits < mine) return false;
    }
  }
  return true;
}

RowSpan visibleSpan(const engine::Transform& row) {
  float half = row.size().x / 2;
  RowSpan span{-half, half};
  const engine::Transform* parent = row.parent();
  auto* scroll = parent ? parent->gameObject().getComponentInParent<engine::ScrollRect>() : nullptr;
  if (!scroll) return span;
  const engine::Transform& view = scroll->viewportTransform();
  if (!view.hasRect()) return span;
  // The rect's left edge lies left of its origin by the pivot's share: pivot 0.5 and width 400
  // give -200.
  float left = -view.pivot().x * view.size().x;
  float a = row.inverseTransformPoint(view.transformPoint(engine::Vec2{left, 0})).x;
  float b = row.inverseTransformPoint(view.transformPoint(engine::Vec2{left + view.size().x, 0})).x;
  // The smaller of a and b is taken as the low end because a mirrored transform swaps the edges.
  span.lo = std::max(span.lo, std::min(a, b));
  span.hi = std::min(span.hi, std::max(a, b));
  // A row wholly outside the viewport leaves an empty span, and the full row is used instead.
  return span.lo < span.hi ? span : RowSpan{-half, half};
}

void settleInRow(engine::Transform& character, const engine::Transform& row) {
  engine::Vec3 at = character.localPosition();
  RowSpan span = visibleSpan(row);
  float halfSelf = character.size().x * std::abs(character.localScale().x) / 2;
  // In a span from -100 to 100, a character of half width 30 let go at 90 lands at 70. One as wide
  // as the span or wider is centred, which also keeps std::clamp's lower bound from passing its
  // upper.
  float x = span.hi - span.lo > 2 * halfSelf ? std::clamp(at.x, span.lo + halfSelf, span.hi - halfSelf)
                                             : (span.lo + span.hi) / 2;
  character.setLocalPosition({x, 0, at.z});
}

// The parameters are by value because the coroutine keeps its own copies across the waits;
// references could outlive the caller's objects.
engine::Routine<> chew(std::function<void(const engine::Sprite&)> setMouth, engine::Sprite eating,
                       engine::Sprite normal) {
  constexpr int kChewSound = 14;
  if (!eating || !normal) {
    co_await engine::nextFrame();
    co_return;
  }
  setMouth(eating);
  co_await engine::wait(0.2f);
  setMouth(normal);
  playObjectSound(kChewSound);
  co_await engine::wait(0.2f);
  setMouth(eating);
  co_await engine::wait(0.2f);
  setMouth(normal);
  co_await engine::wait(0.2f);
  setMouth(eating);
  co_await engine::wait(0.1f);
  setMouth(normal);
  co_await engine::nextFrame();
}

void playObjectSound(int number) {
  if (!SoundManager::current()) {
    engine::logError("characters", "no SoundManager for object sound " + std::to_string(number));
    return;
  }
  SoundManager::current()->playObjectsSounds(number);
}

void stopSound() {
  if (SoundManager::current()) SoundManager::current()->stopSound();
}

}  // namespace charparts

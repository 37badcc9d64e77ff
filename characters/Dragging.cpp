/*
 * Moves an object with the first touch and puts it back on release. A press on its box runs grab,
 * which records the starting place, offset and drawing order; update then places the object each
 * frame while `check` is set, until letGo restores what grab saved.
 */
#include "characters/Dragging.h"

#include "characters/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace {
constexpr int kBegan = int(engine::TouchPhase::Began);
constexpr int kEnded = int(engine::TouchPhase::Ended);
}  // namespace

void Dragging::update() {
  std::optional<engine::Vec2> touch = Utility::getPositionVector2();
  if (!touch) return;
  if (Utility::touchedPhase2D(0) == kBegan && Utility::isClicked2D(gameObject().getComponent<engine::BoxCollider2D>()))
    grab(*touch);
  // Position is touch plus offset: with the object at (2, 1), the press at (1.5, 1) and moveAway
  // 0.5, the offset is (0.5, 0.5), so the object rises to (2, 1.5) at once.
  if (check) {
    engine::Vec2 at = *touch + offset;
    transform().setPosition({at.x, at.y, transform().position().z});
  }
  // Comes after the move, so in the frame of release the saved position has the last word.
  if (Utility::touchedPhase2D(0) == kEnded && check) letGo();
}

void Dragging::grab(engine::Vec2 touch) {
  engine::Vec3 p = transform().position();
  offset = {p.x - touch.x, p.y + moveAway - touch.y};
  check = true;
  initialPosition = p;
  if (clickOff) clickOff->setActive(false);
  if (changeSorting) {
    // The old order must be read before it is overwritten, or letGo would restore the dragged
    // order.
    initlsort = drawingOrder();
    setDrawingOrder(sortingLayer);
  }
  if (clickOn) clickOn->setActive(true);
  showLook(1);
}

void Dragging::letGo() {
  check = false;
  transform().setPosition(initialPosition);
  showLook(0);
  if (clickOff) clickOff->setActive(true);
  if (changeSorting) setDrawingOrder(initlsort);
  if (clickOn) clickOn->setActive(false);
}

void Dragging::showLook(size_t entry) {
  // With too few sprites the current look simply stays.
  if (spriteToChange.size() <= entry) return;
  if (auto* image = gameObject().getComponent<engine::Image>()) image->sprite = spriteToChange[entry];
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) sprite->sprite = spriteToChange[entry];
}

// A world sprite has a sorting order; a UI picture draws in its place among its siblings.
int Dragging::drawingOrder() const {
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) return sprite->sortingOrder;
  return transform().siblingIndex();
}

void Dragging::setDrawingOrder(int order) {
  // Must choose the same branch as drawingOrder, since a sorting order and a sibling index are
  // different scales.
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
    sprite->sortingOrder = order;
    return;
  }
  transform().setSiblingIndex(order);
}

void Dragging::reflect(engine::TypeInfo<Dragging>& t) {
  using D = Dragging;
  t.field("moveAway", &D::moveAway)
      .field("clickOff", &D::clickOff)
      .field("clickOn", &D::clickOn)
      .field("spriteToChange", &D::spriteToChange)
      .field("changeSorting", &D::changeSorting)
      .field("sortingLayer", &D::sortingLayer);
}

TOVENDALE_COMPONENT_NAMED(Dragging, "Draging");

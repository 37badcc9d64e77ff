/*
 * Holds the run-time listeners under the ids addListener hands out, and click() runs them after
 * the content-bound calls. Ids count up and are not reused after a removal, so an old id cannot
 * remove a newer listener.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflection.h"

#include <algorithm>

namespace engine {

int Button::addListener(std::function<void()> listener) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

bool Button::removeListener(int id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void Button::removeAllListeners() { listeners_.clear(); }

bool Button::canClick() const { return interactable && isActiveAndEnabled(); }

void Button::click() {
  if (!canClick()) return;
  // canClick() is not asked again, so a call that turns the button off does not stop the rest of
  // this click.
  for (const MethodCall& call : onClick) call.invoke();
  // A copy, so listeners may add or remove listeners while the click runs.
  auto listeners = listeners_;
  // A listener removed by an earlier one still runs this time; one added waits for the next click.
  for (const Listener& l : listeners)
    if (l.fn) l.fn();
}

Color Button::tint() const {
  if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
  if (pressed_) return {0.78f, 0.78f, 0.78f, 1};
  return {1, 1, 1, 1};
}

void Button::reflect(TypeInfo<Button>& t) {
  t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

TOVENDALE_COMPONENT(Button);

}  // namespace engine

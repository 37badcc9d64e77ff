/*
 * Keeps the count of collected hearts in the preference store and mirrors it on a label. The
 * stored number is the source: start copies it to the label, while a tap adds one, stores the sum
 * and then writes it out. Both find the label through counterLabel, but start lets a missing one
 * pass where a tap throws.
 */
#include "scenes/garden/HeartTap.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kCoinsKey = "Coins";

// The text on the first child of "HeartBg", or none.
engine::Text* counterLabel() {
  engine::GameObject* counter = engine::find("HeartBg");
  engine::Transform* first = counter ? counter->transform().child(0) : nullptr;
  return first ? first->gameObject().getComponent<engine::Text>() : nullptr;
}

}  // namespace

void HeartTap::start() {
  if (engine::Text* label = counterLabel()) label->text = std::to_string(engine::prefs().getInt(kCoinsKey, 0));
}

void HeartTap::heartClicked() {
  // Taken away first, so a heart is counted once even if the label below is missing.
  if (gameObject().destroyRequested()) return;
  engine::destroy(&gameObject());
  int coins = engine::prefs().getInt(kCoinsKey, 0) + 1;
  // Stored before the label is looked for, as that can throw: with 4 stored, 5 is kept even if
  // nothing can show it.
  engine::prefs().setInt(kCoinsKey, coins);
  engine::logDebug("you need To  UpdateTextBox Value");
  if (!engine::find("HeartBg")) throw engine::MissingReference("no object named 'HeartBg' in the scene");
  engine::Text* label = counterLabel();
  if (!label) throw engine::MissingReference("'HeartBg' has no first child with a Text");
  label->text = std::to_string(coins);
}

void HeartTap::reflect(engine::TypeInfo<HeartTap>& t) { t.method("HeartClicked", &HeartTap::heartClicked); }

TOVENDALE_COMPONENT_NAMED(HeartTap, "HeartClickedScript");

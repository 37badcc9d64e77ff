/*
 * Counts a tapped heart in the preference store and writes the new total on a label. One method
 * does it all, in an order that matters: it requests the heart's removal, stores the count and
 * only then looks for the label, since that search can throw.
 */
#include "scenes/household/HeartClickedScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kCoinsKey = "Coins";

}  // namespace

void HeartClickedScript::HeartClicked() {
  // Taken away first, so a heart is counted once even if the label below is missing.
  if (gameObject().destroyRequested()) return;
  engine::destroy(&gameObject());
  // A missing key reads as 0, so the first heart stores 1.
  int coins = engine::prefs().getInt(kCoinsKey, 0) + 1;
  engine::prefs().setInt(kCoinsKey, coins);
  engine::log("you need To  UpdateTextBox Value");
  engine::GameObject* counter = engine::find("HeartBg");
  if (!counter) throw engine::MissingReference("no object named 'HeartBg' in the scene");
  engine::Transform* label = counter->transform().child(0);
  // A missing child and a child without a Text both give null here and end in the same throw.
  engine::Text* text = label ? label->gameObject().getComponent<engine::Text>() : nullptr;
  if (!text) throw engine::MissingReference("'HeartBg' has no first child with a Text");
  text->text = std::to_string(coins);
}

void HeartClickedScript::reflect(engine::TypeInfo<HeartClickedScript>& t) {
  t.method("HeartClicked", &HeartClickedScript::HeartClicked);
}

TOVENDALE_COMPONENT(HeartClickedScript);

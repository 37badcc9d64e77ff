/*
 * Turns the words on an object into the name of a recorded clip and plays it when its turn comes.
 * Being enabled only marks the phrase as pending; update() then tries each frame, holding back
 * while another speaker or the `after` sound plays, and drops the phrase once it has waited too
 * long. The speakers share no queue: each looks at the others in the world through spoke_ and
 * isSpeaking().
 */
#include "shell/SpeakOnShow.h"

#include <cctype>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

bool clipExists(const std::string& name) { return !name.empty() && engine::assets::exists("clip", name); }

}  // namespace

std::string SpeakOnShow::clipNameFor(std::string_view words) {
  std::string name = "say";
  // True from the start, so the first word gets its '_' too. "Hi, Tom!" becomes "say_hi_tom": the
  // comma and the space make one gap, and the last '!' adds nothing. A letter outside ASCII counts
  // as a gap and splits its word.
  bool gap = true;
  for (char c : words) {
    auto u = static_cast<unsigned char>(c);
    if (u < 128 && std::isalnum(u)) {
      if (gap) name += '_';
      name += static_cast<char>(std::tolower(u));
      gap = false;
    } else {
      gap = true;
    }
  }
  return name == "say" ? std::string() : name;
}

std::string SpeakOnShow::phrase() const {
  if (clip) return clip.name;
  if (const auto* text = gameObject().getComponent<engine::Text>()) {
    std::string own = clipNameFor(text->text);
    if (clipExists(own)) return own;
  }
  return fallback.name;
}

bool SpeakOnShow::isSpeaking() const {
  const auto* source = gameObject().getComponent<engine::AudioSource>();
  return source && source->isPlaying();
}

void SpeakOnShow::onEnable() {
  pending_ = true;
  waited_ = 0;
}

void SpeakOnShow::onDisable() { pending_ = false; }

void SpeakOnShow::update() {
  if (!pending_) return;
  bool othersTalk = anotherSpeaks() || (after && after->isPlaying());
  if (othersTalk) {
    // Only frames in which others talk count towards patience, and a phrase given up stays unsaid
    // until the object is enabled again.
    waited_ += engine::time().deltaTime;
    if (waited_ > patience) pending_ = false;
    return;
  }
  // Cleared before speaking, so a missing AudioSource is logged once per showing and not every
  // frame.
  pending_ = false;
  speak();
}

void SpeakOnShow::speak() {
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) {
    engine::logError("shell", "SpeakOnShow on '" + gameObject().path() + "' has no AudioSource to speak through");
    return;
  }
  std::string name = phrase();
  if (name.empty()) return;
  source->clip = engine::AudioClip{name};
  source->play();
  // From now on the other speakers wait while this source plays.
  spoke_ = true;
}

bool SpeakOnShow::anotherSpeaks() const {
  for (const SpeakOnShow* other : engine::world().findObjectsOfType<SpeakOnShow>(true))
    if (other != this && other->spoke_ && other->isSpeaking()) return true;
  return false;
}

std::string SpeakOnShow::validate() const {
  if (!gameObject().getComponent<engine::AudioSource>()) return "needs an AudioSource on its object to speak through";
  if (clip || fallback) return {};
  const auto* text = gameObject().getComponent<engine::Text>();
  if (!text) return "has no clip and no Text whose words to say";
  // With neither clip nor fallback set, the words must lead to a clip that exists, or the object
  // would stay silent.
  std::string own = clipNameFor(text->text);
  if (own.empty()) return "the Text has no words to say and there is no fallback";
  if (!clipExists(own)) return "no clip named '" + own + "' says \"" + text->text + "\"";
  return {};
}

void SpeakOnShow::reflect(engine::TypeInfo<SpeakOnShow>& t) {
  t.field("clip", &SpeakOnShow::clip)
      .field("fallback", &SpeakOnShow::fallback)
      .field("after", &SpeakOnShow::after)
      .field("patience", &SpeakOnShow::patience);
}

TOVENDALE_COMPONENT(SpeakOnShow);

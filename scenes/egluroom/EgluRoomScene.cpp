/*
 * Runs the tap reactions of the igloo room. The dog and the fox share one frame player: their
 * handlers pass toggle or runOrStop a Flipbook of references into the scene's fields, and
 * frameRoutine works on those fields and books its own next pass. The pictures use a separate
 * one-shot routine that hands the button back when it ends. The radio and the penguin have no flag
 * of their own; a tap reads whether the animation plays or the walker is enabled, and flips it.
 */
#include "scenes/egluroom/EgluRoomScene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "play/SoundManager.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/MoveLeftRight.h"

namespace {

constexpr float kTurnEverySeconds = 3;
constexpr float kDogFrameSeconds = 0.04f;
constexpr float kFoxFrameSeconds = 0.1f;
constexpr float kPictureFrameSeconds = 0.04f;
constexpr float kTapProgress = 50;

engine::Button& buttonOf(const engine::Image& image) {
  auto* button = image.gameObject().getComponent<engine::Button>();
  if (!button) throw engine::MissingReference("'" + image.gameObject().path() + "' has no Button");
  return *button;
}

}  // namespace

void EgluRoomScene::start() {
  // The room follows one finger at a time.
  engine::input().setMultiTouchEnabled(false);
  // Frames are played downwards, so a list of 10 starts at 9. This replaces any count loaded into
  // the field.
  dogSpriteCount = int(dogAnim.size()) - 1;
  foxSpriteCount = int(foxAnim.size()) - 1;
  changePenguinScale();
}

void EgluRoomScene::changePenguinScale() {
  // Only an x of exactly 1 becomes -1; any other value becomes 1, so repeated calls alternate.
  engine::Transform& front = peguinFrontScalling->transform();
  front.setLocalScale(front.localScale().x == 1 ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
  // One turning chain at a time, however the penguin was switched on.
  cancelInvoke(&EgluRoomScene::changePenguinScale);
  invoke(&EgluRoomScene::changePenguinScale, kTurnEverySeconds);
}

EgluRoomScene::Flipbook EgluRoomScene::dogBook() {
  return {dog, dogAnim, dogSpriteCount, dogStatus, dogRoutine_, kDogFrameSeconds, &EgluRoomScene::dogClicked2};
}

EgluRoomScene::Flipbook EgluRoomScene::foxBook() {
  return {fox, foxAnim, foxSpriteCount, foxStatus, foxRoutine_, kFoxFrameSeconds, &EgluRoomScene::foxClicked2};
}

void EgluRoomScene::dogClicked() { toggle(dogBook()); }
// Leaves the status alone, unlike dogClicked; frameRoutine invokes it to begin the next pass.
void EgluRoomScene::dogClicked2() { runOrStop(dogBook()); }
void EgluRoomScene::foxClicked() { toggle(foxBook()); }
void EgluRoomScene::foxClicked2() { runOrStop(foxBook()); }

void EgluRoomScene::toggle(Flipbook book) {
  book.status = !book.status;
  runOrStop(book);
}

void EgluRoomScene::runOrStop(Flipbook book) {
  // Stopping the old routine first keeps two passes from sharing one frame counter. Switching off
  // must also cancel the booked restart, because between passes no routine is running and only
  // that call is pending.
  stopRoutine(book.routine);
  book.routine = 0;
  if (!book.status) {
    cancelInvoke(book.restart);
    return;
  }
  if (book.frames.empty()) throw engine::MissingReference("'" + book.image->gameObject().path() + "' has no frames");
  book.routine = startRoutine(frameRoutine(book), "frames");
}

// Counts down from the frame after the one shown, so a stopped animal resumes where it was.
engine::Routine<> EgluRoomScene::frameRoutine(Flipbook book) {
  // With 10 dog frames, next runs from 9 to 0 at 0.04 s each and ends at -1, which is put back to
  // 9 below. The restart comes 0.04 s later and waits another 0.04 s before frame 9, so frame 0
  // stays up for about 0.08 s.
  while (book.next >= 0 && book.status) {
    co_await engine::wait(book.frameSeconds);
    book.image->sprite = book.frames.at(book.next);
    --book.next;
  }
  buttonOf(*book.image).interactable = true;
  if (book.next <= 0) book.next = int(book.frames.size()) - 1;
  // Cleared so that dogRoutine() or foxRoutine() gives 0 in the gap between two passes.
  book.routine = 0;
  invoke(book.restart, book.frameSeconds);
}

void EgluRoomScene::playAnimation(int index) {
  // An index outside the list throws here, before the button is locked or progress is added.
  SpriteAnimation& picture = animations.at(index);
  buttonOf(*picture.myimage).interactable = false;
  if (picture.id == "GrennChar") {
    AchievementUpdater::addProgress(achievement::kCartoon, kTapProgress);
    SoundManager::current()->playCartoon();
  }
  startRoutine(pictureRoutine(picture.myimage, picture.mySprites), "picture");
}

engine::Routine<> EgluRoomScene::pictureRoutine(engine::Ref<engine::Image> picture, Sprites frames) {
  // The image and the frames were taken by value, because the routine lives on after playAnimation
  // returns. 25 frames take 1 s.
  for (const engine::Sprite& frame : frames) {
    co_await engine::wait(kPictureFrameSeconds);
    picture->sprite = frame;
  }
  buttonOf(*picture).interactable = true;
}

void EgluRoomScene::sandObjectClicked() { sand->play("Sand"); }

void EgluRoomScene::bearClicked() {
  AchievementUpdater::addProgress(achievement::kBear, kTapProgress);
  bear->play();
}

void EgluRoomScene::titleClicked() { title->play(); }

void EgluRoomScene::radioClicked() {
  AchievementUpdater::addProgress(achievement::kRadio, kTapProgress);
  // The animation itself tells whether the radio is on. Song and room music share one audio
  // source, so switching off has to put bgClip back.
  if (radio->isPlaying()) {
    radio->stop();
    for (engine::Transform* note : radio->transform().children()) note->setLocalScale({0, 0, 0});
    audioSource->clip = bgClip;
    audioSource->play();
    return;
  }
  // Checked before the source is touched, so the room's music stays in place when there are no
  // songs.
  if (radioClips.empty()) throw engine::MissingReference("the radio has no songs");
  audioSource->clip = radioClips.at(engine::random().range(0, int(radioClips.size())));
  audioSource->play();
  radio->play();
}

void EgluRoomScene::penguinClicked() {
  engine::logDebug("Click");
  MoveLeftRight& walker = *peguin;
  // Looked up before the branch, so a penguin without a sound throws while its walk and turning
  // are still unchanged.
  auto* waddle = walker.gameObject().getComponent<engine::AudioSource>();
  if (!waddle) throw engine::MissingReference("the penguin '" + walker.gameObject().path() + "' has no AudioSource");
  if (walker.enabled()) {
    engine::logDebug("Has Stop");
    walker.setEnabled(false);
    waddle->stop();
    // Without this the pending turn would still mirror the standing penguin and book the next
    // turn.
    cancelInvoke(&EgluRoomScene::changePenguinScale);
    return;
  }
  engine::logDebug("Has PLay");
  walker.setEnabled(true);
  waddle->play();
  changePenguinScale();
}

void EgluRoomScene::reflect(engine::TypeInfo<EgluRoomScene>& t) {
  using E = EgluRoomScene;
  // The strings are the registered names, and some differ from the members, such as
  // "ChangePeguinScale" and "PeguinClicked". Renaming a member must leave them as they are.
  t.field("_animations", &E::animations)
      .field("dog", &E::dog)
      .field("fox", &E::fox)
      .field("dogAnim", &E::dogAnim)
      .field("foxAnim", &E::foxAnim)
      .field("dogStatus", &E::dogStatus)
      .field("foxStatus", &E::foxStatus)
      .field("sand", &E::sand)
      .field("bear", &E::bear)
      .field("radio", &E::radio)
      .field("title", &E::title)
      .field("peguin", &E::peguin)
      .field("peguinFrontScalling", &E::peguinFrontScalling)
      .field("audioSource", &E::audioSource)
      .field("bgClip", &E::bgClip)
      .field("radioClips", &E::radioClips)
      .field("dogSpriteCount", &E::dogSpriteCount)
      .field("foxSpriteCount", &E::foxSpriteCount)
      .method("ChangePeguinScale", &E::changePenguinScale)
      .method("DogClicked", &E::dogClicked)
      .method("DogClicked2", &E::dogClicked2)
      .method("FoxClicked", &E::foxClicked)
      .method("FoxClicked2", &E::foxClicked2)
      .method("PlayAnimation", &E::playAnimation)
      .method("SandObjectClicked", &E::sandObjectClicked)
      .method("BearClicked", &E::bearClicked)
      .method("TitleClicked", &E::titleClicked)
      .method("RadioClicked", &E::radioClicked)
      .method("PeguinClicked", &E::penguinClicked);
}

TOVENDALE_COMPONENT(EgluRoomScene);

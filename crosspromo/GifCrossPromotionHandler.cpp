/*
 * Runs the video promotion in two roles, chosen by splashLoadCrossPromotion. A loader goes from
 * the cached descriptor through the connectivity probe and perhaps a descriptor download to
 * loadImages, which fills the shared lists; a display copy runs updateUI, which polls those lists
 * and plays random entries. isLooding ties the two together: it is raised when a load starts, and
 * the paths that end without a descriptor have to lower it, since updateUI keeps waiting while it
 * is up. The work runs in routines, so shared lists and the descriptor can change at each
 * co_await.
 */
#include "crosspromo/GifCrossPromotionHandler.h"

#include "crosspromo/PromoServices.h"
#include "crosspromo/RoutineWithData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/core/WorldSlot.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace {

constexpr int kFastEchoMilliseconds = 69;
constexpr float kLoadPollSeconds = 0.2f;
constexpr float kPreparedPollSeconds = 0.05f;
constexpr float kVideoSeconds = 30;

}  // namespace

TOVENDALE_WORLD_SLOT(GifCrossPromotionHandler::Lists);

// Fetched anew at each use; no reference to the lists is held across a co_await.
GifCrossPromotionHandler::Lists& GifCrossPromotionHandler::shared() { return engine::worldSlot<Lists>(); }

void GifCrossPromotionHandler::start() {
  persistancePath = engine::dataFolder().string();
  // The loader returns before the UI is touched, so it needs no text, button or player references.
  if (splashLoadCrossPromotion) {
    makingThreadToLoadImages();
    return;
  }
  accountNameText->text = PromoServices::current().hub().accountName;
  startRoutine(updateUI(false));
}

void GifCrossPromotionHandler::makingThreadToLoadImages() {
  // Raised before the routine starts, so a display copy that looks in between waits instead of
  // giving up.
  shared().isLooding = true;
  engine::logDebug("Thread Started");
  startRoutine(loadThenCheckForUpdates());
}

engine::Routine<> GifCrossPromotionHandler::loadThenCheckForUpdates() {
  // Awaited first, because checkForUpdates decides by whether currentDesc_ is set.
  co_await loadConfig();
  checkForUpdates();
}

engine::Routine<> GifCrossPromotionHandler::loadConfig() {
  engine::logDebug("At LoadConfig");
  if (!hasCachedDescriptor()) {
    engine::logDebug("At LoadConfig else");
    co_return;
  }
  engine::logDebug("At LoadConfig if");
  co_await PromoComponent::loadConfig();
}

void GifCrossPromotionHandler::checkForUpdates() {
  engine::logDebug("Going To check internet");
  PromoServices& services = PromoServices::current();
  std::string address = services.hub().gifAdsDropboxLink;
  // Only a service that may be asked is measured, and only at its own host.
  if (services.isReachable() && services.mayContact(address)) {
    // The answer may come later, so the reference is tested before it is used.
    engine::Ref<GifCrossPromotionHandler> self(this);
    services.checkInternet(address, [self](bool connected, int echo) {
      if (self) self->afterCheckInternet(connected, echo);
    });
    return;
  }
  engine::logDebug("No Internet Going to load images");
  // With no descriptor there is nothing to load; lowering the flag lets a waiting updateUI leave
  // its polling loop.
  if (currentDesc_) startRoutine(loadImages(false));
  else shared().isLooding = false;
}

void GifCrossPromotionHandler::afterCheckInternet(bool, int pingMilliseconds) {
  // The limit is inclusive: an echo of 69 ms fetches the descriptor, 70 ms falls back on the
  // cached one.
  if (pingMilliseconds <= kFastEchoMilliseconds) {
    engine::logDebug("At CheckForUpdates");
    startRoutine(downloadJsonDescriptor(PromoServices::current().hub().gifAdsDropboxLink));
    return;
  }
  if (currentDesc_) startRoutine(loadImages(false));
  else shared().isLooding = false;
}

// An earlier descriptor still serves when the new one can't be read; without one the load ends
// here.
engine::Routine<> GifCrossPromotionHandler::descriptorUnreadable() {
  if (!currentDesc_) {
    shared().isLooding = false;
    co_return;
  }
  co_await loadImages(false);
}

// Passing false keeps the videos already on disk and downloads just those that are absent.
engine::Routine<> GifCrossPromotionHandler::versionNotNew() { co_await loadImages(false); }

engine::Routine<> GifCrossPromotionHandler::loadImages(bool forceReplace) {
  shared().isLooding = false;
  // Emptied first, so entries of an earlier load don't mix with this one's.
  shared().imagesList.clear();
  shared().videoLinks.reset();
  if (!currentDesc_) {
    engine::logError("crosspromo", family().text.noDescriptor);
    co_return;
  }
  engine::logDebug("At LoadImages");
  if (!splashLoadCrossPromotion) co_return;
  engine::logDebug("At LoadImages if");
  // The descriptor may be replaced or dropped while a download is awaited, so it is tested again
  // on each pass and once more after the wait.
  for (int i = 0; currentDesc_ && i < int(currentDesc_->items.size()); ++i) {
    engine::logDebug("At LoadImages For");
    bool ready = !forceReplace && mediaExists(i);
    if (ready) {
      engine::logDebug("At LoadImages found");
    } else {
      RoutineWithData<bool> download(downloadImage(i));
      co_await download.routine;
      // A download that ends without a result counts as failed, and its app is skipped.
      ready = download.result.value_or(false);
    }
    if (!ready || !currentDesc_ || i >= int(currentDesc_->items.size())) continue;
    // Bound only after the await; a reference taken earlier could point into a replaced
    // descriptor.
    const AppItem& item = currentDesc_->items[i];
    shared().imagesList.emplace_back(item.id.value_or(""), item.appTitle.value_or(""));
    if (!shared().videoLinks) shared().videoLinks.emplace();
    // Both lists grow together, so an index means the same app in each. If the second of three
    // videos fails, items 0 and 2 end up at positions 0 and 1.
    shared().videoLinks->push_back(mediaPath(i));
  }
  engine::logDebug("List size " + std::to_string(shared().imagesList.size()));
}

engine::Routine<> GifCrossPromotionHandler::playMoreGamesVideo() {
  PromoHub hub = PromoServices::current().hub();
  videoPlayer->source = engine::VideoSource::VideoClip;
  videoPlayer->clip = hub.videoClipAccount;
  promoImage->setActive(true);
  videoPlayer->play();
  iconSprite->sprite = hub.accountIcon;
  gameName->text = hub.accountName;
  // Old listeners go first, or one press would also run the actions of earlier videos.
  playBtn->removeAllListeners();
  playBtn->addListener(getBtnMoreGame());
  co_await engine::nextFrame();
}

std::function<void()> GifCrossPromotionHandler::getBtnMoreGame() const {
  // Captures nothing and looks the address up at the press, so it doesn't depend on this
  // component.
  return [] { PromoServices::current().openAddress(PromoServices::current().hub().moreGames); };
}

engine::Routine<> GifCrossPromotionHandler::updateUI(bool) {
  if (splashLoadCrossPromotion) co_return;
  // Started, not awaited: the account video plays while the loop below waits for the lists.
  startRoutine(playMoreGamesVideo());
  while (true) {
    // A load started meanwhile resets the lists: wait for them again rather than read
    // past their end.
    while (!shared().videoLinks || shared().videoLinks->empty()) {
      // No videos and no load under way: a reachable service gets a new load, and this routine
      // ends either way.
      if (!shared().isLooding) {
        if (PromoServices::current().isReachable()) makingThreadToLoadImages();
        co_return;
      }
      co_await engine::wait(kLoadPollSeconds);
    }
    int r = engine::world().random().range(0, int(shared().videoLinks->size()));
    randomNumberofApps = r;
    // id and name are copied out before the waits below, during which a load may clear the lists.
    id = shared().imagesList[r].bundleId;
    std::string name = shared().imagesList[r].name;
    videoPlayer->source = engine::VideoSource::Url;
    videoPlayer->url = (*shared().videoLinks)[r];
    promoImage->setActive(true);
    videoPlayer->setTime(0);
    videoPlayer->play();
    while (true) {
      // Read before the wait, so one more 0.05 s passes after the player first reports ready.
      // Until then icon, title and button still belong to the previous video.
      bool prepared = videoPlayer->isPrepared();
      co_await engine::wait(kPreparedPollSeconds);
      if (prepared) break;
    }
    takeSnapshot(name);
    playBtn->removeAllListeners();
    playBtn->addListener(getBtnAction(id));
    co_await engine::wait(kVideoSeconds);
  }
}

void GifCrossPromotionHandler::takeSnapshot(const std::string& name) {
  std::optional<engine::Picture> frame = videoPlayer->readFrame();
  if (frame) {
    engine::Sprite icon = Norvane::SelfCrossPromo::GifCrossPromotionUtils_Kiv::spriteFromTex2d(
        std::move(*frame), "promo:snapshot:" + videoPlayer->textureName());
    // Without a frame or a sprite the previous icon stays, but the title changes regardless.
    if (icon) iconSprite->sprite = icon;
  }
  gameName->text = name;
}

// The strings are taken by value so the routine owns them while it is suspended.
engine::Routine<> GifCrossPromotionHandler::loadGifImage(std::string imagePath, std::string bundleId) {
  engine::logDebug("Image Path " + imagePath);
  mutex_ = true;
  gifImage_->decode(imagePath, bundleId, true);
  while (!gifImage_->finished()) co_await engine::nextFrame();
  mutex_ = false;
}

void GifCrossPromotionHandler::reflect(engine::TypeInfo<GifCrossPromotionHandler>& t) {
  reflectPromo(t);
  t.field("PromoImage", &GifCrossPromotionHandler::promoImage)
      .field("PlayBtn", &GifCrossPromotionHandler::playBtn)
      .field("iconSprite", &GifCrossPromotionHandler::iconSprite)
      .field("gameName", &GifCrossPromotionHandler::gameName)
      .field("accountNameText", &GifCrossPromotionHandler::accountNameText)
      .field("videoPlayer", &GifCrossPromotionHandler::videoPlayer)
      .field("m_gifImage", &GifCrossPromotionHandler::gifImage_);
}

TOVENDALE_COMPONENT_NAMED(GifCrossPromotionHandler, "GifCrossPromotionHandler_Kiv");

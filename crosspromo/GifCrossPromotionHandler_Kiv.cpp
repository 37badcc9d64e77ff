/*
 * Loads promotion videos in a splash copy and shows them in the others, with the lists held in
 * static members that outlive any single component. start drops lists made for another data
 * folder, seeds from the bundle, then either begins a load or runs updateUI. A load reads the
 * cached descriptor, probes the service, may download a newer descriptor and ends in LoadImages,
 * which fills imagesList and videoLinks side by side. updateUI waits on isLooding and those lists,
 * then keeps drawing random entries, so a load path that stops early must lower the flag.
 */
#include "crosspromo/GifCrossPromotionHandler_Kiv.h"

#include "crosspromo/PromoServices.h"
#include "crosspromo/RoutineWithData.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

// One set for all instances, so what a splash copy found is still there for a display copy created
// later.
std::vector<GifImagesList> GifCrossPromotionHandler_Kiv::imagesList;
// Has no value until the first video is ready; readers test for that as well as for an empty list.
std::optional<std::vector<std::string>> GifCrossPromotionHandler_Kiv::videoLinks;
bool GifCrossPromotionHandler_Kiv::isLooding = false;

namespace {

constexpr int kFastEchoMilliseconds = 69;
constexpr float kLoadPollSeconds = 0.2f;
constexpr float kPreparedPollSeconds = 0.05f;
constexpr float kVideoSeconds = 30;

// The load's progress lines. They carry no behaviour, so they go to the plain log: on the
// error log every menu visit would read as a failure.
void traceLine(const std::string& text) { engine::log(text); }

// The shared lists hold paths into one data folder; a world on another one (a test's next
// harness) starts from empty lists instead of reading another run's files.
std::string& listsFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

void GifCrossPromotionHandler_Kiv::start() {
  // Runs only when the folder differs from the last one seen; starting another copy on the same
  // folder keeps the lists already filled.
  if (listsFolder() != engine::dataFolder().string()) {
    listsFolder() = engine::dataFolder().string();
    imagesList.clear();
    videoLinks.reset();
    isLooding = false;
  }
  persistancePath = engine::dataFolder().string();
  // Comes before both branches, because a load looks for the config file right away.
  seedFromBundle(family());
  if (SplashLoadCrossPromotion) {
    MakingThreadToLoadImages();
    return;
  }
  accountNameText->text = PromoServices::current().hub().accountName;
  startRoutine(updateUI(false));
}

void GifCrossPromotionHandler_Kiv::MakingThreadToLoadImages() {
  // Set before the steps below, as checkForUpdates may lower it again within this same call.
  isLooding = true;
  engine::log("Thread Started");
  loadConfig();
  checkForUpdates();
}

// Goes straight to the media step with the descriptor at hand: no cache read, no probe, and
// isLooding is not raised.
void GifCrossPromotionHandler_Kiv::LoadGifImagesInList() { startRoutine(LoadImages(false)); }

void GifCrossPromotionHandler_Kiv::loadConfig() {
  engine::log("At LoadConfig");
  // Needs persistancePath, which start sets. With no config file _currentDesc is left as it was.
  if (!Norvane::SelfCrossPromo::GifCrossPromotionUtils_Kiv::ConfigFileExists(persistancePath)) {
    engine::log("At LoadConfig else");
    return;
  }
  engine::log("At LoadConfig if");
  PromoComponent::loadConfig();
}

void GifCrossPromotionHandler_Kiv::checkForUpdates() {
  traceLine("Going To check internet");
  PromoServices& services = PromoServices::current();
  std::string address = services.hub().gifAdsDropboxLink;
  // Only a service that may be asked is measured, and only at its own host.
  if (services.isReachable() && services.mayContact(address)) {
    // The callback can run after this call has returned, so it goes through a tested reference,
    // not a bare this.
    engine::Ref<GifCrossPromotionHandler_Kiv> self(this);
    services.checkInternet(address, [self](bool connected, int echo) {
      if (self) self->AfterCheckInternet(connected, echo);
    });
    return;
  }
  traceLine("No Internet Going to load images");
  // A known descriptor is enough to go on offline; without one the flag is lowered so display
  // copies stop polling.
  if (_currentDesc) startRoutine(LoadImages(false));
  else isLooding = false;
}

void GifCrossPromotionHandler_Kiv::AfterCheckInternet(bool, int pingMilliseconds) {
  // Only the time decides, not the connected argument: 69 ms still downloads, 70 ms uses the
  // descriptor already held.
  if (pingMilliseconds <= kFastEchoMilliseconds) {
    traceLine("At CheckForUpdates");
    startRoutine(DownloadJsonDescriptor(PromoServices::current().hub().gifAdsDropboxLink));
    return;
  }
  if (_currentDesc) startRoutine(LoadImages(false));
  else isLooding = false;
}

// Falls back on the descriptor held before; if there is none, lowering the flag is all that is
// left to do.
engine::Routine<> GifCrossPromotionHandler_Kiv::descriptorUnreadable() {
  if (!_currentDesc) {
    isLooding = false;
    co_return;
  }
  co_await LoadImages(false);
}

// The descriptor held is up to date, so only videos absent from the disk are downloaded.
engine::Routine<> GifCrossPromotionHandler_Kiv::versionNotNew() { co_await LoadImages(false); }

engine::Routine<> GifCrossPromotionHandler_Kiv::LoadImages(bool forceReplace) {
  isLooding = false;
  // The two lists are cleared together; clearing just one would break the match of their indexes.
  imagesList.clear();
  videoLinks.reset();
  if (!_currentDesc) {
    engine::logError("crosspromo", family().text.noDescriptor);
    co_return;
  }
  engine::log("At LoadImages");
  if (!SplashLoadCrossPromotion) co_return;
  engine::log("At LoadImages if");
  for (int i = 0; _currentDesc && i < int(_currentDesc->Items.size()); ++i) {
    engine::log("At LoadImages For");
    // With forceReplace set, a video is downloaded even when its file is already there.
    bool ready = !forceReplace && mediaExists(i);
    if (ready) {
      engine::log("At LoadImages found");
    } else {
      RoutineWithData<bool> download(downloadImage(i));
      co_await download.routine;
      ready = download.result.value_or(false);
    }
    // The await above may have let the descriptor change or shrink, so it and the index are
    // checked again before the item is read.
    if (!ready || !_currentDesc || i >= int(_currentDesc->Items.size())) continue;
    const AppItem& item = _currentDesc->Items[i];
    // Absent ids and titles become empty strings, so the entry is still added and the lists stay
    // equally long.
    imagesList.emplace_back(item.Id.value_or(""), item.AppTitle.value_or(""));
    if (!videoLinks) videoLinks.emplace();
    videoLinks->push_back(mediaPath(i));
  }
  traceLine("List size " + std::to_string(imagesList.size()));
}

engine::Routine<> GifCrossPromotionHandler_Kiv::PlayMoreGamesVideo() {
  // A copy of the hub, so clip, icon and name come from the same reading.
  PromoHub hub = PromoServices::current().hub();
  // updateUI switches the same player to Url, so the source is set along with the clip.
  videoPlayer->source = engine::VideoSource::VideoClip;
  videoPlayer->clip = hub.videoClipAccount;
  PromoImage->setActive(true);
  videoPlayer->play();
  iconSprite->sprite = hub.accountIcon;
  gameName->text = hub.accountName;
  PlayBtn->removeAllListeners();
  PlayBtn->addListener(getBtnMoreGame());
  co_await engine::nextFrame();
}

std::function<void()> GifCrossPromotionHandler_Kiv::getBtnMoreGame() const {
  // The address is looked up when the button is pressed, not when the listener is added.
  return [] { PromoServices::current().openAddress(PromoServices::current().hub().moreGames); };
}

engine::Routine<> GifCrossPromotionHandler_Kiv::updateUI(bool) {
  if (SplashLoadCrossPromotion) co_return;
  // Runs beside this routine, so the account video fills the time until the first app video is
  // available.
  startRoutine(PlayMoreGamesVideo());
  while (true) {
    // A load started meanwhile resets the lists: wait for them again rather than read
    // past their end.
    while (!videoLinks || videoLinks->empty()) {
      // Nothing loaded and nothing loading: ask for a load if the service is reachable, then end
      // this routine; what is on the screen stays.
      if (!isLooding) {
        if (PromoServices::current().isReachable()) MakingThreadToLoadImages();
        co_return;
      }
      co_await engine::wait(kLoadPollSeconds);
    }
    // Drawn from the size of videoLinks but used on imagesList too, which holds because LoadImages
    // adds to both at once. The same video may come up twice running.
    int r = engine::world().random().range(0, int(videoLinks->size()));
    randomNumberofApps = r;
    id = imagesList[r].bundleId;
    // A copy, since the list may be cleared during the waits before takeSnapshot uses the name.
    std::string name = imagesList[r].name;
    videoPlayer->source = engine::VideoSource::Url;
    videoPlayer->url = (*videoLinks)[r];
    PromoImage->setActive(true);
    videoPlayer->setTime(0);
    videoPlayer->play();
    while (true) {
      // Sampled before the pause: a player found ready at the third look has waited 0.15 s in all,
      // the last 0.05 s after it was ready.
      bool prepared = videoPlayer->isPrepared();
      co_await engine::wait(kPreparedPollSeconds);
      if (prepared) break;
    }
    // Only now can the frame, title and button change to the new app; the 30 seconds are counted
    // from here.
    takeSnapshot(name);
    PlayBtn->removeAllListeners();
    PlayBtn->addListener(getBtnAction(id));
    co_await engine::wait(kVideoSeconds);
  }
}

void GifCrossPromotionHandler_Kiv::takeSnapshot(const std::string& name) {
  std::optional<engine::Picture> frame = videoPlayer->readFrame();
  // The frame is moved into the sprite and not used again. If either is missing the old icon
  // stays, while the title is still updated.
  if (frame) {
    engine::Sprite icon = Norvane::SelfCrossPromo::GifCrossPromotionUtils_Kiv::SpriteFromTex2d(
        std::move(*frame), "promo:snapshot:" + videoPlayer->textureName());
    if (icon) iconSprite->sprite = icon;
  }
  gameName->text = name;
}

// By-value strings stay valid across the frames spent waiting for the decoder.
engine::Routine<> GifCrossPromotionHandler_Kiv::LoadGifImage(std::string imagePath, std::string bundleId) {
  engine::log("Image Path " + imagePath);
  m_mutex = true;
  m_gifImage->decode(imagePath, bundleId, true);
  while (!m_gifImage->finished()) co_await engine::nextFrame();
  m_mutex = false;
}

void GifCrossPromotionHandler_Kiv::reflect(engine::TypeInfo<GifCrossPromotionHandler_Kiv>& t) {
  reflectPromo(t);
  t.field("PromoImage", &GifCrossPromotionHandler_Kiv::PromoImage)
      .field("PlayBtn", &GifCrossPromotionHandler_Kiv::PlayBtn)
      .field("iconSprite", &GifCrossPromotionHandler_Kiv::iconSprite)
      .field("gameName", &GifCrossPromotionHandler_Kiv::gameName)
      .field("accountNameText", &GifCrossPromotionHandler_Kiv::accountNameText)
      .field("videoPlayer", &GifCrossPromotionHandler_Kiv::videoPlayer)
      .field("m_gifImage", &GifCrossPromotionHandler_Kiv::m_gifImage)
      .method("LoadGifImagesInList", &GifCrossPromotionHandler_Kiv::LoadGifImagesInList);
}

TOVENDALE_COMPONENT(GifCrossPromotionHandler_Kiv);

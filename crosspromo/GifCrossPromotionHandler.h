// GifCrossPromotionHandler (content name "GifCrossPromotionHandler_Kiv") — the video promotion. A loader copy (on an
// early screen) reads the cached descriptor, asks the connectivity probe, downloads a newer descriptor and finds or
// downloads the videos, filling the lists shared by every copy. A display copy (in a menu) plays the makers' account
// video at once, then every 30 seconds a random ready video, with a snapshot of it as the app's icon and its store page
// on the button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crosspromo/PromoComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/GifDecoder.h"
#include "engine/video/VideoPlayer.h"

// One entry of the name list: a ready video's app.
struct GifImagesList {
  GifImagesList(std::string bundleId, std::string name) : bundleId(std::move(bundleId)), name(std::move(name)) {}
  std::vector<engine::Picture> gifTextureList_;  // decoded frames of the GIF variant
  std::string bundleId;
  std::string name;
};

class GifCrossPromotionHandler : public PromoComponent {
 public:
  GifCrossPromotionHandler() : PromoComponent(kGifFamily) {}

  engine::Ref<engine::GameObject> promoImage;  // the video surface
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Image> iconSprite;
  engine::Ref<engine::Text> gameName;
  engine::Ref<engine::Text> accountNameText;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::GifDecoder> gifImage_;  // the GIF variant only
  std::string persistancePath;

  // What the loader copy found, for every copy in the run; entry i of both lists is the
  // same app.
  struct Lists {
    std::vector<GifImagesList> imagesList;
    std::optional<std::vector<std::string>> videoLinks;
    bool isLooding = false;  // a load is under way
  };
  // The current world's lists.
  static Lists& shared();

  void start() override;
  // Starts a load: cache read, connectivity, descriptor download, videos.
  void makingThreadToLoadImages();
  // The probe's answer: only the echo time counts.
  void afterCheckInternet(bool connected, int pingMilliseconds);
  // Shows the makers' account video with their icon and name; the button opens more games.
  engine::Routine<> playMoreGamesVideo();
  // The GIF variant: decodes and plays a GIF file on the decoder's image.
  engine::Routine<> loadGifImage(std::string imagePath, std::string bundleId);

  int shownIndex() const { return randomNumberofApps; }
  const std::string& shownId() const { return id; }

  static void reflect(engine::TypeInfo<GifCrossPromotionHandler>& t);

 protected:
  engine::Routine<> reloadMedia(bool forceReplace) override { return loadImages(forceReplace); }
  void descriptorDownloadFailed() override { shared().isLooding = false; }
  engine::Routine<> descriptorUnreadable() override;
  engine::Routine<> versionNotNew() override;

 private:
  engine::Routine<> loadConfig();
  // The cached descriptor, then the update check.
  engine::Routine<> loadThenCheckForUpdates();
  void checkForUpdates();
  engine::Routine<> loadImages(bool forceReplace);
  engine::Routine<> updateUI(bool forceReplace);
  void takeSnapshot(const std::string& name);
  std::function<void()> getBtnMoreGame() const;

  int randomNumberofApps = 0;
  std::string id;
  bool mutex_ = false;
};

#include "crosspromo/PromoServices.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/WorldSlot.h"
#include "engine/platform/Http.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/Network.h"
#include "engine/platform/Outside.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Settings.h"
#include "services/AssignAdIds.h"
#include "services/InternetConnectivityCheck.h"
#include "services/ParentalGate.h"

namespace {

class EngineDownload final : public PromoDownload {
 public:
  explicit EngineDownload(engine::HttpRequest request) : request_(std::move(request)) {}
  bool done() const override { return request_.done(); }
  std::string error() const override { return request_.error(); }
  // The text is copied from the request on the first call after it is done and kept, so later
  // calls return a reference to the same string. Before that, and without storing anything, the
  // result is the empty member. A failed request caches an empty body, so callers tell failure
  // from an empty reply by error().
  const std::string& body() const override {
    if (!body_ && request_.done()) body_ = request_.ok() ? request_.text() : std::string();
    return body_ ? *body_ : empty_;
  }

 private:
  engine::HttpRequest request_;
  mutable std::optional<std::string> body_;
  std::string empty_;
};

// The game's services: the hub's links and media (the settings' when no hub runs, as in a
// menu opened on its own), the engine's HTTP client, network and remote settings, the
// connectivity probe, and the parental gate before every address that leaves the game.
class GamePromoServices final : public PromoServices {
 public:
  PromoHub hub() override {
    if (AssignAdIds::current()) return fromHub(*AssignAdIds::current());
    const engine::Settings& s = engine::settings();
    return PromoHub{
        .gifAdsDropboxLink = s.text("gifPromotionAddress"),
        .loadingScreenLink = s.text("selfPromotionAddress"),
        .nativeAdsLink = s.text("promoTilesAddress"),
        .moreAppsLink = s.text("moreAppsAddress"),
        .accountName = s.text("accountName"),
        .accountIcon = engine::Sprite{kAccountIcon},
        .videoClipAccount = engine::VideoClip{kAccountVideo},
        .moreGames = s.text("moreGamesAddress"),
        .packageId = engine::ownPackageId(),
    };
  }
  bool showAds() override { return engine::remoteSettings().getBool("showAds", false); }
  bool isReachable() override { return engine::network().reachable(); }
  std::shared_ptr<PromoDownload> get(const std::string& url) override {
    return std::make_shared<EngineDownload>(engine::http().get(url));
  }
  bool mayContact(const std::string& url) override { return engine::mayContact(url); }
  void checkInternet(const std::string& url, std::function<void(bool, int)> answer) override {
    if (!InternetConnectivityCheck::current()) {
      // The probe comes with the first scene; a menu started on its own has none.
      engine::log("crosspromo: no connectivity probe, the network is not measured");
      return;
    }
    InternetConnectivityCheck::current()->checkInternetConnection(
        url, [answer = std::move(answer)](bool connected, const engine::Ping& ping) {
          // A ping that got no echo reads as the slowest network, not as an instant one.
          answer(connected, ping.answered() ? ping.time() : std::numeric_limits<int>::max());
        });
  }
  void openStorePage(const std::string& packageId) override { openAddress(engine::storePageAddress(packageId)); }
  void openAddress(const std::string& url) override { ParentalGate::openAddress(url); }

 private:
  static constexpr const char* kAccountIcon = "promo_account_icon";
  static constexpr const char* kAccountVideo = "account";

  static PromoHub fromHub(const AssignAdIds& hub) {
    return PromoHub{
        .gifAdsDropboxLink = hub.gifAdsDropboxLink,
        .loadingScreenLink = hub.loadingScreenLink,
        .nativeAdsLink = hub.nativeAdsLink,
        .moreAppsLink = hub.moreAppsLink,
        .testingInEditor = hub.testingInEditor,
        .accountName = hub.accountName,
        .accountIcon = hub.accountIcon ? hub.accountIcon : engine::Sprite{kAccountIcon},
        .videoClipAccount = engine::VideoClip{hub.videoClipAccount.empty() ? kAccountVideo : hub.videoClipAccount},
        .moreGames = hub.moreGames,
        .packageId = engine::ownPackageId(),
    };
  }
};

// Each world has its own: a test's services go with its world.
struct InstalledServices {
  std::unique_ptr<PromoServices> services;
};
TOVENDALE_WORLD_SLOT(InstalledServices);

std::unique_ptr<PromoServices>& installed() { return engine::worldSlot<InstalledServices>().services; }

}  // namespace

PromoServices& PromoServices::current() {
  auto& s = installed();
  if (!s) s = std::make_unique<GamePromoServices>();
  return *s;
}

// The old object is moved out before the slot is overwritten, which hands its ownership to the
// caller. References obtained earlier from current() point to that object and last only as long as
// the caller keeps it. The result is null if nothing had been created or installed yet.
std::unique_ptr<PromoServices> PromoServices::install(std::unique_ptr<PromoServices> services) {
  auto previous = std::move(installed());
  installed() = std::move(services);
  return previous;
}

#include "crosspromo/PromoServices.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Network.h"
#include "engine/platform/Outside.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Settings.h"

namespace {

class EngineDownload final : public PromoDownload {
 public:
  explicit EngineDownload(engine::HttpRequest request) : request_(std::move(request)) {}
  bool done() const override { return request_.done(); }
  std::string error() const override { return request_.error(); }
  const std::string& body() const override {
    if (!body_ && request_.done()) body_ = request_.ok() ? request_.text() : std::string();
    return body_ ? *body_ : empty_;
  }

 private:
  engine::HttpRequest request_;
  mutable std::optional<std::string> body_;
  std::string empty_;
};

// The game's services: the engine's HTTP client, network and remote settings, with the
// promotion addresses and the makers' account from the settings.
class GamePromoServices final : public PromoServices {
 public:
  PromoHub hub() override {
    const engine::Settings& s = engine::settings();
    return PromoHub{
        .gifAdsDropboxLink = s.text("gifPromotionAddress"),
        .loadingScreenLink = s.text("selfPromotionAddress"),
        .nativeAdsLink = s.text("promoTilesAddress"),
        .moreAppsLink = s.text("moreAppsAddress"),
        .TestingInEditor = false,
        .accountName = s.text("accountName"),
        .accountIcon = engine::Sprite{"promo_account_icon"},
        .videoClipAccount = engine::VideoClip{"account"},
        .moreGames = s.text("moreGamesAddress"),
        .packageId = engine::ownPackageId(),
    };
  }
  bool showAds() override { return engine::remoteSettings().getBool("showAds", false); }
  bool isReachable() override { return engine::network().reachable(); }
  std::shared_ptr<PromoDownload> get(const std::string& url) override {
    return std::make_shared<EngineDownload>(engine::http().get(url));
  }
  void checkInternet(engine::Behaviour& asker, std::function<void(bool, int)> answer) override {
    if (busy_) return;
    busy_ = true;
    asker.startRoutine(probe(std::move(answer)));
  }
  engine::Routine<> probe(std::function<void(bool, int)> answer) {
    // Free again however the routine ends, also when its owner goes away mid-probe.
    struct Release {
      bool& busy;
      ~Release() { busy = false; }
    } release{busy_};
    engine::Ping ping = engine::network().ping(kProbeAddress);
    while (!ping.done()) co_await engine::wait(kProbePollSeconds);
    busy_ = false;
    int echo = ping.answered() ? ping.time() : kNoEcho;
    answer(echo <= kConnectedEchoMilliseconds, echo);
  }

  void openStorePage(const std::string& packageId) override { openAddress(engine::storePageAddress(packageId)); }
  void openAddress(const std::string& url) override {
    if (!engine::outside().openAddress(url)) engine::logError("crosspromo", "cannot open " + url);
  }

 private:
  static constexpr const char* kProbeAddress = "1.1.1.1";  // a public resolver that answers pings
  static constexpr float kProbePollSeconds = 0.05f;
  static constexpr int kConnectedEchoMilliseconds = 119;
  static constexpr int kNoEcho = 1 << 30;
  bool busy_ = false;
};

std::unique_ptr<PromoServices>& installed() {
  static std::unique_ptr<PromoServices> services;
  return services;
}

}  // namespace

PromoServices& PromoServices::current() {
  auto& s = installed();
  if (!s) s = std::make_unique<GamePromoServices>();
  return *s;
}

std::unique_ptr<PromoServices> PromoServices::install(std::unique_ptr<PromoServices> services) {
  auto previous = std::move(installed());
  installed() = std::move(services);
  return previous;
}

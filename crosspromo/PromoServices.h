// PromoServices — what the promotions use from the rest of the game: the service hub's
// addresses and media, the remote "showAds" switch, the network (reachability, downloads,
// the connectivity probe) and the store page behind the parental gate.
//
// The game installs the implementation bound to its services; tests install their own.
// Everything is called on the main thread; a download is polled between frames.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "engine/video/VideoClip.h"

// One HTTP GET in flight.
class PromoDownload {
 public:
  virtual ~PromoDownload() = default;
  // True once the response (or the failure) is in.
  virtual bool done() const = 0;
  // Empty on success; else the transport or HTTP error text ("HTTP 404", "Timeout was reached").
  virtual std::string error() const = 0;
  // The response body, exactly as received.
  virtual const std::string& body() const = 0;
};

// The hub's values the promotions read.
struct PromoHub {
  std::string gifAdsDropboxLink;  // descriptor address of the video promotion
  std::string loadingScreenLink;  // descriptor address of the self cross-promotion
  std::string nativeAdsLink;      // descriptor address of the promo tiles
  std::string moreAppsLink;       // descriptor address of the more-apps page (empty by default)
  bool testingInEditor = false;   // forces the still-picture promotions on
  std::string accountName;
  engine::Sprite accountIcon;
  engine::VideoClip videoClipAccount;
  std::string moreGames;  // the makers' more-games page
  std::string packageId;  // this app's own store package id
};

class PromoServices {
 public:
  virtual ~PromoServices() = default;

  virtual PromoHub hub() = 0;
  // The remote switch "showAds" (false when unknown).
  virtual bool showAds() = 0;
  // Whether the device reports a usable network.
  virtual bool isReachable() = 0;
  // Starts an HTTP GET of `url`.
  virtual std::shared_ptr<PromoDownload> get(const std::string& url) = 0;
  // Whether the game may contact `url` now: an address is set and a grown-up allows
  // internet use (engine/platform/InternetUse.h).
  virtual bool mayContact(const std::string& url) = 0;
  // Asks the connectivity probe about the host of `url`; `answer` gets its verdict and the
  // echo time in ms (a very large time when no echo came). A question asked while the probe
  // is busy gets no answer.
  virtual void checkInternet(const std::string& url,
                             std::function<void(bool connected, int echoMilliseconds)> answer) = 0;
  // Opens the store's details page of `packageId` (behind the parental gate).
  virtual void openStorePage(const std::string& packageId) = 0;
  // Opens an address (behind the parental gate).
  virtual void openAddress(const std::string& url) = 0;

  // The current world's implementation (the game's own unless one was installed).
  static PromoServices& current();
  // Replaces the current world's implementation (nullptr: back to the game's own); returns
  // the previous one.
  static std::unique_ptr<PromoServices> install(std::unique_ptr<PromoServices> services);
};

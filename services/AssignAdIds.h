// AssignAdIds (content name "AssignAdIds_Kiv") — the service hub: lives for the whole run from the first scene on.
//
// On creation it records the first start, reports the retention event, schedules a month
// of reminders once per installation and, three seconds later, mirrors the remote
// settings. It carries the links, texts and media other components read. The addresses,
// texts and account name come from the game's settings when those give them, so that a
// command line can point the game at other servers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Sprite.h"

class AssignAdIds : public engine::Behaviour {
 public:
  // The current world's newest one (a scene's own over the run's), or null.
  static engine::Ref<AssignAdIds> current();

  bool testingInEditor = false;
  bool selfPromotion = false;
  std::string videoClipAccount;  // the makers' account video (content video name)
  std::string accountName;
  engine::Sprite accountIcon;
  std::string moreGames;
  std::string privacypolicy;
  std::string rateUs;
  std::string nativeAdsLink;
  std::string loadingScreenLink;
  std::string gifAdsDropboxLink;
  std::string moreAppsLink;  // the more-apps page's descriptor address (empty: none)
  std::string textToShare;
  std::string pushNotificationTitle;
  std::string pushNotificationDescription;

  void awake() override;

  void sendAnalytics(const std::string& eventName, const std::string& callingFrom, const std::string& anyValue);
  void sendAnalytics(const std::string& eventName);
  void sendRetentionAnalytics();
  void setupNotificationForAMonth();
  engine::Routine<> callForUpdateAdIds();
  void updateAdIds();

  static void reflect(engine::TypeInfo<AssignAdIds>& t);

 private:
  void takeSettings();

  engine::WallTime oldDate;
  engine::WallTime currentDate;
};

// The stored form of a moment: bit 63 set (a local time), bits 0..61 the UTC instant in
// 100-nanosecond ticks from 1 January of year 1.
int64_t encodeLocalTicks(engine::WallTime t);
// The moment of a stored value; throws std::invalid_argument when the text is not one.
engine::WallTime decodeLocalTicks(const std::string& text);

#include "crosspromo/PromoComponent.h"

#include <cstring>

#include "crosspromo/PromoServices.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"

namespace {

engine::Files promoCache() { return engine::Files::inDataFolder(); }

// Whether downloaded bytes are the kind of media the family caches. A server's error page
// served with status 200 would otherwise sit in the cache as a "picture" and, since the
// file exists, never be fetched again.
bool looksLikeMedia(const PromoFamily& family, const std::string& bytes, const std::string& url) {
  if (std::strcmp(family.mediaSuffix, ".mp4") == 0) return bytes.size() > 8 && bytes.compare(4, 4, "ftyp") == 0;
  return engine::decodeImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), url)
      .has_value();
}

}  // namespace

std::optional<CrossPromoDescriptor> PromoComponent::parseResponse(std::string_view json, std::string_view source) const {
  return ::parseResponse(json, family_, PromoServices::current().hub().packageId, source);
}

void PromoComponent::loadConfig() {
  std::optional<std::string> text = promoCache().readText(family_.descriptorFile);
  _currentDesc = text ? parseResponse(*text, family_.descriptorFile) : std::nullopt;
}

std::function<void()> PromoComponent::getBtnAction(const std::string& id) {
  return [id] { PromoServices::current().openStorePage(id); };
}

void PromoComponent::logOnLine(const std::string& line) const {
  if (logOn) engine::log(line);
}

std::string PromoComponent::descriptorPath() const { return (engine::dataFolder() / family_.descriptorFile).string(); }

std::string PromoComponent::mediaPath(int index) const {
  return (engine::dataFolder() / mediaFileName(family_, index)).string();
}

bool PromoComponent::mediaExists(int index) const { return promoCache().exists(mediaFileName(family_, index)); }

engine::Routine<std::optional<bool>> PromoComponent::downloadImage(int index) {
  PromoServices& services = PromoServices::current();
  if (family_.testsReachability && !services.isReachable()) co_return std::nullopt;
  if (!_currentDesc || index < 0 || index >= int(_currentDesc->Items.size())) co_return false;
  std::string url = _currentDesc->Items[index].IconUrl.value_or("");
  if (!services.mayContact(url)) co_return std::nullopt;
  std::shared_ptr<PromoDownload> download = services.get(url);
  co_await *download;
  std::string error = download->error();
  if (error.empty() && !looksLikeMedia(family_, download->body(), url)) error = "not a picture or video";
  if (!error.empty()) {
    engine::logError("crosspromo", family_.text.mediaError + error);
    co_return false;
  }
  const std::string& body = download->body();
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size());
  co_return promoCache().writeBytes(mediaFileName(family_, index), bytes);
}

engine::Routine<> PromoComponent::DownloadJsonDescriptor(std::string url) {
  PromoServices& services = PromoServices::current();
  if (family_.testsReachability && !services.isReachable()) co_return;
  if (family_.logsParsing) engine::log("At Download Json");
  // An empty address keeps the promotion local, as every service address of the settings
  // does: no request that can only fail, and no error for a choice the game was set up with.
  if (url.empty()) {
    engine::log(std::string(family_.text.downloadError, std::strchr(family_.text.downloadError, ' ')) +
                " no descriptor address set, the cache stays");
    descriptorDownloadFailed();
    co_return;
  }
  if (!services.mayContact(url)) {
    engine::log(std::string(family_.text.downloadError, std::strchr(family_.text.downloadError, ' ')) +
                " internet use is off, the cache stays");
    descriptorDownloadFailed();
    co_return;
  }
  std::shared_ptr<PromoDownload> download = services.get(url);
  co_await *download;
  if (!download->error().empty()) {
    engine::logError("crosspromo", family_.text.downloadError + download->error());
    descriptorDownloadFailed();
    co_return;
  }
  logOnLine(family_.text.downloaded);
  co_await updateDescriptor(download->body());
}

engine::Routine<> PromoComponent::updateDescriptor(std::string json) {
  std::optional<CrossPromoDescriptor> fresh = parseResponse(json);
  if (!fresh) {
    engine::logError("crosspromo", family_.text.unreadable);
    co_await descriptorUnreadable();
    co_return;
  }
  if (family_.logsParsing) engine::log("At UpdateNativeAds");
  bool force = false;
  if (comparesWithCache() && promoCache().exists(family_.descriptorFile)) {
    if (_currentDesc && _currentDesc->Version >= fresh->Version) {
      logOnLine(family_.text.notNew);
      co_await versionNotNew();
      co_return;
    }
    deleteStaleMedia(*fresh);
    force = true;
  } else {
    logOnLine(family_.text.firstTime);
  }
  // The descriptor is replaced as a whole (written aside, then renamed): a crash or a full
  // disk leaves the old one, never half a file.
  if (!promoCache().writeText(family_.descriptorFile, json)) co_return;
  _currentDesc = std::move(fresh);
  co_await reloadMedia(force);
}

void PromoComponent::deleteStaleMedia(const CrossPromoDescriptor& fresh) {
  int from = family_.deletesEveryListedFile ? 0 : fresh.AppsCount;
  int to = family_.deletesEveryListedFile ? fresh.AppsCount : (_currentDesc ? _currentDesc->AppsCount : 0);
  for (int i = from; i < to; ++i)
    if (mediaExists(i)) promoCache().remove(mediaFileName(family_, i));
}

engine::Routine<> PromoComponent::descriptorUnreadable() { co_return; }
engine::Routine<> PromoComponent::versionNotNew() { co_return; }

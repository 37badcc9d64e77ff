#include "crosspromo/PromoComponent.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "crosspromo/PromoMediaCheck.h"
#include "crosspromo/PromoServices.h"
#include "crosspromo/WorkerJob.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/WorldSlot.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace {

engine::Files promoCache() { return engine::Files::inDataFolder(); }

// The makers' own catalog, shipped with the game: shown from where it is until a download
// replaces it, so a first run without a network has apps to show and writes nothing.
std::filesystem::path bundleFolder() { return engine::world().contentDir() / "promo"; }

// The read of the family's descriptor file in `folder`; nothing when there is none. Runs on a
// worker: it touches only its arguments and the file.
std::optional<DescriptorRead> readCachedDescriptor(const std::filesystem::path& folder, const PromoFamily& family,
                                                   const std::string& ownId) {
  engine::Files files = engine::Files::inFolder(folder);
  if (!files.exists(family.descriptorFile)) return std::nullopt;
  std::error_code unknown;
  // An oversized file is not read at all: it could never parse.
  if (std::filesystem::file_size(folder / family.descriptorFile, unknown) > kMaxDescriptorBytes) {
    DescriptorRead tooLong;
    tooLong.error = descriptorTooLong(family.descriptorFile);
    return tooLong;
  }
  std::optional<std::string> text = files.readText(family.descriptorFile);
  if (!text) return std::nullopt;
  return readDescriptor(*text, family, ownId, family.descriptorFile);
}

// The families whose update check this run has started, by family.
struct UpdateChecks {
  std::map<const PromoFamily*, bool> started;
};
TOVENDALE_WORLD_SLOT(UpdateChecks);

// Bytes the family's other cached media take, leaving out item `except` (being replaced).
std::uintmax_t cachedBytesBesides(const PromoFamily& family, int except) {
  std::uintmax_t total = 0;
  for (int i = 0; i < family.maxItems; ++i) {
    if (i == except) continue;
    std::error_code missing;
    std::uintmax_t size = std::filesystem::file_size(engine::dataFolder() / mediaFileName(family, i), missing);
    if (!missing) total += size;
  }
  return total;
}

}  // namespace

bool& PromoComponent::updatesChecked() const { return engine::worldSlot<UpdateChecks>().started[&family_]; }

bool PromoComponent::hasCachedDescriptor() const {
  return promoCache().exists(family_.descriptorFile) ||
         engine::Files::inFolder(bundleFolder()).exists(family_.descriptorFile);
}

engine::Routine<> PromoComponent::loadConfig() {
  fromBundle_ = !promoCache().exists(family_.descriptorFile);
  std::filesystem::path folder = fromBundle_ ? bundleFolder() : engine::dataFolder();
  const PromoFamily* family = &family_;
  std::string ownId = PromoServices::current().hub().packageId;
  WorkerJob<std::optional<DescriptorRead>> read(
      [folder, family, ownId] { return readCachedDescriptor(folder, *family, ownId); });
  co_await read;
  std::optional<DescriptorRead> cached = read.take();
  currentDesc_ = cached ? reportRead(std::move(*cached), family_) : std::nullopt;
}

std::function<void()> PromoComponent::getBtnAction(const std::string& id) {
  return [id] { PromoServices::current().openStorePage(id); };
}

void PromoComponent::logOnLine(const std::string& line) const {
  if (logOn) engine::log(line);
}

std::string PromoComponent::descriptorPath() const { return (engine::dataFolder() / family_.descriptorFile).string(); }

std::filesystem::path PromoComponent::mediaFolder(int index) const {
  if (!fromBundle_ || promoCache().exists(mediaFileName(family_, index))) return engine::dataFolder();
  return bundleFolder();
}

std::string PromoComponent::mediaPath(int index) const {
  return (mediaFolder(index) / mediaFileName(family_, index)).string();
}

bool PromoComponent::mediaExists(int index) const {
  return engine::Files::inFolder(mediaFolder(index)).exists(mediaFileName(family_, index));
}

engine::Sprite PromoComponent::mediaSprite(int index) const {
  return ::mediaSprite(family_, index, mediaFolder(index));
}

engine::Routine<std::optional<bool>> PromoComponent::downloadImage(int index) {
  PromoServices& services = PromoServices::current();
  if (family_.testsReachability && !services.isReachable()) co_return std::nullopt;
  if (!currentDesc_ || index < 0 || index >= int(currentDesc_->items.size())) co_return false;
  std::string url = currentDesc_->items[index].iconUrl.value_or("");
  if (!services.mayContact(url)) co_return std::nullopt;
  std::shared_ptr<PromoDownload> download = services.get(url);
  co_await *download;
  std::string error = download->error();
  // Read once here: the worker below only reads it again.
  const std::string& body = download->body();
  if (error.empty() && cachedBytesBesides(family_, index) + body.size() > family_.maxCachedBytes)
    error = std::to_string(body.size()) + " bytes would take the cache past its " +
            std::to_string(family_.maxCachedBytes) + " bytes";
  if (error.empty()) {
    // The worker gets its own copy (a few MB at most): the download stays on the frame loop.
    auto bytes = std::make_shared<const std::string>(body);
    const PromoFamily* family = &family_;
    std::string name = mediaFileName(family_, index);
    std::filesystem::path folder = engine::dataFolder();
    WorkerJob<std::string> keep(
        [bytes, family, folder, name] { return keepPromoMedia(*family, *bytes, folder, name); });
    co_await keep;
    error = keep.take();
  }
  if (!error.empty()) {
    engine::logError("crosspromo", family_.text.mediaError + error);
    co_return false;
  }
  co_return true;
}

engine::Routine<> PromoComponent::downloadJsonDescriptor(std::string url) {
  PromoServices& services = PromoServices::current();
  if (family_.testsReachability && !services.isReachable()) co_return;
  if (family_.logsParsing) engine::logDebug("At Download Json");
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

engine::Routine<> PromoComponent::updateDescriptor(std::string downloaded) {
  auto text = std::make_shared<const std::string>(std::move(downloaded));
  const PromoFamily* family = &family_;
  std::string ownId = PromoServices::current().hub().packageId;
  WorkerJob<DescriptorRead> read([text, family, ownId] { return readDescriptor(*text, *family, ownId); });
  co_await read;
  std::optional<CrossPromoDescriptor> fresh = reportRead(read.take(), family_);
  if (!fresh) {
    engine::logError("crosspromo", family_.text.unreadable);
    co_await descriptorUnreadable();
    co_return;
  }
  if (family_.logsParsing) engine::logDebug("At UpdateNativeAds");
  bool force = false;
  if (comparesWithCache() && (fromBundle_ || promoCache().exists(family_.descriptorFile))) {
    if (currentDesc_ && currentDesc_->version >= fresh->version) {
      logOnLine(family_.text.notNew);
      co_await versionNotNew();
      co_return;
    }
    deleteStaleMedia(*fresh);
    force = true;
  } else {
    logOnLine(family_.text.firstTime);
  }
  // The descriptor is replaced as a whole (written aside, flushed, then renamed, off the
  // frame loop): a crash or a full disk leaves the old one, never half a file.
  engine::Files cache = promoCache();
  WorkerJob<bool> write([text, family, cache] { return cache.writeText(family->descriptorFile, *text); });
  co_await write;
  if (!write.take()) co_return;
  currentDesc_ = std::move(fresh);
  fromBundle_ = false;
  co_await reloadMedia(force);
}

void PromoComponent::deleteStaleMedia(const CrossPromoDescriptor& fresh) {
  int from = family_.deletesEveryListedFile ? 0 : fresh.appsCount;
  int to = family_.deletesEveryListedFile ? fresh.appsCount : (currentDesc_ ? currentDesc_->appsCount : 0);
  for (int i = from; i < to; ++i)
    if (mediaExists(i)) promoCache().remove(mediaFileName(family_, i));
}

engine::Routine<> PromoComponent::descriptorUnreadable() { co_return; }
engine::Routine<> PromoComponent::versionNotNew() { co_return; }

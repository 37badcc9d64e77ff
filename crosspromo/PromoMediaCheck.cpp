/*
 * Decides by decoding whether downloaded bytes may enter the cache, and stores them if so. The
 * family's media suffix picks the path: a picture is decoded in memory and then written, while a
 * video goes through a scratch file that is renamed once it has passed. Both paths report success
 * as an empty text.
 */
#include "crosspromo/PromoMediaCheck.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "crosspromo/PromoFamily.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/video/VideoDecoder.h"

namespace {

std::span<const uint8_t> asBytes(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

bool acceptedSize(int width, int height, int most) {
  // The limit itself is accepted: with most = 1024, 1024x1024 passes and 1025x10 does not.
  return width > 0 && height > 0 && width <= most && height <= most;
}

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string keepPicture(const std::string& bytes, const std::filesystem::path& folder, const std::string& fileName) {
  std::optional<engine::PixelImage> image = engine::decodeImage(asBytes(bytes), fileName);
  if (!image) return "not a picture or video";
  if (!acceptedSize(image->width, image->height, kMaxPromoPictureSide))
    return "a picture of " + sizeText(image->width, image->height) + " pixels, larger than shown";
  // The received bytes are stored, not the decoded pixels, so the file is decoded again when read.
  return engine::Files::inFolder(folder).writeBytes(fileName, asBytes(bytes)) ? "" : "cannot be written";
}

// The bytes go to a file of their own first: the decoder reads files, and the cache file
// appears only once it is known to play.
std::string keepVideo(const std::string& bytes, const std::filesystem::path& folder, const std::string& fileName) {
  engine::Files data = engine::Files::inFolder(folder);
  const std::string scratch = fileName + ".check";
  if (!data.writeBytes(scratch, asBytes(bytes))) return "cannot be written";
  std::string problem;
  std::string error;
  std::unique_ptr<engine::VideoDecoder> decoder = engine::VideoDecoder::open(folder / scratch, error);
  // The size is tested before next(), so an oversized video is refused without asking for a
  // picture.
  if (!decoder) problem = "not a video that plays (" + error + ")";
  else if (!acceptedSize(decoder->width(), decoder->height(), kMaxPromoVideoSide))
    problem = "a video of " + sizeText(decoder->width(), decoder->height()) + " pixels, larger than shown";
  else if (!decoder->next()) problem = "a video without a picture that decodes";
  // The decoder goes first, because some platforms refuse to rename or delete a file that is still
  // open.
  decoder.reset();
  std::error_code failed;
  // When the rename is skipped, failed stays clear and the earlier reason survives the next line.
  if (problem.empty()) std::filesystem::rename(folder / scratch, folder / fileName, failed);
  if (failed) problem = "cannot be written (" + failed.message() + ")";
  if (!problem.empty()) data.remove(scratch);
  return problem;
}

}  // namespace

std::string keepPromoMedia(const PromoFamily& family, const std::string& bytes, const std::filesystem::path& folder,
                           const std::string& fileName) {
  if (std::strcmp(family.mediaSuffix, ".mp4") == 0) return keepVideo(bytes, folder, fileName);
  return keepPicture(bytes, folder, fileName);
}

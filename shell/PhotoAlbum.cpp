/*
 * Lists the screenshots in the data folder as a grid of thumbnails and shows one of them full
 * size. refresh() rebuilds the grid from disk: findPictures() fills pictures_, then each readable
 * file gets a button bound to its index. Those indexes and shown_ only mean something for the
 * current pictures_, so the list is replaced in refresh() alone, and its callers close the viewer
 * first. Thumbnails are kept by file name and time, while a full-size picture is decoded at each
 * show(). Deleting and sharing wait for the parental gate and carry the picture's path.
 */
#include "shell/PhotoAlbum.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Outside.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RenderSystem.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

namespace {

constexpr const char* kFolder = "Tovendale";
constexpr const char* kShownSprite = "album:shown";
// Pixels, not uiUnits; a narrower picture keeps its own width, as shrink() never enlarges.
constexpr int kThumbnailWidth = 480;

bool isScreenshot(const std::string& name) {
  // Prefix and ending take 14 characters together, so a longer name has at least one between them.
  return name.starts_with("TempImages") && name.ends_with(".png") && name.size() > 14;
}

// A plain file, not a link to one (a link planted in the folder may point anywhere).
bool isOwnPicture(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status looks at the entry itself, where status would follow a link. On an error the
  // type is not regular, so the answer is false.
  return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular;
}

std::filesystem::file_time_type fileTime(const std::filesystem::path& path) {
  std::error_code error;
  auto t = std::filesystem::last_write_time(path, error);
  // A file whose time cannot be read counts as the oldest and lands at the end of the list.
  return error ? std::filesystem::file_time_type::min() : t;
}

std::optional<engine::PixelImage> readPicture(const std::filesystem::path& path) {
  auto bytes = engine::Files::anywhere().readBytes(path);
  if (!bytes) return std::nullopt;
  auto image = engine::decodeImage(*bytes, path.string());
  // shrink() divides by the width and whole() tells only 3 and 4 channels apart, so anything else
  // stops here.
  if (!image || image->width <= 0 || image->height <= 0 || (image->channels != 3 && image->channels != 4)) {
    engine::log("album: '" + path.filename().string() + "' is not a picture it can show");
    return std::nullopt;
  }
  return image;
}

// Averages boxes of pixels: a thumbnail stays smooth and holds a fraction of the memory.
engine::Picture shrink(const engine::PixelImage& image, int width) {
  width = std::clamp(width, 1, image.width);
  // The product is taken in 64 bits, as height times width may not fit an int. 1920x1080 at width
  // 480 gives 270 rows; a very flat picture still gets one.
  int height = std::max(1, int(int64_t(image.height) * width / image.width));
  engine::Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Each box spans at least one source row (and column, below), so the count n is never zero.
    // With 1080 rows shrunk to 270, row 1 averages source rows 4 to 7.
    int y0 = y * image.height / height, y1 = std::max(y0 + 1, (y + 1) * image.height / height);
    for (int x = 0; x < width; ++x) {
      int x0 = x * image.width / width, x1 = std::max(x0 + 1, (x + 1) * image.width / width);
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = &image.pixels[(size_t(sy) * image.width + sx) * image.channels];
          // A picture without alpha counts as fully opaque.
          for (int c = 0; c < 4; ++c) sum[c] += c < image.channels ? p[c] : 255;
        }
      uint32_t n = uint32_t((y1 - y0) * (x1 - x0));
      uint8_t* out = &picture.rgba[(size_t(y) * width + x) * 4];
      for (int c = 0; c < 4; ++c) out[c] = uint8_t(sum[c] / n);
    }
  }
  return picture;
}

// Four channels already have the layout of a Picture, so the pixels are moved, not copied. Three
// go through shrink() at their own width, where each box is a single pixel and only the opaque
// alpha is added.
engine::Picture whole(engine::PixelImage image) {
  if (image.channels == 4) {
    engine::Picture picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba = std::move(image.pixels);
    return picture;
  }
  return shrink(image, image.width);
}

engine::Sprite makeSprite(const std::string& name, engine::Picture picture) {
  auto* render = engine::world().system<engine::RenderSystem>();
  // An empty sprite tells the callers that there is nothing to show.
  if (!render || !render->sprites().setPicture(name, std::move(picture))) return {};
  return engine::Sprite{name};
}

}  // namespace

void PhotoAlbum::back() {
  // shown_ decides, so one press leaves the full-size picture and the next one the album.
  if (shown_ >= 0) return closeViewer();
  close();
}

bool PhotoAlbum::isOpen() const { return panel && panel->activeInHierarchy(); }

std::vector<std::filesystem::path> PhotoAlbum::findPictures() {
  engine::Files files = engine::Files::inDataFolder();
  // Before the first picture there is no folder: an empty album, not a fault.
  if (!files.exists(kFolder)) return {};
  auto entries = files.listFolder(kFolder);
  if (!entries) return {};
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  for (const engine::FolderEntry& entry : *entries) {
    if (entry.isFolder || !isScreenshot(entry.name)) continue;
    std::filesystem::path path = engine::dataFolder() / kFolder / entry.name;
    if (!isOwnPicture(path)) continue;
    found.emplace_back(fileTime(path), path);
  }
  // The file time orders them: the names' dates have no leading zeros, so they do not sort.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    // Pictures with the same file time fall back to the name, descending: "_2.png" sorts before
    // ".png", so the second picture of one second comes before the first.
    return a.first != b.first ? a.first > b.first : a.second.filename() > b.second.filename();
  });
  std::vector<std::filesystem::path> paths;
  paths.reserve(found.size());
  for (auto& [time, path] : found) paths.push_back(std::move(path));
  return paths;
}

void PhotoAlbum::open() {
  if (panel) panel->setActive(true);
  raiseModal();
  // The album opens on its list, even if a picture was still shown when it was last hidden.
  closeViewer();
  refresh();
}

void PhotoAlbum::close() {
  closeViewer();
  if (panel) panel->setActive(false);
}

void PhotoAlbum::refresh() {
  pictures_ = findPictures();
  clearThumbnails();
  for (int i = 0; i < int(pictures_.size()); ++i) addThumbnail(i);
  // Rounds up to whole rows: 7 pictures in 3 columns make (7 + 2) / 3 = 3 rows.
  int rows = (int(pictures_.size()) + columns - 1) / std::max(columns, 1);
  if (content && thumbTemplate) {
    float rowHeight = thumbTemplate->transform().size().y + spacing;
    // The list grows with its rows so that it can scroll; an empty album keeps a height of 1
    // instead of 0.
    content->setSize({content->size().x, std::max(rowHeight * float(rows), 1.0f)});
  }
  if (emptyNote) emptyNote->setActive(pictures_.empty());
}

void PhotoAlbum::clearThumbnails() {
  if (!content) return;
  // Every child of the list goes, so nothing that must outlast a refresh may be placed under it.
  for (engine::Transform* child : content->children()) engine::destroy(&child->gameObject());
}

void PhotoAlbum::addThumbnail(int index) {
  if (!content || !thumbTemplate) return;
  engine::Sprite sprite{thumbnailSprite(pictures_[size_t(index)])};
  // A picture that cannot be read leaves its cell empty: the others keep the places their indexes
  // give them.
  if (!sprite) return;
  engine::GameObject* copy = engine::instantiate(thumbTemplate->gameObject(), content.get());
  copy->setActive(true);
  int cols = std::max(columns, 1);
  engine::Vec2 cell = thumbTemplate->transform().size() + engine::Vec2{spacing, spacing};
  // Columns are centred on x = 0, rows run downwards from the top. With 3 columns, index 3 is
  // column 0 of row 1: x is one cell to the left, y is one and a half cells down.
  float x = (float(index % cols) - float(cols - 1) / 2) * cell.x;
  int row = index / cols;
  float y = -float(row) * cell.y - cell.y / 2;
  copy->transform().setLocalPosition({x, y, 0});
  if (engine::Transform* picture = copy->transform().child(0))
    if (auto* image = picture->gameObject().getComponent<engine::Image>()) image->sprite = sprite;
  // The index stays right because a refresh replaces the buttons together with the list.
  if (auto* button = copy->getComponent<engine::Button>()) button->addListener([this, index] { show(index); });
}

std::string PhotoAlbum::thumbnailSprite(const std::filesystem::path& picture) {
  std::string file = picture.filename().string();
  std::string name = "album:thumb:" + file;
  auto time = fileTime(picture);
  auto made = thumbnails_.find(file);
  // A file whose time has changed is decoded again and its sprite set anew under the same name.
  if (made != thumbnails_.end() && made->second == time) return name;
  auto image = readPicture(picture);
  if (!image || !makeSprite(name, shrink(*image, kThumbnailWidth))) return {};
  // Noted only after success, so a file that failed is tried again at the next refresh.
  thumbnails_[file] = time;
  return name;
}

void PhotoAlbum::show(int index) {
  if (index < 0 || index >= int(pictures_.size())) return;
  auto image = readPicture(pictures_[size_t(index)]);
  if (!image) return;
  // All full-size pictures share one sprite name, each replacing the one before.
  engine::Sprite sprite = makeSprite(kShownSprite, whole(std::move(*image)));
  if (!sprite) return;
  // Set only once the picture is ready: if reading fails, the viewer keeps what it showed.
  shown_ = index;
  if (shownImage) shownImage->sprite = sprite;
  if (viewer) viewer->setActive(true);
}

void PhotoAlbum::next() {
  if (shown_ < 0 || pictures_.empty()) return;
  show((shown_ + 1) % int(pictures_.size()));
}

void PhotoAlbum::previous() {
  if (shown_ < 0 || pictures_.empty()) return;
  // Adding the size first keeps the remainder from going negative: with 5 pictures, 0 leads to (0
  // + 4) % 5 = 4.
  show((shown_ + int(pictures_.size()) - 1) % int(pictures_.size()));
}

void PhotoAlbum::closeViewer() {
  shown_ = -1;
  if (viewer) viewer->setActive(false);
}

void PhotoAlbum::deleteShown() {
  if (shown_ < 0) return;
  // The gate may be answered after the list changed: the picture is named, not numbered.
  std::filesystem::path picture = pictures_[size_t(shown_)];
  // The answer may come later, so the album is checked again before it is used.
  engine::Ref<PhotoAlbum> self = this;
  ParentalGate::pass([self, picture] {
    if (self) self->deletePicture(picture);
  });
}

void PhotoAlbum::deletePicture(const std::filesystem::path& picture) {
  // Through the data folder's own rules (no link on the way), and only a plain file of the
  // album's folder: a link planted there is never followed to what it points at.
  if (picture.parent_path() != engine::dataFolder() / kFolder || !isOwnPicture(picture)) {
    engine::logError("album", "refused to delete '" + picture.string() + "': not a picture file of the album's folder");
    return;
  }
  if (!engine::Files::inDataFolder().remove(std::filesystem::path(kFolder) / picture.filename())) {
    engine::logError("album", "cannot delete '" + picture.string() + "'");
    return;
  }
  // Forgotten so that a later file of this name is decoded afresh.
  thumbnails_.erase(picture.filename().string());
  closeViewer();
  refresh();
}

void PhotoAlbum::shareShown() {
  if (shown_ < 0) return;
  std::filesystem::path picture = pictures_[size_t(shown_)];
  // Needs only the copied path, so it does not hold on to the album.
  ParentalGate::pass([picture] {
    if (!engine::outside().share(services::shareText(), {picture}))
      engine::logError("album", "the share sheet did not open for '" + picture.filename().string() + "'");
  });
}

// The strings are names of their own ("CloseViewer" for closeViewer); renaming a C++ member does
// not change them.
void PhotoAlbum::reflect(engine::TypeInfo<PhotoAlbum>& t) {
  t.field("panel", &PhotoAlbum::panel)
      .field("content", &PhotoAlbum::content)
      .field("thumbTemplate", &PhotoAlbum::thumbTemplate)
      .field("emptyNote", &PhotoAlbum::emptyNote)
      .field("viewer", &PhotoAlbum::viewer)
      .field("shownImage", &PhotoAlbum::shownImage)
      .field("columns", &PhotoAlbum::columns)
      .field("spacing", &PhotoAlbum::spacing)
      .method("Open", &PhotoAlbum::open)
      .method("Close", &PhotoAlbum::close)
      .method("Show", &PhotoAlbum::show)
      .method("Next", &PhotoAlbum::next)
      .method("Previous", &PhotoAlbum::previous)
      .method("CloseViewer", &PhotoAlbum::closeViewer)
      .method("DeleteShown", &PhotoAlbum::deleteShown)
      .method("ShareShown", &PhotoAlbum::shareShown);
}

TOVENDALE_COMPONENT(PhotoAlbum);

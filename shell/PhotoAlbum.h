// PhotoAlbum — every picture taken with the share button, kept inside the game: big
// thumbnails, newest first, in a list that scrolls when there are many. A tap shows a
// picture full size, with arrows to the next and the previous one. Sharing it and throwing
// it away are for grown-ups: both go through the parental gate.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ReflectionFwd.h"
#include "engine/input/ModalPanel.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"

class PhotoAlbum : public engine::ModalPanel {
 public:
  engine::Ref<engine::GameObject> panel;      // the album, closed until its button is tapped
  engine::Ref<engine::Transform> content;     // the scrolling list the thumbnails go into
  engine::Ref<engine::Image> thumbTemplate;   // one thumbnail (a Button, its picture in `./Picture`)
  engine::Ref<engine::GameObject> emptyNote;  // shown while there is no picture yet
  engine::Ref<engine::GameObject> viewer;     // one picture full size
  engine::Ref<engine::Image> shownImage;      // the viewer's picture
  int columns = 3;
  float spacing = 40;  // uiUnits between thumbnails

  // The back key closes the full-size picture, then the album.
  bool modalOpen() const override { return isOpen(); }
  void back() override;

  void open();
  void close();
  // Shows the picture at `index` (0 the newest) full size.
  void show(int index);
  void next();
  void previous();
  void closeViewer();
  // Through the gate: the shown picture is deleted, or handed to the share sheet.
  void deleteShown();
  void shareShown();

  // The album's pictures, newest first (full paths).
  bool isOpen() const;
  const std::vector<std::filesystem::path>& pictures() const { return pictures_; }
  int shownIndex() const { return shown_; }
  // Every saved screenshot of the data folder, newest first.
  static std::vector<std::filesystem::path> findPictures();

  static void reflect(engine::TypeInfo<PhotoAlbum>& t);

 private:
  void refresh();
  void clearThumbnails();
  void addThumbnail(int index);
  std::string thumbnailSprite(const std::filesystem::path& picture);
  void deletePicture(const std::filesystem::path& picture);

  std::vector<std::filesystem::path> pictures_;
  // Thumbnail sprites already made, by file name, with the file time they were made from:
  // opening the album again decodes only new pictures.
  std::map<std::string, std::filesystem::file_time_type> thumbnails_;
  int shown_ = -1;
};

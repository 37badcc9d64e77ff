#include <emscripten.h>

#include "engine/platform/detail/Opener.h"

namespace engine::detail {

// A new tab that cannot reach back into the game's page (no opener, no referrer).
bool openWebAddress(std::string_view url, std::string& error) {
  std::string address(url);
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
  return true;
}

// The file lives in the page's memory: it is shown from a blob of its bytes in a new tab.
bool showFile(const std::filesystem::path& file, std::string& error) {
  int shown = EM_ASM_INT(
      {
        try {
          var bytes = FS.readFile(UTF8ToString($0));
          var type = /\.png$/i.test(UTF8ToString($0)) ? "image/png" : "application/octet-stream";
          var address = URL.createObjectURL(new Blob([bytes], {type : type}));
          window.open(address, "_blank", "noopener,noreferrer");
          setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
          return 1;
        } catch (e) {
          return 0;
        }
      },
      file.string().c_str());
  if (!shown) error = "the page cannot read it";
  return shown != 0;
}

}  // namespace engine::detail

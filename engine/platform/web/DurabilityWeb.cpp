#include <emscripten.h>

#include "engine/platform/Durability.h"

namespace engine {

// The copying itself is the page's (web/pre.js), where IndexedDB's callbacks arrive.
void keepDataFolder() {
  EM_ASM({
    if (Module.keepDataFolder) Module.keepDataFolder();
  });
}

}  // namespace engine

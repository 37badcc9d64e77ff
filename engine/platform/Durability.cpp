#include "engine/platform/Durability.h"

namespace engine {

void keepDataFolder() {}

}  // namespace engine

// libFuzzer target: a downloaded promotion descriptor, parsed as each family parses it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "crosspromo/PromoDescriptor.h"
#include "crosspromo/PromoFamily.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  engine::logging::setCapacity(16);
  std::string_view text(reinterpret_cast<const char*>(bytes), size);
  for (const PromoFamily* family : {&kGifFamily, &kSelfCrossPromoFamily, &kNativeAdsFamily, &kMoreAppsFamily})
    parseResponse(text, *family, "com.example.tovendale");
  engine::logging::clear();
  return 0;
}

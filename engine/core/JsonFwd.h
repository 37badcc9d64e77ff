// JsonFwd — the content JSON type by name only, for headers that pass it by reference.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Ordered, so that components and children keep the order in which a file lists them.
using Json = nlohmann::ordered_json;

}  // namespace engine

// Json — the one JSON type of content, complete (JsonFwd.h names it for headers).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/JsonFwd.h"

// What the fuzz targets that run a world share: a small log and a data folder of their own,
// set up once per process, and a headless world that finishes loads on their first poll.
#pragma once

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

inline void prepareFuzzProcess() {
  static const bool prepared = [] {
    engine::logging::setCapacity(64);
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tovendale-fuzz-data";
    std::filesystem::create_directories(data);
    engine::setDataFolder(data);
    return true;
  }();
  (void)prepared;
}

inline engine::WorldConfig fuzzWorldConfig() {
  engine::WorldConfig config;
  config.headless = true;
  config.backgroundLoads = false;
  return config;
}

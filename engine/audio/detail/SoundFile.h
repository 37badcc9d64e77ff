// Sound file decoding and in-memory WAV images, in the clips' format (mono, 16-bit, 44.1 kHz).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

// Decodes a WAV or OGG file to mono 16-bit at 44.1 kHz; on failure returns nothing and says why.
std::optional<std::vector<int16_t>> decodeSoundFile(const std::filesystem::path& path, std::string& error);
// A RIFF/WAVE image of mono 16-bit samples at 44.1 kHz, for loaders that read from memory.
std::vector<uint8_t> wavImage(const int16_t* samples, size_t frames);

}  // namespace engine::detail

// ContentChecker — verifies every scene and template of a content folder against the
// registered component types: types, fields and their value types, methods bound in
// content with their argument types, templates, asset names and object references, and
// what components with a validate() report. Each problem names the file and the object path.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

// The problems found in `contentDir` (empty when all is sound).
std::vector<std::string> checkContent(const std::filesystem::path& contentDir);

}  // namespace engine::testing

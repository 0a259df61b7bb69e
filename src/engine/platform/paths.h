#pragma once

#include <filesystem>

namespace engine {

/// Where the build leaves content/, fonts/ and icons.tsv: "share" beside the program's own folder.
const std::filesystem::path& ShareFolder();

}  // namespace engine

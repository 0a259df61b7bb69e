#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing if the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Makes the folder, for the user alone, unless it exists. Throws.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Replaces the file in one step, so that a kill or a power cut leaves the old bytes or the new. The file is readable
/// by the user alone. Throws.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine

#pragma once

#include <optional>
#include <string>

namespace game {

/// Runs a hidden command that changes a setting, and gives its reply. Any other text gives nothing.
std::optional<std::string> RunSettingCommand(const std::string& text);

}  // namespace game

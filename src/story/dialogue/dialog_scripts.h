#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The scripts of content/story, in the selected language, as `DialogAnimator::Show` takes them.
struct DialogScriptsV3 {
    /// By key, such as "Chapter1.A1Open" or "MainScreen.T1Fusion". Throws for an unknown one.
    static std::string Get(std::string_view key);

    /// What is said before a stage's first turn, and after it is won.
    static std::optional<std::string> Opening(std::string_view battleKey);
    static std::optional<std::string> Closing(std::string_view battleKey);
    /// What a hero says on being bought.
    static std::optional<std::string> HeroPurchase(int32_t heroId);
};

}  // namespace game

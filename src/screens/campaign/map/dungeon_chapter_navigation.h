#pragma once

#include "ui/navigation/large_button_navigation.h"

namespace game {

/// A page of battle tiles on the hub, or one weekday of the book hunt.
class DungeonChapterNavigation : public LargeButtonNavigationContent {
public:
    void Show(MainScreenManager& manager) override;
    void DungeonClick(MainScreenManager& manager, const std::string& data) const;

    /// Whether its tiles open lobbies.
    bool LobbyDungeon = false;
    CONFIGURED(LobbyDungeon)

private:
    void ShowLock(ImageButton& tile, const Player& player) const;
};

}  // namespace game

#pragma once

#include "screens/campaign/map/level_ids.h"
#include "ui/navigation/large_button_navigation.h"

namespace game {

class TabsSelector;

/// One chapter of the map: its areas with their locks and stars, on the difficulty that its tabs choose.
class StoryChapterAreaNavigation : public LargeButtonNavigationContent {
public:
    void Show(MainScreenManager& manager) override;

    Handle<TabsSelector> DifficultyTabs;
    OptionalHandle<ScrollView> Trail;
    WIRED(DifficultyTabs, Trail)

private:
    void ShowStory(MainScreenManager& manager, Difficulty difficulty);
    void UnlockStories2(const Player& player, Difficulty difficulty) const;
    bool CheckForHardmode(const Player& player) const;
    bool CheckForNightmareMode(const Player& player) const;
    void ScrollToProgress() const;
    int Chapter() const;
};

}  // namespace game

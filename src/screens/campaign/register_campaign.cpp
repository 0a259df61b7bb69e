/*
 * Registers the component types for the story, dungeon, void, ranking, arena and world boss
 * screens, and three event handlers for the lobby and the records. It hands over types and creates
 * no panels itself. Quest types and dialogue types are added separately, by RegisterQuests and
 * RegisterStory.
 */
#include "core/registrar.h"
#include "screens/campaign/arena/ranking_panels.h"
#include "screens/campaign/lobby/dungeon_prep_panel.h"
#include "screens/campaign/map/dungeon_chapter_navigation.h"
#include "screens/campaign/map/story_chapter_area_navigation.h"
#include "screens/campaign/map/story_panel.h"
#include "screens/campaign/preparation/story_prep_panel.h"
#include "screens/campaign/tower/void_panel.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/prices/currency_holder.h"
#include "ui/rewards/reward_holder.h"

namespace game {

void RegisterCampaign(Registrar& add) {
    add.Components.Add<StoryPanel, StoryChapterNavigation, StoryChapterAreaNavigation, DungeonChapterNavigation>();
    add.Components.Add<PreparationPanel, StoryPrepPanel, DungeonPrepPanel, VoidPanel, VoidPanelObject>();
    add.Components.Add<RankingPanel, ArenaPanel, WorldBossPanel>();
    add.Components.Add<ArenaLargeNavigationButton, WorldBossLargeNavigationButton>();
    add.Handlers.Add<MultiplayerLobbyEvent, ArenaRecordsEvent, WorldBossRecordsEvent>();
}

}  // namespace game

/*
 * Shows a page of battle tiles, greys those that are locked and sends a tap on to the right place.
 * Show gives each tile its click and lock, and on a weekday's page also the day's picture.
 * TileLocks decides what opens a tile, while DungeonClick chooses by the tile's id and by
 * LobbyDungeon between a lobby request, another panel and the battle preparation.
 */
#include "screens/campaign/map/dungeon_chapter_navigation.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "screens/campaign/lobby/lobby_requests.h"
#include "screens/campaign/map/story_panel.h"
#include "screens/campaign/preparation/story_prep_panel.h"
#include "screens/campaign/tower/void_panel.h"
#include "ui/navigation/image_button.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

/// What opens a tile: a player level, or a win.
struct TileLock {
    std::string_view Tile;
    const char* Message;
    int32_t Level = 0;
    /// For a book hunt, the page's weekday follows.
    std::string_view Win{};
};

constexpr TileLock TileLocks[] = {
    {.Tile = "100-2", .Message = "Unlocks at Level 5", .Level = 5},
    {.Tile = "100-1", .Message = "Unlocks at Level 7", .Level = 7},
    {.Tile = "200-1", .Message = "Unlocks at Level 5", .Level = 5},
    {.Tile = "1-15", .Message = "Unlocks after defeating Area 1-14", .Win = "1-14"},
    {.Tile = "2-15", .Message = "Unlocks after defeating Area 2-14", .Win = "2-14"},
    {.Tile = "3-15", .Message = "Unlocks after defeating Area 3-14", .Win = "3-14"},
    {.Tile = "4-15", .Message = "Unlocks after defeating Area 4-14", .Win = "4-14"},
    {.Tile = "100-4-1", .Message = ""},
    {.Tile = "100-4-2", .Message = "Unlocks after defeating Easy", .Win = "100-4-1-"},
    {.Tile = "100-4-3", .Message = "Unlocks after defeating Normal", .Win = "100-4-2-"},
    {.Tile = "100-4-4", .Message = "Unlocks after defeating Hard", .Win = "100-4-3-"},
};

void AskCreateOrJoin(MainScreenManager& manager, const std::string& dungeon) {
    const auto enter = [&manager, dungeon](int64_t lobbyId) -> Action {
        // The actions run after AskCreateOrJoin has returned, so they hold their own copy of the
        // dungeon's id.
        return [&manager, dungeon, lobbyId] {
            manager.AnnouncementPanel->Close();
            RequestLobby(manager, dungeon, BattleMode::Dungeon, lobbyId);
        };
    };
    manager.AnnouncementPanel->Show(Translate::String("Do you want to create a new game or join an existing game?"),
                                    enter(NewLobby), enter(AnyOpenLobby), Translate::String("Create"),
                                    Translate::String("Join"));
}

}  // namespace

void DungeonChapterNavigation::Show(MainScreenManager& manager) {
    LargeButtonNavigationContent::Show(manager);
    const std::optional<int> weekday = WeekdayOf(Data);
    for (const auto& tile : Buttons) {
        tile->OnClick = [this, &manager, data = tile->Data] { DungeonClick(manager, data); };
        ShowLock(*tile, *manager.Player);
        if (!weekday || BookHuntTier(tile->Data) == 0) continue;

        const BookHuntDay& day = BookHuntDays.at(*weekday);
        // Comes after ShowLock, so on another day the tile is grey even if its win is done.
        if (*weekday != DateTime::Now().DayOfWeek()) tile->SetGray(Translate::String(day.LockMessage));
        ResourceConsts::GetAreaImageById(day.Area, *tile->Image);
    }
}

void DungeonChapterNavigation::ShowLock(ImageButton& tile, const Player& player) const {
    for (const TileLock& lock : TileLocks) {
        if (lock.Tile != tile.Data) continue;
        // On the Monday page, tile 100-4-2 needs the win 100-4-1-Monday, so each weekday is worked
        // through on its own; outside the hunt, 2-15 needs just 2-14.
        const std::string win = std::string(lock.Win) + (BookHuntTier(tile.Data) != 0 ? Data : "");
        // Level and win must both be met, and an entry leaves out what it does not need. The test
        // for an empty win is on lock.Win, because for 100-4-1 the joined text already holds the
        // weekday.
        const bool isOpen = player.Level >= lock.Level && (lock.Win.empty() || IsDone(player, win));
        isOpen ? tile.SetWhite("") : tile.SetGray(Translate::String(lock.Message));
    }
}

void DungeonChapterNavigation::DungeonClick(MainScreenManager& manager, const std::string& data) const {
    constexpr int monday = 1;
    const UiContainer& ui = *manager.UiContainer;
    if (LobbyDungeon) {
        // On a lobby page, 200-1 asks for a duel and 1-15 asks whether to create or join; a tile
        // with neither kind of id does nothing.
        if (data == ArenaLevel) RequestLobby(manager, data, BattleMode::Duel);
        if (data.ends_with("-15")) AskCreateOrJoin(manager, data);
    } else if (data == VoidTower) {
        ui.VoidPanel->Show(manager);
    } else if (data == "100-4") {
        ui.BookHuntPanel->Show(manager);
    } else if (BookHuntTier(data) != 0) {
        // Weekdays count from Sunday as 0; a page whose Data names no weekday falls back to
        // Monday.
        ui.BattlePrepPanel->Show(manager, data, WeekdayOf(Data).value_or(monday));
    } else {
        ui.BattlePrepPanel->Show(manager, data, Difficulty::Normal);
    }
}

}  // namespace game

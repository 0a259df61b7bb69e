/*
 * Shows a chapter's areas on the difficulty picked by a tab, with stars, locks and a scroll to
 * where the player left off. Show builds the tabs, and a tab's click runs ShowStory and stores the
 * choice. ShowStory ties every tile to that difficulty, then sets the locks and scrolls, in that
 * order because the scroll reads which tiles are enabled. KeyComparer2 names the one level that
 * must be won before an area opens.
 */
#include "screens/campaign/map/story_chapter_area_navigation.h"

#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "engine/ui/scroll_view.h"
#include "screens/campaign/preparation/story_prep_panel.h"
#include "ui/navigation/image_button.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

std::string LastArea(int chapter, Difficulty difficulty) {
    return WithDifficulty(fmt::format("{0}-14", chapter), difficulty);
}

/// The level that must be won before an area opens; the game's first area has none.
std::optional<std::string> KeyComparer2(std::string_view plainId, Difficulty difficulty) {
    const auto parts = Split(plainId, '-');
    const int chapter = ParseInt(parts.at(0)).value(), area = ParseInt(parts.at(1)).value();
    // 3-7 on Hard needs 3-6-h.
    if (area > 1) return WithDifficulty(fmt::format("{0}-{1}", chapter, area - 1), difficulty);
    // A first area depends on the last area of an easier step: 3-1 needs 3-14-h on Nightmare, 3-14
    // on Hard and 2-14 on Normal.
    if (difficulty == Difficulty::Nightmare) return LastArea(chapter, Difficulty::Hard);
    if (difficulty == Difficulty::Hard) return LastArea(chapter, Difficulty::Normal);
    if (chapter > 1) return LastArea(chapter - 1, Difficulty::Normal);
    return std::nullopt;
}

}  // namespace

void StoryChapterAreaNavigation::Show(MainScreenManager& manager) {
    LargeButtonNavigationContent::Show(manager);
    const auto choose = [this, &manager](int tab) {
        ShowStory(manager, static_cast<Difficulty>(tab));
        Pref<int>{DifficultyKey(), 0}.Set(tab);
    };
    const std::vector<Tab> tabs{
        {.Title = Translate::String("Normal"), .OnClick = choose},
        {.Title = Translate::String("Hard"), .OnClick = choose, .Disabled = !CheckForHardmode(*manager.Player)},
        {.Title = Translate::String("Nightmare"),
         .OnClick = choose,
         .Disabled = !CheckForNightmareMode(*manager.Player)}};

    // The choice is kept for the device, so it may be another account's, or damaged.
    const int stored = Pref<int>{DifficultyKey(), 0}.Get();
    // The range is checked before the tab is looked up, which would throw outside it; a stored 2
    // whose Nightmare tab is disabled falls back to Normal.
    const bool isOpen = stored >= 0 && stored < std::ssize(tabs) && !tabs.at(stored).Disabled;
    DifficultyTabs->Show(tabs, isOpen ? stored : 0);
}

void StoryChapterAreaNavigation::ShowStory(MainScreenManager& manager, Difficulty difficulty) {
    for (const auto& tile : Buttons) {
        tile->OnClick = [&manager, id = tile->Data, difficulty] {
            manager.UiContainer->BattlePrepPanel->Show(manager, id, difficulty);
        };
        tile->SetStars(manager.Player->GetStoryComplete("Stars-" + WithDifficulty(tile->Data, difficulty)));
    }
    UnlockStories2(*manager.Player, difficulty);
    ScrollToProgress();
}

void StoryChapterAreaNavigation::UnlockStories2(const Player& player, Difficulty difficulty) const {
    for (const auto& tile : Buttons) {
        const auto key = KeyComparer2(tile->Data, difficulty);
        !key || IsDone(player, *key) ? tile->SetWhite() : tile->SetGray();
    }
}

bool StoryChapterAreaNavigation::CheckForHardmode(const Player& player) const {
    return IsDone(player, LastArea(Chapter(), Difficulty::Normal));
}

bool StoryChapterAreaNavigation::CheckForNightmareMode(const Player& player) const {
    // Nightmare in chapter 2 needs both 5-14-h and 2-14-h.
    return IsDone(player, "5-14-h") && IsDone(player, LastArea(Chapter(), Difficulty::Hard));
}

void StoryChapterAreaNavigation::ScrollToProgress() const {
    // Tiles carry plain ids, so a last played 3-7-nm is compared as 3-7.
    const std::string previous = ReplaceAll(ReplaceAll(Prefs::SaveAdventureProgress.Get(), "-h", ""), "-nm", "");
    Handle<ImageButton> target;
    for (const auto& tile : Buttons) {
        // Ends on the last played area, or on the last enabled one if that area is in another
        // chapter.
        if (tile->Enabled || tile->Data == previous) target = tile;
        if (tile->Data == previous) break;
    }
    if (Trail && target) Trail->ScrollTo(target->GetNode().Get<Box>());
}

int StoryChapterAreaNavigation::Chapter() const {
    // Data must be the word Chapter and a number: Chapter3 gives 3.
    return ParseInt(ReplaceAll(Data, "Chapter", "")).value();
}

}  // namespace game

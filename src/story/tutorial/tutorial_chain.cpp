// Which of the home screen's introductions is due.

#include "core/home/main_screen_manager.h"
#include "screens/campaign/login_rewards/login_reward_panels.h"
#include "story/dialogue/dialog_animator.h"
#include "story/dialogue/dialog_scripts.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/name_entry/name_selection_panel.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

// When an introduction is recorded as complete. Saved at the start, it is not offered again even
// if the player leaves halfway; saved at the end of the overlay, it stays due until the overlay's
// finish callback runs.
enum class SavedAt { Start, DialogueEnd, OverlayEnd };

/// A dialogue, and the overlay that follows it.
struct Introduction {
    TutorialType Type;
    std::string_view Script;
    game::SavedAt SavedAt;
};

constexpr Introduction HeroPurchase{TutorialType::FirstHeroPurchase, "MainScreen.T1PurchaseHero", SavedAt::OverlayEnd};
constexpr Introduction Hunts{TutorialType::FirstHunt, "MainScreen.T1FirstHunt", SavedAt::Start};
constexpr Introduction Fusion{TutorialType::FirstCardFuse, "MainScreen.T1Fusion", SavedAt::Start};
constexpr Introduction Gems{TutorialType::FirstEquipFuse, "MainScreen.T1GemInscription", SavedAt::DialogueEnd};

void Play(const Introduction& introduction, MainScreenManager& home) {
    // Called at all three moments, but saves at just the one that the introduction names. It
    // copies the introduction because the callbacks run after this function has returned, and it
    // refers to the home screen, which must therefore outlive the dialogue and the overlay.
    const auto reach = [introduction, &home](SavedAt moment) {
        if (moment == introduction.SavedAt) home.SaveTutorial(introduction.Type);
    };
    reach(SavedAt::Start);
    home.DialogAnimator->Show(DialogScriptsV3::Get(introduction.Script), home,
                              [reach, type = introduction.Type, &home] {
                                  reach(SavedAt::DialogueEnd);
                                  home.TutorialManager->Show(type, home, [reach] { reach(SavedAt::OverlayEnd); });
                              });
}

}  // namespace

// Starts at most one dialogue per call, since each `Play` ends the check; what else is due waits
// for a later call.
void MainScreenManager::CheckForMainScreenTutorialEvents() {
    if (UiContainer->DailyLoginPanel->IsEnabled()) return;
    const model::Player& player = *Player;
    const auto isDue = [&](TutorialType type, int32_t level) {
        return player.Level >= level && !player.GetTutorialComplete(EnumName(type));
    };

    const bool isNameless = player.PlayerName.empty() || player.PlayerName == "[force-rename]";
    if (isNameless) UiContainer->NameSelectionPanel->Show(*this, {});
    // A level's notice comes before the introductions that the level may have made due.
    if (LevelNotice.IsRunning()) {
        // Runs the whole check again from the top, so every condition is read afresh once the
        // notice is over.
        AfterLevelNotice = [this] { CheckForMainScreenTutorialEvents(); };
        return;
    }
    if (!isNameless) {
        if (isDue(HeroPurchase.Type, 0)) {
            // Without a ticket the purchase stays due, which keeps `FirstHero` waiting, yet the
            // level checks below still run.
            if (player.HeroTicket >= 1) return Play(HeroPurchase, *this);
        } else if (isDue(TutorialType::FirstHero, 4)) {
            // Returns from the whole check, so hunts, fusion and gems wait as well until the
            // player owns some equipment.
            if (player.EquipmentCollection.empty()) return;
            SaveTutorial(TutorialType::FirstHero);
            TutorialManager->Show(TutorialType::FirstHero, *this);
        }
    }

    // Lowest level first: a level 10 player who has done none of these gets the hunts, which are
    // saved at once, so the next check moves on to fusion.
    if (isDue(Hunts.Type, 5)) return Play(Hunts, *this);
    if (isDue(Fusion.Type, 8)) return Play(Fusion, *this);
    if (isDue(Gems.Type, 10) && player.GetBasicCurrency(BasicCurrency::GemGreenCircle) >= 1) Play(Gems, *this);
}

}  // namespace game

/*
 * Fills a grid with a calendar's rewards and remembers what to run once the player closes it. Show
 * rebuilds the grid each time and stores the callback. Close hides the panel first, then runs the
 * callback.
 */
#include "screens/campaign/login_rewards/login_reward_panels.h"

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "ui/rewards/currency_reward.h"

namespace game {

int32_t LoginRewardPanelBase::Today(const Player& player) const {
    const int32_t day = player.LoginRewardTracker.Get(Calendar.Key);
    return Calendar.HasDay(day) ? day : 0;
}

void LoginRewardPanelBase::Show(MainScreenManager& manager, Action onClose) {
    _onClose = std::move(onClose);
    const int32_t today = Today(*manager.Player);
    Grid->DestroyChildren();
    int32_t number = 0;
    for (const Reward& reward : Calendar.Rewards) {
        const LoginRewardDay& day = Day.Instantiate(*Grid);
        day.Number->SetText(Translate::Format("Day {0}", ++number));
        day.Item->SetManager(manager);
        day.Item->SetDataAsReward(reward);
        // With today at 3, days 1 and 2 are dark and day 3 is lit; with today at 0 no day is
        // either.
        day.Item->SetDarken(number < today);
        day.Particles->SetActive(number == today);
    }
    SetActive(true);
}

void LoginRewardPanelBase::Close() {
    SetActive(false);
    // Emptied before the call, so that a callback that shows this panel again can store its own.
    if (const Action onClose = std::exchange(_onClose, nullptr)) onClose();
}

void NewPlayerLoginPanel::Show(MainScreenManager& manager, Action onClose) {
    if (Today(*manager.Player) != 0) LoginRewardPanelBase::Show(manager, std::move(onClose));
}

}  // namespace game

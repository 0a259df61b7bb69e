/*
 * Adds the login calendar components and the handler that shows a granted reward to the registrar.
 */
#include "core/registrar.h"
#include "screens/campaign/login_rewards/daily_login_reward_event.h"
#include "screens/campaign/login_rewards/login_reward_panels.h"
#include "ui/rewards/currency_reward.h"

namespace game {

void RegisterLoginRewards(Registrar& add) {
    add.Components.Add<LoginRewardDay, LoginRewardPanelBase, DailyLoginPanel, NewPlayerLoginPanel>();
    add.Handlers.Add<DailyLoginRewardEvent>();
}

}  // namespace game

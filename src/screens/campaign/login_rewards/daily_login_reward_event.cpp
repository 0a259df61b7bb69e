#include "screens/campaign/login_rewards/daily_login_reward_event.h"

#include "core/home/main_screen_manager.h"
#include "screens/campaign/login_rewards/login_reward_panels.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

/// Every grant accepted since the client started, so that a replayed one shows nothing twice.
struct AcceptedGrants : Service {
    List<DailyLoginRewardModel> Cache;
};

}  // namespace

void DailyLoginRewardEvent::OnHome(const Model& grant, const Sender&, MainScreenManager& manager) {
    LoginRewardPanelBase* own = &*manager.UiContainer->DailyLoginPanel;
    LoginRewardPanelBase* other = &*manager.UiContainer->NewPlayerLoginPanel;
    if (grant.Key == other->Calendar.Key) std::swap(own, other);
    if (grant.Key != own->Calendar.Key) return;

    List<Model>& cache = World::Get<AcceptedGrants>().Cache;
    if (cache.Any([&](const Model& seen) { return seen.CallbackId == grant.CallbackId; })) return;
    cache.Add(grant);
    // Closing the other calendar brings this one up.
    if (other->IsEnabled()) return;

    const Action runChain = [&manager] { manager.CheckForMainScreenTutorialEvents(); };
    const Action showOther = [&manager, other, runChain] { other->Show(manager, runChain); };
    const bool hasSeenOther = cache.Any([&](const Model& seen) { return seen.Key == other->Calendar.Key; });
    own->Show(manager, hasSeenOther ? runChain : showOther);
}

}  // namespace game

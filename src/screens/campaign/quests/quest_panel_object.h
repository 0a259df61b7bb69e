#pragma once

#include "core/prelude.h"

namespace game {

class IManager;
class MainScreenManager;
class RewardHolder;

/// One row of the quest, mission and mail lists. Layouts: `QuestRow`, `MissionRow`.
class QuestPanelObject : public Component {
public:
    /// The identifier of a row that shows the texts it is given; any other takes that quest's translated ones.
    static constexpr int32_t OwnTexts = -1;

    /// Without `claim`, the button is unusable.
    void Show(std::string title, std::string desc, int32_t count, int32_t max, Action claim, bool claimed,
              const List<Shared<Reward>>& rewards, IManager& manager, bool showCount, int32_t identifier);
    void Claimable(Action claim);
    void Claimed();
    /// The claim is on its way: the button says "Claimed" and is unusable.
    void ShowClaimSent();
    void UpdateProgress(int32_t max, int32_t count);

    Handle<Label> Title, Desc, ProgressText;
    Handle<Button> Claim;
    Handle<game::RewardHolder> RewardHolder;
    Handle<Node> Blocker;
    Handle<FillBar> ProgressBar;
    void WireFields(Wirer& wirer);

    int32_t Identifier = 0;

private:
    void OnCreate() override { _gold = ProgressBar->GetColor(); }

    Color _gold;
};

/// Whether a quest or mission is complete and has not been paid out. A null one does not.
bool AwaitsClaim(const Shared<Quest>& quest);
/// Marks the first quest or mail of that identifier, if the list has one.
void SetClaimed(const List<Shared<Quest>>& quests, int32_t identifier, bool isClaimed);
/// The dialog that shows what a claim brought.
void ShowClaimedRewards(MainScreenManager& manager, const List<Shared<Reward>>& rewards,
                        const List<Shared<Equipment>>& equipmentGained);

}  // namespace game

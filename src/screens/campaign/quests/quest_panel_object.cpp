/*
 * Fills one list row with texts, progress, rewards and a claim button, and holds the helpers that
 * quest code shares for testing, marking and announcing claims. Rows are used again for other
 * items, so Show sets or clears whatever the last item left behind. The quest panel and the new
 * player missions both draw through it.
 */
#include "screens/campaign/quests/quest_panel_object.h"

#include "core/helpers/views.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "ui/rewards/reward_holder.h"

namespace game {

void QuestPanelObject::WireFields(Wirer& wirer) {
    WIRE(Title, Desc, ProgressText, Claim, RewardHolder, Blocker, ProgressBar);
}

void QuestPanelObject::Show(std::string title, std::string desc, int32_t count, int32_t max, Action claim, bool claimed,
                            const List<Shared<Reward>>& rewards, IManager& manager, bool showCount,
                            int32_t identifier) {
    // Claimable writes the caption "Claim", so it has to run before Claimed, which replaces it
    // with "Claimed" and disables the button.
    Claimable(std::move(claim));
    claimed ? Claimed() : Blocker->SetActive(false);
    if (identifier != OwnTexts) {
        // The texts are numbered without the servers' quest 7.
        const int32_t key = identifier > 6 ? identifier - 1 : identifier;
        title = Translate::KeyString(fmt::format("_quest_title_{}", key));
        desc = Translate::KeyString(fmt::format("_quest_description_{}", key));
    }
    Title->SetText(std::move(title));
    Desc->SetText(std::move(desc));
    ProgressBar->SetActive(showCount);
    if (showCount) UpdateProgress(max, count);
    // A null list would leave the icons of the row's last use.
    RewardHolder->Empty();
    RewardHolder->Show(rewards, manager, true, true);
}

void QuestPanelObject::Claimable(Action claim) {
    // An empty action also clears the old handler below, so a reused row cannot claim its previous
    // quest.
    const bool isUsable = claim != nullptr;
    Claim->Caption().SetCaption("Claim");
    Claim->SetInteractable(isUsable);
    ToggleOldButtonColor(*Claim, isUsable);
    if (isUsable)
        Claim->SetAction(*this, std::move(claim));
    else
        Claim->OnClick.Clear();
}

void QuestPanelObject::Claimed() {
    ShowClaimSent();
    Blocker->SetActive(true);
}

// Leaves the blocker alone, unlike Claimed, which switches it on as well.
void QuestPanelObject::ShowClaimSent() {
    Claim->SetInteractable(false);
    Claim->Caption().SetCaption("Claimed");
}

void QuestPanelObject::UpdateProgress(int32_t max, int32_t count) {
    constexpr Color green{0.22f, 0.82f, 0.46f, 1};
    const bool isDone = count >= max;
    // A count of 3 out of 8 fills 0.375 of the bar. At or above max the bar is full, though the
    // text still shows the real numbers, such as 12/10. The lower bound of 1 keeps the divisor
    // above zero.
    ProgressBar->SetFill(isDone ? 1 : static_cast<float>(count) / static_cast<float>(std::max(max, 1)));
    // Sets the original colour again as well, since the row may have been green for its last item.
    ProgressBar->SetColor(isDone ? green : _gold);
    ProgressText->SetText(fmt::format("{}/{}", count, max));
}

bool AwaitsClaim(const Shared<Quest>& quest) {
    return quest && quest->Complete && !quest->Claimed;
}

void SetClaimed(const List<Shared<Quest>>& quests, int32_t identifier, bool isClaimed) {
    // The list holds shared records, so the change reaches every holder of the same quest. An
    // identifier that is not found changes nothing.
    const auto quest = quests.Find([&](const Shared<Quest>& each) { return each && each->Identifier == identifier; });
    if (quest) quest->Claimed = isClaimed;
}

void ShowClaimedRewards(MainScreenManager& manager, const List<Shared<Reward>>& rewards,
                        const List<Shared<Equipment>>& equipmentGained) {
    manager.NotificationPanel->Show(Translate::String("REWARDS"), Translate::String("You recieved these rewards!"),
                                    rewards, manager, equipmentGained);
}

}  // namespace game

/*
 * Lists the player's quests of one type and sends claims for them. Refresh groups the quests into
 * chains, builds the items in three passes and hands them to the adapter, which fills the rows of
 * a virtual list. A tap on a claim button runs back through the item's Claim to ClaimOnClick,
 * which sends the request and marks the quest at once. The list itself is not rebuilt then, so the
 * row keeps its place until the next Refresh. The dots on the type buttons are worked out from the
 * player's quests of every type.
 */
#include "screens/campaign/quests/quest_panel.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "model/messages/progress_messages.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

using Chain = List<Shared<Quest>>;

/// Each in the order of its layers, and together in the order of their first quests.
std::vector<Chain> ChainsOf(const Player& player, QuestType type) {
    Chain quests = player.CompleteQuests.Where([&](const auto& quest) { return quest && quest->Type == type; });
    // The sort is stable, so quests of equal layer keep the player's order.
    std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) { return a->Layer < b->Layer; });
    std::vector<Chain> chains;
    std::map<std::string, size_t> places;
    for (const Shared<Quest>& quest : quests) {
        // The size is read before the new chain is added, so it is that chain's index. Factories
        // A, B, A give the places 0, 1, 0, and an existing factory keeps its place.
        const auto [place, isNew] = places.try_emplace(quest->Factory, chains.size());
        if (isNew) chains.emplace_back();
        chains[place->second].Add(quest);
    }
    return chains;
}

}  // namespace

void QuestAdapter::Show(MainScreenManager& manager, std::vector<QuestRecyclerObject> list) {
    _manager = manager;
    Data = std::move(list);
    View().SetItems<QuestPanelObject>(*this, static_cast<int>(Data.size()),
                                      [this](QuestPanelObject& row, int i) { UpdateFromModel(row, Data.at(i)); });
}

void QuestAdapter::UpdateFromModel(QuestPanelObject& row, const QuestRecyclerObject& item) const {
    const Quest& quest = *item.Quest;
    Action claim;
    // The item is captured by copy, so the action does not depend on Data, which the next Show
    // replaces. The row is captured by reference.
    if (item.Claim) claim = [item, &row] { item.Claim(item.Quest, row); };
    row.Identifier = quest.Identifier;
    row.Show(quest.Title, quest.Description, quest.Current, quest.Max, std::move(claim), item.Claimed, quest.RewardPool,
             *_manager, true, quest.Identifier);
}

void QuestPanel::WireFields(Wirer& wirer) {
    WIRE(Holder, MainQuestBtn, DailyQuestBtn, AdventureQuestBtn, DungeonQuestBtn);
}

std::array<std::pair<QuestType, LargeButtonNavigationButton*>, 4> QuestPanel::TypeButtons() const {
    return {{{QuestType::Main, &*MainQuestBtn},
             {QuestType::Daily, &*DailyQuestBtn},
             {QuestType::Adventure, &*AdventureQuestBtn},
             {QuestType::Dungeon, &*DungeonQuestBtn}}};
}

void QuestPanel::Show(MainScreenManager& manager) {
    PanelBase::Show(manager);
    for (const auto& [type, button] : TypeButtons()) {
        button->OnClick = [this, chosen = type] {
            _manager->AudioManager->MenuSFX->PlayButton1();
            FilterQuests(chosen);
        };
    }
    Refresh();
    Holder->View().ScrollToStart();
}

void QuestPanel::FilterQuests(QuestType type) {
    // Stores the new type and compares the old one in a single step. Choosing the current type
    // again keeps the list and its scroll position.
    if (std::exchange(_currentType, type) == type) return;
    Refresh();
    Holder->View().ScrollToStart();
}

void QuestPanel::Refresh(MainScreenManager& manager) {
    _manager = manager;
    Refresh();
}

void QuestPanel::Refresh() {
    const std::vector<Chain> chains = ChainsOf(*_manager->Player, _currentType);
    const auto claim = [this](const Shared<Quest>& quest, QuestPanelObject& row) { ClaimOnClick(quest, row); };
    std::vector<QuestRecyclerObject> list;
    // Claims come first, then open quests, then claimed ones, and a chain can appear in all three
    // passes. If layer 1 is claimed, layer 2 complete and layers 3 and 4 open, the passes list
    // layer 2, then 3, then 1; layer 4 stays hidden until 3 is complete.
    for (const Chain& chain : chains) {
        if (const auto quest = chain.Find(AwaitsClaim)) list.push_back({.Quest = quest, .Claim = claim});
    }
    for (const Chain& chain : chains) {
        if (const auto quest = chain.Find([](const auto& each) { return !each->Complete; })) list.push_back({quest});
    }
    for (const Chain& chain : chains) {
        for (const Shared<Quest>& quest : chain) {
            if (quest->Claimed) list.push_back({.Quest = quest, .Claimed = true});
        }
    }
    Holder->Show(*_manager, std::move(list));
    for (const auto& [type, button] : TypeButtons()) type == _currentType ? button->ToggleOn() : button->ToggleOff();
    TestForCompleteQuests();
}

void QuestPanel::TestForCompleteQuests() const {
    // AwaitsClaim also drops null entries, which lets isOfType read the type without a check.
    const auto waiting = _manager->Player->CompleteQuests.Where(AwaitsClaim);
    for (const auto& [type, button] : TypeButtons()) {
        const auto isOfType = [wanted = type](const Shared<Quest>& quest) { return quest->Type == wanted; };
        GetNotificationButton(*button).SetNotification(waiting.Any(isOfType));
    }
}

void QuestPanel::ClaimOnClick(const Shared<Quest>& quest, QuestPanelObject& row) {
    MainScreenManager& manager = *_manager;
    manager.AudioManager->MenuSFX->PlayButton1();
    manager.Request(
        QuestCompleteModel{.PlayerId = manager.Player->PlayerId, .QuestId = quest->Identifier, .Claim = true});
    row.ShowClaimSent();
    // The row's record may belong to a copy of the player that has since been replaced.
    quest->Claimed = true;
    // Must come before TestForCompleteQuests, which reads these records; otherwise the type would
    // keep its dot for the quest just claimed.
    SetClaimed(manager.Player->CompleteQuests, quest->Identifier, true);
    TestForCompleteQuests();
}

// The dot on the shell's quest button goes even if some quests still wait for a claim.
void QuestPanel::OnClose() {
    _manager->CheckForMainScreenTutorialEvents();
    GetNotificationButton(*_manager->UiContainer->QuestBtn).HideNotification();
}

}  // namespace game

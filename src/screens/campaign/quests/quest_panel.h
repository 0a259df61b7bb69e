#pragma once

#include "core/panels/panel_base.h"

namespace game {

class LargeButtonNavigationButton;
class QuestPanelObject;

/// One item of the quest list.
struct QuestRecyclerObject {
    Shared<model::Quest> Quest;
    bool Claimed = false;
    /// Unset unless it can be claimed.
    std::function<void(const Shared<model::Quest>&, QuestPanelObject&)> Claim{};
};

/// Shows quests in the virtual list of its own node.
class QuestAdapter : public Component {
public:
    void Show(MainScreenManager& manager, std::vector<QuestRecyclerObject> list);
    VirtualList& View() const { return GetNode().Get<VirtualList>(); }

    std::vector<QuestRecyclerObject> Data;

private:
    void UpdateFromModel(QuestPanelObject& row, const QuestRecyclerObject& item) const;

    Handle<MainScreenManager> _manager;
};

/// The quests of one type: what each chain has to claim, what it asks for next, and all that has been claimed.
class QuestPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    void Refresh();
    void Refresh(MainScreenManager& manager);
    void FilterQuests(QuestType type);

    Handle<QuestAdapter> Holder;
    Handle<LargeButtonNavigationButton> MainQuestBtn, DailyQuestBtn, AdventureQuestBtn, DungeonQuestBtn;
    void WireFields(Wirer& wirer);

private:
    void OnClose() override;
    std::array<std::pair<QuestType, LargeButtonNavigationButton*>, 4> TypeButtons() const;
    void ClaimOnClick(const Shared<Quest>& quest, QuestPanelObject& row);
    /// Puts a dot on each type that has something to claim.
    void TestForCompleteQuests() const;

    QuestType _currentType = QuestType::Main;
};

}  // namespace game

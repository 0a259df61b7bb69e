/*
 * Shows the social list and the leaderboard from lists kept on the manager. If a panel opens
 * before its list is there, it sends a request and returns; the reply's event then stores the list
 * and calls Refresh. Refresh filters and sorts the rows and passes them to the adapter.
 */
#include "social/players/player_lists.h"

#include "core/home/main_screen_manager.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

constexpr int32_t LeastListedLevel = 5;
constexpr size_t LeaderboardRows = 51;

// Adventure lists every named player, even with a score of 0. The other views need a score, except
// that a loss is enough in the arena: 0 wins and 3 losses is listed, 0 and 0 is not.
bool IsRanked(const Leaderboard& row, ViewType type) {
    if (row.PlayerName.empty()) return false;
    return type == ViewType::Adventure || row.GetAchievement(AchievementOf(type)) != 0 ||
           (type == ViewType::Arena && row.GetAchievement("ArenaLoss") != 0);
}

}  // namespace

void SocialPanel::Show(MainScreenManager& manager) {
    PanelBase::Show(manager);
    if (manager.SocialList.IsNull()) return manager.Request(SocialModel{.Type = SocialTransactionType::GetAll});
    Refresh(manager.SocialList, manager);
}

void SocialPanel::Refresh(const List<Shared<Social>>& socialList, MainScreenManager& manager) {
    // The null test must come first, since the level and the sort below dereference the record.
    auto rows = socialList.Where([](const Shared<Social>& each) { return each && each->Level >= LeastListedLevel; });
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->LastActive > b->LastActive; });
    Holder->Show(manager, std::move(rows));
}

void LeaderboardPanel::Show(MainScreenManager& manager) {
    PanelBase::Show(manager);
    if (manager.LeaderboardList.IsNull()) return manager.Request(LeaderboardModel{});
    // Opening with a stored list starts at Adventure, whereas a reply refreshes the view held in
    // _state.
    Refresh(manager, ViewType::Adventure);
}

void LeaderboardPanel::Refresh(MainScreenManager& manager, ViewType type) {
    UiContainer::Sfx(manager, "Button1");
    // Must be set before SetListeners, which compares each button with it to choose the one that
    // is on.
    _state = type;
    SetListeners(manager);
    auto rows = manager.LeaderboardList.Where([type](const auto& row) { return row && IsRanked(*row, type); });
    std::ranges::stable_sort(rows, std::greater{},
                             [type](const auto& row) { return row->GetAchievement(AchievementOf(type)); });
    // Cutting after the sort keeps the best rows, and the minimum stops resize from adding null
    // ones: 80 ranked players become 51, while 20 stay 20.
    rows.resize(std::min(rows.size(), LeaderboardRows));
    Holder->Show(manager, rows, type);
}

void LeaderboardPanel::SetListeners(MainScreenManager& manager) {
    const auto offer = [&](LargeButtonNavigationButton& button, ViewType type) {
        button.OnClick = [this, &manager, type] { Refresh(manager, type); };
        type == _state ? button.ToggleOn() : button.ToggleOff();
    };
    offer(*AdventureView, ViewType::Adventure);
    offer(*AdventureHardView, ViewType::AdventureHard);
    offer(*ArenaView, ViewType::Arena);
}

void SocialEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SocialList = reply.All;
    manager.UiContainer->SocialPanel->Refresh(reply.All, manager);
    manager.SetLoadingScreen(false);
}

void LeaderboardEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    // Stored first because Refresh takes its rows from the manager and not from the reply.
    manager.LeaderboardList = reply.Leaderboard;
    manager.UiContainer->LeaderboardPanel->Refresh(manager);
    manager.SetLoadingScreen(false);
}

}  // namespace game

/*
 * Binds player records to the rows of three kinds of list. SocialAdapter keeps its list so that it
 * can be edited in place, and each edit ends in Rebind, while LeaderboardAdapter leaves its
 * records to the binding callback. SocialListAdapter works through view holders that are created
 * once and bound to a position later.
 */
#include "social/players/player_adapters.h"

#include <stdexcept>

#include "core/home/main_screen_manager.h"

namespace game {
namespace {

template <class Record>
Action PopupFor(const Shared<Record>& record, MainScreenManager& manager) {
    // The action shares ownership of the record but only refers to the manager, which must
    // therefore outlive the row. The record must not be null when the row is tapped.
    return [record, &manager] {
        manager.PlayerViewerPopup->Show(*record, std::make_shared<SocialPlayerPopup>(manager, record->PlayerId));
    };
}

/// A recycled row of players.
struct SocialObjectViewHolder : ViewHolder {
    explicit SocialObjectViewHolder(SocialObject& row) : ViewHolder(row.GetNode()), Row(row) {}

    Handle<SocialObject> Row;
};

}  // namespace

void SocialAdapter::Show(MainScreenManager& manager, List<Shared<Social>> players) {
    // Rebind gives *_manager to every row's action, so Show has to come before the other methods
    // are used.
    _manager = manager;
    SetItems(std::move(players));
    GetNode().Get<VirtualList>().ScrollToStart();
}

void SocialAdapter::SetItems(List<Shared<Social>> players) {
    _data = std::move(players);
    Rebind();
}

void SocialAdapter::AddItemsAt(int index, const List<Shared<Social>>& players) {
    // An index equal to the count is allowed and appends: with 3 players, 3 is valid and 4 throws.
    if (index < 0 || index > _data.Count()) throw std::out_of_range("there is no such place in the list");
    _data.insert(_data.begin() + index, players.begin(), players.end());
    Rebind();
}

void SocialAdapter::RemoveItemsFrom(int index, int count) {
    // Subtracting avoids the overflow that index + count could cause. With 10 players and index 8,
    // a count of 2 passes and 3 throws; an index past the end makes the difference negative, so it
    // throws even for a count of 0.
    if (index < 0 || count < 0 || count > _data.Count() - index) throw std::out_of_range("there are no such rows");
    _data.erase(_data.begin() + index, _data.begin() + index + count);
    Rebind();
}

void SocialAdapter::Rebind() {
    GetNode().Get<VirtualList>().SetItems<SocialObject>(*this, _data.Count(), [this](SocialObject& row, int index) {
        row.RefreshData(*_data[index]);
        row.OnClick = PopupFor(_data[index], *_manager);
    });
}

void LeaderboardAdapter::Show(MainScreenManager& manager, const List<Shared<Leaderboard>>& rows, ViewType type) {
    auto& list = GetNode().Get<VirtualList>();
    list.SetItems<SocialObject>(*this, rows.Count(), [rows, type, &manager](SocialObject& row, int index) {
        row.RefreshData(*rows[index], type);
        row.SetPlace(index + 1);
        row.OnClick = PopupFor(rows[index], manager);
    });
    list.ScrollToStart();
}

void SocialListAdapter::Refresh(List<Shared<Social>> players, Prefab<SocialObject> row) {
    _players = std::move(players);
    _row = row;
    NotifyDatasetChanged();
}

std::unique_ptr<ViewHolder> SocialListAdapter::OnCreateViewHolder(Node& parent) {
    return std::make_unique<SocialObjectViewHolder>(_row.Instantiate(parent));
}

void SocialListAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    // The cast holds because OnCreateViewHolder makes no other type of holder.
    static_cast<SocialObjectViewHolder&>(holder).Row->RefreshData(*_players[position]);
}

}  // namespace game

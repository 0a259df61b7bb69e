#pragma once

#include "social/players/social_object.h"
#include "ui/lists/recycler_view.h"

namespace game {

/// Shows players in the `VirtualList` on its node. A tap on a row opens the player popup.
class SocialAdapter : public Component {
public:
    /// Starts from the top.
    void Show(MainScreenManager& manager, List<Shared<Social>> players);
    /// These keep the scroll offset, and throw `std::out_of_range` for a place outside the list.
    void SetItems(List<Shared<Social>> players);
    void AddItemsAt(int index, const List<Shared<Social>>& players);
    void RemoveItemsFrom(int index, int count);

private:
    void Rebind();

    Handle<MainScreenManager> _manager;
    List<Shared<Social>> _data;
};

/// The same for a ranking, with each row's place and its score in one view.
class LeaderboardAdapter : public Component {
public:
    void Show(MainScreenManager& manager, const List<Shared<Leaderboard>>& rows, ViewType type);
};

/// Shows players in a recycler list, in rows of the caller's template that open nothing.
class SocialListAdapter : public RecyclerView {
public:
    void Refresh(List<Shared<Social>> players, Prefab<SocialObject> row);

private:
    std::unique_ptr<ViewHolder> OnCreateViewHolder(Node& parent) override;
    void OnBindViewHolder(ViewHolder& holder, int position) override;
    int GetItemCount() const override { return _players.Count(); }

    List<Shared<Social>> _players;
    Prefab<SocialObject> _row;
};

}  // namespace game

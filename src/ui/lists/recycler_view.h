#pragma once

#include "core/prelude.h"

namespace game {

/// A row of a `RecyclerView`; a subclass keeps the row's widgets.
class ViewHolder {
public:
    explicit ViewHolder(Node& itemView) : ItemView(itemView) {}
    virtual ~ViewHolder() = default;

    int GetAdapterPosition() const { return CurrentIndex; }

    Handle<Node> ItemView;
    int LastIndex = 0;
    int CurrentIndex = 0;
};

/// Feeds the `VirtualList` on its node, which makes only the rows in view and reuses them. The list's own `cell`, `gap`
/// and `scroll` give the row size, spacing and orientation.
class RecyclerView : public Component {
public:
    /// Binds the rows again, from item 0.
    void NotifyDatasetChanged();
    /// Each ignores a position outside the list. A press stops an animated scroll.
    void ScrollTo(int position);
    void SmothScrollTo(int position);
    /// Animates to that fraction of the way, on the list's axis.
    void ScrollBy(Vec2 fraction);

    /// Lays the rows out from the bottom, or from the right.
    bool IsReverse = false;
    CONFIGURED(IsReverse)

protected:
    /// Makes one row under `parent`.
    virtual std::unique_ptr<ViewHolder> OnCreateViewHolder(Node& parent) = 0;
    virtual void OnBindViewHolder(ViewHolder& holder, int position) = 0;
    virtual int GetItemCount() const = 0;

    void OnCreate() override;

private:
    Vec2 Range() const;
    /// The scroll offset that puts the item first in the view; none outside the list.
    std::optional<Vec2> OffsetOf(int position) const;

    Handle<VirtualList> _list;
    std::map<const Node*, std::unique_ptr<ViewHolder>> _holders;
};

}  // namespace game

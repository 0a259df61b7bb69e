/*
 * Connects a `VirtualList` to the holders that a subclass makes and binds. The factory files each
 * new holder under its row's node, and binding finds it again by that node when the list reuses
 * the row. A reversed list mirrors item positions onto cells, and scrolling mirrors its offsets to
 * match.
 */
#include "ui/lists/recycler_view.h"

#include "engine/ui/canvas.h"

namespace game {

void RecyclerView::OnCreate() {
    _list = GetNode().Get<VirtualList>();
    _list->SetFactory([this](Node& parent) -> Node& {
        std::unique_ptr<ViewHolder> holder = OnCreateViewHolder(parent);
        Node& row = *holder->ItemView;
        // The map owns the holder from here on; `row` was read first because the move empties
        // `holder`.
        _holders[&row] = std::move(holder);
        return row;
    });
    NotifyDatasetChanged();
}

void RecyclerView::NotifyDatasetChanged() {
    _list->SetItems(*this, GetItemCount(), [this](Node& row, int cell) {
        ViewHolder& holder = *_holders.at(&row);
        // With 10 items, cell 0 holds item 9 and cell 9 holds item 0, which is why a reversed list
        // starts at the far end.
        const int position = IsReverse ? _list->Count() - 1 - cell : cell;
        holder.LastIndex = std::exchange(holder.CurrentIndex, position);
        OnBindViewHolder(holder, position);
    });
    _list->ScrollToFraction(IsReverse ? 1 : 0);
}

void RecyclerView::ScrollTo(int position) {
    if (const auto offset = OffsetOf(position)) _list->SetScrollOffset(*offset);
}

void RecyclerView::SmothScrollTo(int position) {
    if (const auto offset = OffsetOf(position)) _list->GlideTo(*offset);
}

void RecyclerView::ScrollBy(Vec2 fraction) {
    _list->GlideTo((IsReverse ? 1.0f - fraction : fraction) * Range());
}

Vec2 RecyclerView::Range() const {
    World::Get<Canvas>().Update();
    return _list->ScrollRange();
}

std::optional<Vec2> RecyclerView::OffsetOf(int position) const {
    if (position < 0 || position >= _list->Count()) return std::nullopt;
    const Vec2 range = Range();
    // Cells of 100 with a gap of 10 put item 3 at 330. A range of 250 limits that to 250, and a
    // reversed list with a range of 1000 scrolls to 670.
    const Vec2 offset = glm::min((_list->Style().Cell + _list->Style().Gap) * static_cast<float>(position), range);
    return IsReverse ? range - offset : offset;
}

}  // namespace game

/*
 * Works out where each item's cell would lie, but keeps boxes only for those in view.
 * ArrangeContent computes the lattice for the room and places the live cells. Settle then turns
 * the scroll offset into a span of indices, and ShowItems moves cells outside it to the spares,
 * takes or makes cells for the indices that lack one, and binds them. A new cell asks for another
 * layout, which gives it its place.
 */
#include "engine/ui/virtual_list.h"

#include <cmath>

#include "engine/scene/wirer.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/canvas.h"

namespace engine {

void VirtualList::Configure(const Attributes& attributes) {
    ScrollView::Configure(attributes);
    if (Style().Cell[MainAxis()] <= 0) throw ContentError("a VirtualList needs the length of a 'cell'");
    _namesTemplate = attributes.Has("Item");
}

void VirtualList::OnCreate() {
    if (_namesTemplate || GetNode().FindNamed("Item")) Wirer{GetNode(), *GetNode().Source()}.Wire("Item", _template);
}

void VirtualList::SetItems(const Object& owner, int count, Binder bind) {
    _bind.Clear();
    _bind.Add(owner, std::move(bind));
    SetCount(count);
}

void VirtualList::SetCount(int count) {
    _count = std::max(count, 0);
    // Makes ShowItems bind the cells that stay in view as well, even if the count is the same;
    // Refresh relies on this.
    _isStale = true;
    Relayout();
}

Node* VirtualList::CellOf(int index) const {
    const auto cell = _cells.find(index);
    return cell != _cells.end() && cell->second ? &cell->second->GetNode() : nullptr;
}

void VirtualList::ScrollToItem(int index) {
    if (index >= 0 && index < _count) Seek([this, index] { return PlaceOf(index); });
}

void VirtualList::GlideToItem(int index) {
    // PlaceOf reads the lattice of the last layout, so pending changes to the count or size must
    // be laid out first.
    GetCanvas().Update();
    if (index >= 0 && index < _count) GlideTo(PlaceOf(index));
}

VirtualList::Lattice VirtualList::LatticeFor(Vec2 room) const {
    const BoxStyle& style = Style();
    const int along = MainAxis();
    const int across = 1 - along;
    const float gap = style.Gap[across];
    Lattice lattice{style.Columns > 0 ? style.Columns : CellsThatFit(room[across], style.Cell[across], gap),
                    style.Cell};
    const auto lanes = static_cast<float>(lattice.Lanes);
    // Cells without a size across share the room: 320 wide with a gap of 10 and three lanes gives
    // 330 / 3 - 10 = 100.
    if (lattice.Cell[across] <= 0) lattice.Cell[across] = std::max(0.0f, (room[across] + gap) / lanes - gap);
    lattice.Pitch = lattice.Cell + style.Gap;
    const Spread spread{style.JustifyChildren, room[across] + gap - lanes * lattice.Pitch[across], lattice.Lanes};
    lattice.Start[across] = spread.Start;
    lattice.Pitch[across] += spread.Between;
    const float lines = std::ceil(static_cast<float>(_count) / lanes);
    // Each pitch includes a gap, so the one after the last line comes off: 7 items in three lanes,
    // 50 long with a gap of 10, take 3 * 60 - 10 = 170. An empty list stays at 0.
    lattice.Extent[along] = std::max(0.0f, lines * lattice.Pitch[along] - style.Gap[along]);
    lattice.Extent[across] = lanes * (lattice.Cell[across] + gap) - gap;
    return lattice;
}

Vec2 VirtualList::PlaceOf(int index) const {
    glm::ivec2 steps{index % _lattice.Lanes};
    steps[MainAxis()] = index / _lattice.Lanes;
    return _lattice.Start + Vec2{steps} * _lattice.Pitch;
}

float VirtualList::ContentWidth() {
    return LatticeFor(Vec2{0}).Extent.x;
}

float VirtualList::ContentHeight(float width) {
    return LatticeFor({width, 0}).Extent.y;
}

void VirtualList::ArrangeContent(const Rect& room) {
    _room = room;
    _lattice = LatticeFor(room.Size());
    for (const auto& [index, cell] : _cells) {
        if (!cell || !cell->IsActive() || cell->GetNode().IsDestroyed()) continue;
        const Vec2 origin = room.Origin() + PlaceOf(index);
        BoxLayout::PlaceWithin(*cell, {origin.x, origin.y, _lattice.Cell.x, _lattice.Cell.y});
    }
    SetExtent(_lattice.Extent, room.Size());
}

void VirtualList::Settle() {
    ScrollView::Settle();
    const int along = MainAxis();
    // Cells begin at the room's origin, inside the padding, so the offset is measured from there.
    const float start = ScrollOffset()[along] - _room.Origin()[along];
    const float view = Size()[along];
    const auto firstOfLine = [this](float line) {
        return std::clamp(static_cast<int>(line) * _lattice.Lanes, 0, _count);
    };
    ShowItems(firstOfLine(std::floor(start / _lattice.Pitch[along])),
              firstOfLine(std::ceil((start + view) / _lattice.Pitch[along])));
}

void VirtualList::ShowItems(int first, int end) {
    const bool isStale = std::exchange(_isStale, false);
    std::erase_if(_cells, [&](const auto& entry) {
        const bool stays = entry.second && entry.first >= first && entry.first < end;
        if (!stays) _spare.push_back(entry.second);
        return !stays;
    });
    // Binding may shorten the list.
    for (int index = first; index < std::min(end, _count); ++index) {
        const bool isNew = !_cells.contains(index);
        if (isNew) {
            _cells.emplace(index, TakeCell());
            Relayout();
        }
        if (isNew || isStale) _bind(_cells[index]->GetNode(), index);
    }
    // Spares are hidden only after the loop has reused what it needs, so a cell that moves from
    // one end to the other is not switched off in between.
    for (const Handle<Box>& cell : _spare) {
        if (cell) cell->SetActive(false);
    }
    KeepCellsInOrder();
}

/// So that searches and the list of what is visible meet the items as the player does.
void VirtualList::KeepCellsInOrder() {
    int place = 0;
    for (const auto& entry : _cells) entry.second->GetNode().SetSiblingIndex(place++);
}

Box& VirtualList::TakeCell() {
    // Spare cells may have been destroyed meanwhile; their dead handles must go before the last
    // one is dereferenced.
    std::erase_if(_spare, [](const Handle<Box>& cell) { return !cell; });
    if (_spare.empty()) return (_factory ? _factory(GetNode()) : _template.Instantiate(GetNode())).Get<Box>();
    Box& cell = *_spare.back();
    _spare.pop_back();
    cell.SetActive(true);
    return cell;
}

}  // namespace engine

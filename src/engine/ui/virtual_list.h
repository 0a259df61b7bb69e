#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// A list or grid of equal cells, of which only those in view exist. A cell is reused for one item after another, so
/// binding must set everything that differs between items.
class VirtualList : public ScrollView {
public:
    using Binder = std::function<void(Node& cell, int index)>;

    /// Shows `count` items and keeps the scroll offset. Cells are bound at the end of the frame and as they come into
    /// view, for as long as the owner lives.
    void SetItems(const Object& owner, int count, Binder bind);
    /// The same, given the cell's `T`: `List->SetItems<RankRow>(*this, count, [](RankRow& row, int index) { ... })`.
    template <class T, class Bind>
    void SetItems(const Object& owner, int count, Bind bind) {
        SetItems(owner, count, [bind = std::move(bind)](Node& cell, int index) { bind(cell.Get<T>(), index); });
    }
    void SetCount(int count);
    int Count() const { return _count; }
    /// Binds the cells in view again.
    void Refresh() { SetCount(_count); }

    /// Makes cells by code instead of from the `Item` template. The function adds one box to the node that it is given.
    void SetFactory(std::function<Node&(Node& parent)> factory) { _factory = std::move(factory); }
    /// Null while the item is out of view.
    Node* CellOf(int index) const;
    /// Each puts the item at the start of the view, or as near as it can; an index outside the list is ignored.
    void ScrollToItem(int index);
    void GlideToItem(int index);

protected:
    void OnCreate() override;
    void Configure(const Attributes& attributes) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void ArrangeContent(const Rect& room) override;
    void Settle() override;

private:
    /// How the cells divide some room.
    struct Lattice {
        int Lanes = 1;
        Vec2 Cell{0};
        Vec2 Pitch{0};
        Vec2 Start{0};
        Vec2 Extent{0};
    };

    Lattice LatticeFor(Vec2 room) const;
    Vec2 PlaceOf(int index) const;
    Box& TakeCell();
    void ShowItems(int first, int end);
    void KeepCellsInOrder();

    Prefab<> _template;
    std::function<Node&(Node&)> _factory;
    Event<Node&, int> _bind;
    std::map<int, Handle<Box>> _cells;
    std::vector<Handle<Box>> _spare;
    Lattice _lattice;
    Rect _room;
    int _count = 0;
    bool _isStale = false;
    bool _namesTemplate = false;
};

}  // namespace engine

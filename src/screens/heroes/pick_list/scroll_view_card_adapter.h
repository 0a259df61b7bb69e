#pragma once

#include "screens/heroes/pick_list/filter_type.h"

namespace game {

/// What a pick list allows. The defaults are the deck editor's.
struct PickRules {
    /// Whether items of one template and colour share a view.
    bool IsStackingLeft = true;
    bool IsStackingRight = true;
    /// How many items of one template, in any colour, may be selected.
    int32_t VerifyCount = 3;
    bool LockBlocking = false;
    /// Whether an emptied stack of the selection gives up its place.
    bool DestroyOnLtR = false;
    /// Whether the collection narrows to the selected kind, whatever the filter.
    bool ConsolidateCollectionOnSelection = false;
    bool LeftSideMustBeIdentical = false;
};

/// One stack of a pick list.
template <class Item>
struct ScrollViewCardViewHolder {
    bool IsEmpty() const { return Cards.empty(); }
    int32_t Count() const { return Cards.Count(); }
    void AddToStack(Shared<Item> item) { Cards.Add(std::move(item)); }
    Shared<Item> PullFromStack() {
        Shared<Item> oldest = Cards.front();
        Cards.erase(Cards.begin());
        return oldest;
    }

    /// Oldest first.
    List<Shared<Item>> Cards;
    int32_t Identifier = 0;
    /// Its place, on a side that has slots.
    size_t Slot = 0;
};

/// Items of one kind, which may stack and be fused, have the same code: "<12:Green>".
std::string GetLightCheatCode(const IFusableObject& item);

/// A two-sided list: a tap moves one item between the collection (right) and the selection (left). The stacks are
/// plain data and only those in sight have views, so its cost hardly depends on the size of the collection.
/// It exists for cards, equipment and gems, each with its own view.
template <class Item, class View>
class ScrollViewCardAdapter : public Object {
public:
    using Items = List<Shared<Item>>;
    using Holder = ScrollViewCardViewHolder<Item>;

    /// Fills the sides.
    virtual void Create() = 0;

    /// The two taps. A refused pick changes nothing.
    void RightToLeft(Holder& holder);
    void LeftToRight(Holder& holder);

    Items GetLeftList() const;
    int32_t LeftCount() const { return GetLeftList().Count(); }
    /// The selection, then the collection.
    Items GetList() const;

    /// The collection shows nothing until it has been given a filter.
    void SetFilterRight(FilterType filter);
    /// Takes a newer record of a listed item, known by its `ElementId`.
    void Replace(const Shared<Item>& item);

protected:
    /// The stacks of one side, in the order shown.
    struct Side {
        std::vector<Shared<Holder>> Stacks;
        std::map<std::string, Shared<Holder>> ByKey;
    };

    /// The selection is a list of its own.
    ScrollViewCardAdapter(const Items& list, PickRules rules, VirtualList& rParent, VirtualList& lParent);
    /// The selection is a few views, hidden while their slots are free.
    ScrollViewCardAdapter(const Items& list, PickRules rules, VirtualList& rParent, std::vector<Handle<View>> lParents);

    // For `Create`, which ends with `Redraw`.
    void CreateRightSide(const Shared<Item>& item);
    void CreateLeftSide(const Shared<Item>& item);
    void ClearLeftSide() { _left = {}; }
    void ClearRightSide() { _right = {}; }
    void Redraw();

    const Side& LeftSide() const { return _left; }
    const Side& RightSide() const { return _right; }

    virtual void ItemIsLockedCallback() {}
    /// Both run after every move, in this order.
    virtual void OnConsolidation() {}
    virtual void OnChange(Item&, bool /*isSelected*/) {}
    virtual void OnLongClick(View&) {}

    /// The items by kind, in the order of template and colour.
    const std::vector<Items> Group;

private:
    using Move = void (ScrollViewCardAdapter::*)(Holder&);

    static Holder& AddTo(Side& side, const Shared<Item>& item, bool isStacking);
    bool VerifyLeftSide(const Holder& holder);
    /// The number of slots if there is none.
    size_t FirstFreeSlot() const;
    /// The stacks that the filter, or the selected kind, leaves in the collection.
    std::vector<Shared<Holder>> ConsolidateRightSide() const;
    void AfterMove(Item& item, bool isSelected);
    void Fill(VirtualList& list, std::vector<Shared<Holder>> stacks, Move tap);
    void FillSlots();
    void Bind(View& view, const Shared<Holder>& holder, Move tap);

    const PickRules _rules;
    Handle<VirtualList> _rParent, _lParent;
    std::vector<Handle<View>> _lParents;
    Side _left, _right;
    FilterType _filter = FilterType::None;
};

}  // namespace game

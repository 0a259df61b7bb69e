/*
 * Moves items between a collection and a selection by shifting shared pointers between stacks,
 * then refills the views from those stacks. The constructors only group the items by kind; a
 * subclass fills the sides through `CreateRightSide` and `CreateLeftSide`, which share `AddTo`. A
 * tap reaches `RightToLeft` or `LeftToRight` through the callback that `Bind` sets, and a
 * completed move ends in `AfterMove`. `_left` and `_right` are the record of which side holds an
 * item, and the views are derived from them.
 */
#include "screens/heroes/pick_list/scroll_view_card_adapter.h"

#include "screens/heroes/pick_list/gem_as_object.h"
#include "ui/cards/card_full.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/rewards/currency_reward.h"

namespace game {
namespace {

auto KindOf(const IFusableObject& item) {
    return std::pair{item.Identifier, item.Color};
}

// The map does the sorting: kinds come out by identifier and then colour, while items within a
// kind keep the list's order. For 12 Green, 7 Red, 12 Green the result is one group of 7 Red, then
// one of two 12 Green.
template <class Item>
std::vector<List<Shared<Item>>> GroupByKind(const List<Shared<Item>>& list) {
    std::map<std::pair<int32_t, ColorLevel>, List<Shared<Item>>> kinds;
    for (const Shared<Item>& item : list) kinds[KindOf(*item)].Add(item);
    std::vector<List<Shared<Item>>> groups;
    groups.reserve(kinds.size());
    for (auto& kind : kinds) groups.push_back(std::move(kind.second));
    return groups;
}

FilterType FlagsOf(const IFusableObject& item) {
    return HasColor(item.Color);
}
FilterType FlagsOf(const Card& card) {
    return HasColor(card.Color) | HasType(card.Type);
}

// Catches the item types without an overload of their own, so `LockBlocking` has no effect on
// cards and gems.
bool IsLocked(const IFusableObject&) {
    return false;
}
bool IsLocked(const Equipment& item) {
    return item.Locked;
}

// One name for three different refresh calls lets `Bind` stay generic; a new pair of item and view
// needs an overload here.
void SetRefreshData(CardFull& view, const Shared<Card>& card) {
    view.RefreshData(card);
}
void SetRefreshData(EquipmentProfile& view, const Shared<Equipment>& item) {
    view.RefreshData(item);
}
void SetRefreshData(CurrencyReward& view, const Shared<GemAsObject>& gem) {
    view.SetDataAsInventory(gem->Currency);
}

}  // namespace

std::string GetLightCheatCode(const IFusableObject& item) {
    return fmt::format("<{}:{}>", item.Identifier, EnumName(item.Color));
}

template <class Item, class View>
ScrollViewCardAdapter<Item, View>::ScrollViewCardAdapter(const Items& list, PickRules rules, VirtualList& rParent,
                                                         VirtualList& lParent)
    : Group(GroupByKind(list)), _rules(rules), _rParent(rParent), _lParent(lParent) {}

template <class Item, class View>
ScrollViewCardAdapter<Item, View>::ScrollViewCardAdapter(const Items& list, PickRules rules, VirtualList& rParent,
                                                         std::vector<Handle<View>> lParents)
    : Group(GroupByKind(list)), _rules(rules), _rParent(rParent), _lParents(std::move(lParents)) {}

template <class Item, class View>
auto ScrollViewCardAdapter<Item, View>::AddTo(Side& side, const Shared<Item>& item, bool isStacking) -> Holder& {
    // A stacking side keys by kind, the other by the item's own id, which gives each item its own
    // holder. An emptied holder that is still in the map is found again and refilled in its old
    // position.
    Shared<Holder>& holder = side.ByKey[isStacking ? GetLightCheatCode(*item) : std::to_string(item->ElementId)];
    if (!holder) {
        holder = Make<Holder>();
        holder->Identifier = item->Identifier;
        const auto isLater = [](int32_t id, const Shared<Holder>& other) { return id < other->Identifier; };
        // Keeps the stacks sorted by identifier, with a new one after its equals: a 7 joining 3,
        // 7, 9 lands just before the 9.
        side.Stacks.insert(std::upper_bound(side.Stacks.begin(), side.Stacks.end(), item->Identifier, isLater), holder);
    }
    holder->AddToStack(item);
    return *holder;
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::CreateRightSide(const Shared<Item>& item) {
    AddTo(_right, item, _rules.IsStackingRight);
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::CreateLeftSide(const Shared<Item>& item) {
    // Must be found before `AddTo`: a new holder starts with slot 0 and would make that slot look
    // taken.
    const size_t slot = FirstFreeSlot();
    Holder& holder = AddTo(_left, item, _rules.IsStackingLeft);
    // A count of 1 means that the stack has just begun or been refilled; a larger stack keeps the
    // slot it has.
    if (holder.Count() == 1) holder.Slot = slot;
}

// With slots 0 and 2 of three taken the result is 1, and with all taken it is 3, which
// `VerifyLeftSide` reads as no room. Without slots the result is 0.
template <class Item, class View>
size_t ScrollViewCardAdapter<Item, View>::FirstFreeSlot() const {
    size_t slot = 0;
    const auto takesIt = [&slot](const Shared<Holder>& holder) { return holder->Slot == slot; };
    while (slot < _lParents.size() && std::ranges::any_of(_left.Stacks, takesIt)) ++slot;
    return slot;
}

// Needs a holder with at least one item. The lock is tested after kind and number, so
// `ItemIsLockedCallback` runs only for an item that passed both.
template <class Item, class View>
bool ScrollViewCardAdapter<Item, View>::VerifyLeftSide(const Holder& holder) {
    const Item& item = *holder.Cards.front();
    const Items selected = GetLeftList();
    if (_rules.LeftSideMustBeIdentical && !selected.empty() && KindOf(*selected.front()) != KindOf(item)) {
        LogInfo("fail at identical");
        return false;
    }
    const auto isSameTemplate = [&](const Shared<Item>& other) { return other->Identifier == item.Identifier; };
    // With a `VerifyCount` of 3, a third item passes because two are selected, and a fourth is
    // refused.
    if (std::ranges::count_if(selected, isSameTemplate) >= _rules.VerifyCount) return false;
    if (_rules.LockBlocking && IsLocked(item)) {
        ItemIsLockedCallback();
        return false;
    }
    return _lParent || FirstFreeSlot() < _lParents.size();
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::RightToLeft(Holder& holder) {
    // Comes first because both the check and the pull below read the front item.
    if (holder.IsEmpty()) return;
    if (!VerifyLeftSide(holder)) return LogInfo("Too many same type cards!");
    const Shared<Item> item = holder.PullFromStack();
    CreateLeftSide(item);
    AfterMove(*item, true);
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::LeftToRight(Holder& holder) {
    if (holder.IsEmpty()) return;
    const Shared<Item> item = holder.PullFromStack();
    if (_rules.DestroyOnLtR) {
        // Both containers are pruned together: a holder left only in `ByKey` would be refilled by
        // `AddTo` but never drawn. The tapped holder may be dropped here, so the rest of the
        // method uses `item` alone.
        std::erase_if(_left.Stacks, [](const Shared<Holder>& stack) { return stack->IsEmpty(); });
        std::erase_if(_left.ByKey, [](const auto& entry) { return entry.second->IsEmpty(); });
    }
    if (_rules.ConsolidateCollectionOnSelection) {
        // Closes gaps in stack order, so stacks left in slots 0 and 2 end up in 0 and 1.
        for (size_t slot = 0; const Shared<Holder>& stack : _left.Stacks) stack->Slot = slot++;
    }
    CreateRightSide(item);
    AfterMove(*item, false);
}

// Both sides already hold the result of the move, so the hooks can read it through `GetLeftList`
// or `GetList`.
template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::AfterMove(Item& item, bool isSelected) {
    Redraw();
    OnConsolidation();
    OnChange(item, isSelected);
}

// Built afresh at each call in the order of the stacks, which is by identifier and not by time of
// picking.
template <class Item, class View>
auto ScrollViewCardAdapter<Item, View>::GetLeftList() const -> Items {
    Items items = Items::Empty();
    for (const Shared<Holder>& stack : _left.Stacks) items.AddRange(stack->Cards);
    return items;
}

template <class Item, class View>
auto ScrollViewCardAdapter<Item, View>::GetList() const -> Items {
    Items items = GetLeftList();
    for (const Shared<Holder>& stack : _right.Stacks) items.AddRange(stack->Cards);
    return items;
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::SetFilterRight(FilterType filter) {
    // `std::exchange` stores the new filter and returns the previous one, so setting the same
    // filter again keeps the scroll position.
    if (std::exchange(_filter, filter) != filter) _rParent->ScrollToStart();
    Redraw();
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::Replace(const Shared<Item>& item) {
    const auto isOlder = [&](const Shared<Item>& held) { return held->ElementId == item->ElementId; };
    for (const Side* side : {&_left, &_right}) {
        for (const Shared<Holder>& stack : side->Stacks) {
            // Swaps the pointer in place and does not regroup, so on a stacking side the new
            // record should be of the same kind as the old.
            std::replace_if(stack->Cards.begin(), stack->Cards.end(), isOlder, item);
        }
    }
    Redraw();
}

template <class Item, class View>
auto ScrollViewCardAdapter<Item, View>::ConsolidateRightSide() const -> std::vector<Shared<Holder>> {
    const Items selected = GetLeftList();
    const bool isConsolidating = _rules.ConsolidateCollectionOnSelection && !selected.empty();
    std::vector<Shared<Holder>> shown;
    for (const Shared<Holder>& stack : _right.Stacks) {
        if (stack->IsEmpty()) continue;
        const Item& item = *stack->Cards.front();
        if (isConsolidating ? KindOf(item) == KindOf(*selected.front()) : HasFlag(_filter, FlagsOf(item))) {
            shown.push_back(stack);
        }
    }
    return shown;
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::Redraw() {
    Fill(*_rParent, ConsolidateRightSide(), &ScrollViewCardAdapter::RightToLeft);
    if (!_lParent) return FillSlots();
    std::vector<Shared<Holder>> selected = _left.Stacks;
    // Works on a copy: emptied stacks may stay in `_left` to keep their place, but `Bind` needs a
    // front item.
    std::erase_if(selected, [](const Shared<Holder>& stack) { return stack->IsEmpty(); });
    Fill(*_lParent, std::move(selected), &ScrollViewCardAdapter::LeftToRight);
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::Fill(VirtualList& list, std::vector<Shared<Holder>> stacks, Move tap) {
    // Taken before the vector is moved into the callback, which owns it from then on for binding
    // views by index.
    const auto count = static_cast<int>(stacks.size());
    list.SetItems<View>(*this, count, [this, stacks = std::move(stacks), tap](View& view, int index) {
        Bind(view, stacks.at(static_cast<size_t>(index)), tap);
    });
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::FillSlots() {
    for (size_t slot = 0; slot < _lParents.size(); ++slot) {
        // The view is chosen by the holder's `Slot`, not by its position among the stacks.
        const auto stack = std::ranges::find_if(_left.Stacks, [slot](const auto& held) { return held->Slot == slot; });
        const bool isTaken = stack != _left.Stacks.end();
        _lParents[slot]->SetActive(isTaken);
        if (isTaken) Bind(*_lParents[slot], *stack, &ScrollViewCardAdapter::LeftToRight);
    }
}

template <class Item, class View>
void ScrollViewCardAdapter<Item, View>::Bind(View& view, const Shared<Holder>& holder, Move tap) {
    SetRefreshData(view, holder->Cards.front());
    view.SetStackCount(holder->Count());
    // A view outlives the list that last filled it.
    const Handle<ScrollViewCardAdapter> self{this};
    // Capturing the shared pointer keeps the holder alive through a move that drops it from its
    // side.
    view.OnClick = [self, holder, tap] {
        if (self) ((*self).*tap)(*holder);
    };
    if constexpr (std::is_base_of_v<UIEventHandler, View>) {
        view.OnLongClick = [self, &view](auto&) {
            if (self) self->OnLongClick(view);
        };
    }
}

// The member bodies are in a source file, so other sources can link only to the pairs instantiated
// here.
template class ScrollViewCardAdapter<Card, CardFull>;
template class ScrollViewCardAdapter<Equipment, EquipmentProfile>;
template class ScrollViewCardAdapter<GemAsObject, CurrencyReward>;

}  // namespace game

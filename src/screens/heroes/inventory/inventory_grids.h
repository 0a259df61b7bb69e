#pragma once

#include "model/values/arithmetic.h"
#include "ui/cards/card_basic.h"

namespace game {

class MainScreenManager;

/// What lies behind one cell of the equipment inventory.
struct InventoryEquipmentObject {
    bool Selected = false;
    Shared<Equipment> Equip;
};

/// Feeds the `VirtualList` on its node with records that can be selected for a sale.
template <class Record, class Item, Shared<Item> Record::*ItemOf>
class InventoryGrid : public Component {
public:
    /// `onClick` is run whenever the player changes the selection.
    void Show(const List<Shared<Item>>& items, MainScreenManager& manager, Action onClick) {
        _manager = manager;
        _onClick = std::move(onClick);
        Refresh(items);
    }

    /// Nothing is selected afterwards.
    void Refresh(const List<Shared<Item>>& items) {
        Data.assign(items.size(), {});
        for (size_t i = 0; i < items.size(); ++i) Data[i].*ItemOf = items[i];
        Cells().SetItems(*this, items.Count(), [this](Node& cell, int index) {
            UpdateFromModel(cell, Data.at(static_cast<size_t>(index)), [this, index] { ViewOnClick(index); });
        });
    }

    /// Switching it off clears the selection.
    void SetSelectable(bool flag) {
        if (!_manager) return;
        IsSelectable = flag;
        for (Record& record : Data) record.Selected &= flag;
        Cells().Refresh();
    }

    void ToggleColor(ColorLevel color, bool on) {
        Toggle([color](const Item& item) { return item.Color == color; }, on);
    }

    /// In the grid's order.
    List<Shared<Item>> GetSellList() const {
        List<Shared<Item>> items;
        for (const Record& record : Data) {
            if (record.Selected && CanSell(record)) items.Add(record.*ItemOf);
        }
        return items;
    }

    int32_t GetPrice() const {
        int64_t price = 0;
        for (const auto& item : GetSellList()) price += item->GetSellPrice();
        return Saturate(price);
    }

    VirtualList& Cells() const { return GetNode().template Get<VirtualList>(); }

    std::vector<Record> Data;
    /// While sell mode is on.
    bool IsSelectable = false;

protected:
    /// Acts on all the records, in view or not.
    void Toggle(const std::function<bool(const Item&)>& matches, bool on) {
        for (Record& record : Data) {
            if (matches(*(record.*ItemOf))) record.Selected = on && CanSell(record);
        }
        SelectionChanged();
    }

    Handle<MainScreenManager> _manager;

private:
    virtual bool CanSell(const Record& record) const = 0;
    /// Draws the record in a cell, whose tap is to run `onClick`.
    virtual void UpdateFromModel(Node& cell, const Record& record, Action onClick) const = 0;
    /// Tells the player why the item that was tapped cannot be sold.
    virtual void ExplainRefusal() const = 0;

    void ViewOnClick(int index) {
        // A cell keeps its old tap until the end of the frame in which the list shrank.
        if (!IsSelectable || index >= std::ssize(Data)) return;
        Record& record = Data[static_cast<size_t>(index)];
        if (!CanSell(record)) return ExplainRefusal();
        record.Selected = !record.Selected;
        SelectionChanged();
    }

    void SelectionChanged() {
        Cells().Refresh();
        _onClick();
    }

    Action _onClick;
};

/// The inventory's equipment. A locked item cannot be selected.
class EquipmentInventoryAdapter
    : public InventoryGrid<InventoryEquipmentObject, Equipment, &InventoryEquipmentObject::Equip> {
public:
    void ToggleTier(int32_t tier, bool on);

private:
    bool CanSell(const InventoryEquipmentObject& record) const override { return !record.Equip->Locked; }
    void UpdateFromModel(Node& cell, const InventoryEquipmentObject& record, Action onClick) const override;
    void ExplainRefusal() const override;
};

/// The inventory's cards. One that is in a deck cannot be selected.
class InventoryAdapter : public InventoryGrid<InventoryCardObject, Card, &InventoryCardObject::Card> {
    bool CanSell(const InventoryCardObject& record) const override;
    void UpdateFromModel(Node& cell, const InventoryCardObject& record, Action onClick) const override;
    void ExplainRefusal() const override;
};

}  // namespace game

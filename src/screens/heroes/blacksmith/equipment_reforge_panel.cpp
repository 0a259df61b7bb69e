/*
 * Lets the player pick one item and roll one of its random stats again. A change of the pick leads
 * to ShowSelection, which empties the four lines and refills them with the item's stats and the
 * reforge price. A press on a line asks for confirmation, and only the confirmed action sends the
 * request. Nothing is charged here: the reply handler takes the costs, puts the changed item into
 * the inventory and calls RefreshItem.
 */
#include "screens/heroes/blacksmith/equipment_reforge_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "model/rules/constants.h"
#include "screens/heroes/pick_list/card_filter.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/prices/currency_holder.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {
namespace {

constexpr PickRules ReforgeRules{
    .IsStackingLeft = false, .IsStackingRight = false, .VerifyCount = 1, .DestroyOnLtR = true};

}  // namespace

EquipmentReforgeAdapter::EquipmentReforgeAdapter(EquipmentReforgePanel& panel, MainScreenManager& manager)
    : ScrollViewCardAdapter(manager.Player->EquipmentCollection, ReforgeRules, *panel.RightSideHolder,
                            panel.LeftSideHolders),
      _panel(panel),
      _manager(manager) {}

void EquipmentReforgeAdapter::Create() {
    for (const Items& items : Group) {
        for (const Shared<Equipment>& item : items) CreateRightSide(item);
    }
    Redraw();
}

void EquipmentReforgeAdapter::OnConsolidation() {
    _panel.ShowSelection();
}

void EquipmentReforgeAdapter::OnLongClick(EquipmentProfile& tile) {
    _manager.EquipmentViewerPanel->Show(_manager, tile.GetData());
}

void EquipmentReforgePanel::WireFields(Wirer& wirer) {
    // Each string lists its ids in the order of the Wire arguments below: name, value, button,
    // marker. The strings follow the order of _lines, so _lines[0] gets the ids of the first line.
    // A change to one order has to be made in the other.
    static constexpr std::array lineIds{"FirstLineName, FirstLineStat, FirstLineBtn, FirstLineBlocker",
                                        "SecondLineName, SecondLineStat, SecondLineBtn, SecondLineBlocker",
                                        "ThirdLineName, ThirdLineStat, ThirdLineBtn, ThirdLineBlocker",
                                        "FourthLineName, FourthLineStat, FourthLineBtn, FourthLineBlocker"};
    WIRE(RightSideHolder, LeftSideHolders, CardFilter, EquipFragmentCurrencyHolder, DiamondCurrencyHolder);
    for (size_t index = 0; Line & line : _lines) {
        wirer.Wire(lineIds.at(index++), line.Name, line.Value, line.Button, line.Marker);
    }
}

void EquipmentReforgePanel::Show(MainScreenManager& manager) {
    // Makes a new adapter on every Show, so the list matches the present inventory and an earlier
    // pick is gone. The filter callback below relies on it being there.
    _adapter.emplace(*this, manager);
    _adapter->Create();
    EmptyStats();
    PanelBase::Show(manager);
    CardFilter->Show([this](FilterType filter) { _adapter->SetFilterRight(filter); });
    CardFilter->RepeatSoon();
}

// Works on the player as already charged by the reply handler, so the second step also rechecks
// the prices. A player who could pay for just one reforge finds the buttons disabled after it.
void EquipmentReforgePanel::RefreshItem(const Shared<Equipment>& item) {
    _adapter->Replace(item);
    ShowSelection();
}

void EquipmentReforgePanel::ShowSelection() {
    EmptyStats();
    const List<Shared<Equipment>> picked = _adapter->GetLeftList();
    // CheckResources runs first, as an argument, so the prices are on show before the lines are
    // filled. With no item or several picked, the emptied lines and zero prices stay.
    if (picked.Count() == 1) ShowEquipment(*picked.front(), CheckResources(*picked.front()));
}

// Resets all the lines, because ShowEquipment writes only as many as the item has random stats and
// would otherwise leave those of the last item standing.
void EquipmentReforgePanel::EmptyStats() const {
    for (const Line& line : _lines) {
        line.Name->SetCaption("Empty");
        line.Value->SetText("");
        line.Button->SetInteractable(false);
        line.Marker->SetActive(false);
    }
    DiamondCurrencyHolder->Show(0, "DC");
    EquipFragmentCurrencyHolder->Show(0, BasicCurrency::EquipmentFragment);
}

bool EquipmentReforgePanel::CheckResources(const Equipment& item) const {
    const ReforgeCost cost = Constants::GetReforgeCost(item.Color);
    const Player& player = *_manager->Player;
    // Holding exactly the price is enough: 10 diamonds pay a cost of 10. Both currencies are
    // tested before the result is formed, so each holder can show its own shortage.
    const bool hasDiamonds = player.Diamonds >= cost.Diamonds;
    const bool hasFragments = player.GetBasicCurrency(BasicCurrency::EquipmentFragment) >= cost.Fragments;
    DiamondCurrencyHolder->Show(cost.Diamonds, "DC", hasDiamonds);
    EquipFragmentCurrencyHolder->Show(cost.Fragments, BasicCurrency::EquipmentFragment, hasFragments);
    return hasDiamonds && hasFragments;
}

void EquipmentReforgePanel::ShowEquipment(Equipment& item, bool hasResources) {
    const auto rolled = item.GetStats().Where([](const auto& stat) { return stat->Slot == EquipStatSlot::Random; });
    for (size_t index = 0; index < std::min(rolled.size(), _lines.size()); ++index) {
        const Shared<Stat>& stat = rolled[index];
        const Line& line = _lines[index];
        line.Name->SetText(Translate::String(EnumName(stat->StatType)));
        line.Value->SetText(CombineStatNumber(*stat, false));
        // The marker depends on the stat alone, while the button also needs the resources. A stat
        // that can be reforged but not paid for therefore keeps its marker beside a disabled
        // button.
        line.Marker->SetActive(!stat->IsReforgeLocked);
        line.Button->SetInteractable(hasResources && !stat->IsReforgeLocked);
        // Id and stat are captured by value, because both the item reference and the local list of
        // stats may be gone by the time the button is pressed.
        line.Button->SetAction(*this, [this, id = item.ElementId, stat] { ReforgeOnClick(id, stat); });
    }
}

// The sign comes from the Negative flag and not from the number: a StatData of 4 with the flag set
// gives "-4%".
std::string EquipmentReforgePanel::CombineStatNumber(const Stat& stat, bool mock) {
    const char sign = stat.Negative ? '-' : '+';
    return mock ? fmt::format("{}{}-{}%", sign, stat.Min, stat.Max) : fmt::format("{}{}%", sign, stat.StatData);
}

void EquipmentReforgePanel::ReforgeOnClick(int32_t elementId, const Shared<Stat>& stat) const {
    // Holds its own copies of the manager, the id and the stat, since it runs later, when the
    // player confirms. It closes the question itself after sending the request.
    const auto reforge = [manager = _manager, elementId, stat] {
        manager->Request(
            ReforgeEquipmentModel{.EquipElementId = elementId, .PlayerId = manager->Player->PlayerId, .Slot = stat});
        manager->AnnouncementPanel->Close();
    };
    _manager->AnnouncementPanel->Show(
        Translate::String("Are you sure you wish to reforge the selected stat? This cannot be undone!"), reforge,
        Translate::String("Reforge"), Translate::String("NOTIFICATION"), "", true);
}

}  // namespace game

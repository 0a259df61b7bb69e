/*
 * Lists the player's items of one equipment type, best first, and opens a viewer for the tapped
 * one. `Show` stores the two panels and builds the tabs, whose callback `OnClick` filters, sorts
 * and fills the list. Tiles read `_items` and `_savedTab` when they are filled, so both are set
 * before the list is. Equipping and removing go out through the heroes panel.
 */
#include "screens/heroes/roster/equipment_selector.h"

#include <algorithm>

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/rules/helpers.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {

List<Shared<Equipment>> SortedBestFirst(const List<Shared<Equipment>>& items) {
    // Power is the last sort key, so it has to be computed first; this writes to the shared items
    // themselves.
    for (const auto& item : items) item->SetBattlePower();
    List<Shared<Equipment>> sorted = items;
    std::ranges::stable_sort(sorted, std::greater{}, [](const Shared<Equipment>& item) {
        // Compared from left to right: within one colour, tier 3 with power 100 comes before tier
        // 2 with power 900.
        return std::tuple{item->Color, item->Tier, item->BattlePower};
    });
    return sorted;
}

void EquipmentSelector::WireFields(Wirer& wirer) {
    WIRE(Tabs, EquipHolder);
}

void EquipmentSelector::Show(MainScreenManager& manager, HeroesPanel& heroesPanel, int tab, bool refresh) {
    _manager = manager;
    _heroesPanel = heroesPanel;
    // Set before the tabs are shown, because `OnClick` uses it up.
    _refresh = refresh;
    std::vector<Tab> tabs;
    // `OnClick` casts the tab's index to `EquipType`, so the titles must follow the order of that
    // enum.
    for (const char* title : {"Weapon", "Off-Hand", "Helm", "Armor", "Gloves", "Boots"}) {
        tabs.push_back({Translate::String(title), [this](int index) { OnClick(index); }});
    }
    Tabs->Show(tabs, tab);
}

void EquipmentSelector::OnClick(int index) {
    _savedTab = index;
    const auto fits = [type = static_cast<EquipType>(index)](const auto& item) { return item->Type == type; };
    _items = SortedBestFirst(_manager->Player->EquipmentCollection.Where(fits));
    EquipHolder->SetItems<EquipmentProfile>(*this, _items.Count(), [this](EquipmentProfile& tile, int position) {
        const Shared<Equipment> item = _items[static_cast<size_t>(position)];
        tile.RefreshData(item);
        tile.SetIsUpgrade(_heroesPanel->WornItem(_savedTab));
        // The tile holds its own pointer to the item, while the worn item is looked up anew at the
        // tap.
        tile.OnClick = [this, item] { OnClickAction(_heroesPanel->WornItem(_savedTab), item); };
    });
    // Resets the flag, so it spares one fill and the next tab click scrolls to the start.
    if (!std::exchange(_refresh, false)) EquipHolder->ScrollToStart();
}

void EquipmentSelector::OnClickAction(const Shared<Equipment>& equipped, const Shared<Equipment>& item) const {
    EquipmentViewerPanel& viewer = *_manager->EquipmentViewerPanel;
    const Hero& hero = *_heroesPanel->SelectedHero;
    const Action equip = [this, item] { _heroesPanel->SendEquip(*item, true); };
    if (equipped) {
        const Action remove = [this, equipped] { _heroesPanel->SendEquip(*equipped, false); };
        viewer.Show(*_manager, equipped, item, remove, equip, hero.ElementId);
    } else {
        const Action equipAndWait = [this, equip] {
            _manager->SetLoadingScreen(true);
            equip();
        };
        viewer.Show(*_manager, item, false, equipAndWait, 0);
    }
    // Applies to both branches, after the viewer has been given its item.
    if (!Helpers::CanEquip(hero.Level, item->Tier)) viewer.TierLock(*item);
}

bool EquipmentSelector::TryUpdateEquip(const Shared<Equipment>& item) {
    // Whichever item has changed, the others' upgrade marks may have to.
    EquipHolder->Refresh();
    const Shared<Equipment> own = _manager->Player->EquipmentCollection.Find(
        [&](const Shared<Equipment>& other) { return other->ElementId == item->ElementId; });
    for (Shared<Equipment>& listed : _items) {
        if (listed->ElementId != item->ElementId) continue;
        // The player's own record is preferred; the one passed in serves only if the collection
        // lacks it.
        listed = own ? own : item;
        listed->SetBattlePower();
        return true;
    }
    return false;
}

EquipmentProfile* EquipmentSelector::FirstTile() const {
    const Node* cell = EquipHolder->CellOf(0);
    return cell ? cell->Find<EquipmentProfile>() : nullptr;
}

}  // namespace game

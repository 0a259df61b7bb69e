#pragma once

#include "core/prelude.h"

namespace game {

class EquipmentProfile;
class HeroesPanel;
class MainScreenManager;
class TabsSelector;

/// A copy of the list with the rarest items first, then by tier and by power. Equal items keep their order.
List<Shared<Equipment>> SortedBestFirst(const List<Shared<Equipment>>& items);

/// The heroes panel's list of the loose items for one slot.
class EquipmentSelector : public Component {
public:
    /// With `refresh` the list stays scrolled to where it is.
    void Show(MainScreenManager& manager, HeroesPanel& heroesPanel, int tab, bool refresh);
    /// Redraws that item's tile, and tells whether the list has one.
    bool TryUpdateEquip(const Shared<Equipment>& item);
    /// Null while the list is empty or its start is out of view.
    EquipmentProfile* FirstTile() const;

    Handle<TabsSelector> Tabs;
    Handle<VirtualList> EquipHolder;
    void WireFields(Wirer& wirer);

private:
    void OnClick(int index);
    void OnClickAction(const Shared<Equipment>& equipped, const Shared<Equipment>& item) const;

    Handle<MainScreenManager> _manager{SetInCode};
    Handle<HeroesPanel> _heroesPanel{SetInCode};
    List<Shared<Equipment>> _items;
    int _savedTab = 0;
    bool _refresh = false;
};

}  // namespace game

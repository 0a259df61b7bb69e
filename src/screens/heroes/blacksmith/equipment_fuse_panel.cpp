/*
 * Lets the player pick equipment to fuse and shows the chance and price of the present pick. The
 * adapter fills the right side from the player's inventory and recalculates the offer as the pick
 * changes, while the panel owns the adapter and sends the request. Refresh replaces the adapter as
 * a whole, which is how a new collection gets in and the old pick is dropped.
 */
#include "screens/heroes/blacksmith/equipment_fuse_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "model/rules/constants.h"
#include "model/rules/helpers.h"
#include "screens/heroes/pick_list/card_filter.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {
namespace {

// Starts from the rules shared with card fusion and changes two of them. The lambda lets the copy
// be adjusted while the result stays a compile-time constant.
constexpr PickRules EquipmentRules = [] {
    PickRules rules = FusionRules;
    rules.IsStackingRight = false;
    rules.LockBlocking = true;
    return rules;
}();

}  // namespace

EquipmentFuseAdapter::EquipmentFuseAdapter(EquipmentFusePanel& panel, MainScreenManager& manager)
    : ScrollViewCardAdapter(manager.Player->EquipmentCollection, EquipmentRules, *panel.RightSideHolder,
                            panel.LeftSideHolders),
      _panel(panel),
      _manager(manager) {}

void EquipmentFuseAdapter::Create() {
    for (const Items& items : Group) {
        // Counts the whole group before color and level are tested, so an item can be listed even
        // when others of its group are not.
        if (items.Count() < FewestToFuse) continue;
        for (const Shared<Equipment>& item : items) {
            if (item->Color < ColorLevel::Orange && item->Level == Equipment::MaxLevel) CreateRightSide(item);
        }
    }
    Redraw();
}

void EquipmentFuseAdapter::OnConsolidation() {
    const Items picked = GetLeftList();
    // Leaves before front() is read, so an empty pick is never looked into. The first item's color
    // then sets both the chance and the price for the whole pick.
    if (picked.Count() < FewestToFuse) return _panel.ShowNoOffer();
    const ColorLevel color = picked.front()->Color;
    _panel.ShowOffer(Constants::GetCardFusePercent(picked.Count(), color, false), Helpers::FusionColorCost(color));
}

void EquipmentFuseAdapter::ItemIsLockedCallback() {
    _manager.NotificationPanel->Show(_manager, Translate::String("NOTIFICATION"),
                                     Translate::String("Selected item cannot be fused because it is locked."));
}

void EquipmentFuseAdapter::OnLongClick(EquipmentProfile& tile) {
    _manager.EquipmentViewerPanel->Show(_manager, tile.GetData());
}

void EquipmentFusePanel::WireFields(Wirer& wirer) {
    WIRE(LeftSideHolders, CardFilter);
}

void EquipmentFusePanel::Show(MainScreenManager& manager) {
    // Has to come before the filter is shown, because the filter's callback uses the adapter that
    // Refresh creates.
    Refresh(manager);
    PanelBase::Show(manager);
    CardFilter->Show([this](FilterType filter) { _adapter->SetFilterRight(filter); });
    CardFilter->RepeatSoon();
}

void EquipmentFusePanel::Refresh(MainScreenManager& manager) {
    _adapter.emplace(*this, manager);
    _adapter->Create();
    // A new adapter knows nothing of the filter in use, so the choice is handed over again and
    // survives a refresh after a fusion.
    _adapter->SetFilterRight(CardFilter->Filter);
    ShowNoOffer();
}

void EquipmentFusePanel::Combine() {
    const List<Shared<Equipment>> picked = _adapter->GetLeftList();
    // Checks the count again at the press, since the button alone does not prove that enough items
    // are picked.
    if (picked.Count() < FewestToFuse) return LogInfo("Not enough objects");
    _manager->Request(CombineEquipmentModel{.Equipment = picked, .PlayerId = _manager->Player->PlayerId});
}

}  // namespace game

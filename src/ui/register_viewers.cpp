/*
 * Adds the navigation, price, reward and equipment types to the registrar's component list, and
 * the equipment events to its handler list.
 */
#include "core/registrar.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/navigation/image_button.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/prices/currency_holder.h"
#include "ui/rewards/reward_holder.h"
#include "ui/rewards/reward_pools.h"
#include "ui/viewers/basic_item_viewer.h"
#include "ui/viewers/equipment_events.h"
#include "ui/viewers/equipment_pane.h"
#include "ui/viewers/equipment_viewer_panel.h"
#include "ui/viewers/upgrade_equipment_notification_panel.h"

namespace game {

// The types are passed as template arguments, so a new one needs its header included above as well
// as its name in a list.
void RegisterViewers(Registrar& add) {
    add.Components.Add<LargeButtonNavigation, LargeButtonNavigationButton, LargeButtonNavigationContent>();
    add.Components.Add<TabsSelector, ImageButton, CurrencyHolder>();
    add.Components.Add<RewardHolder, BorderImageReward, CurrencyReward, BorderImageRewardPool, CurrencyRewardPool>();
    add.Components.Add<ImageReward, TextReward, RandomElectricParticleGenerator>();
    add.Components.Add<EquipmentFace, EquipmentProfile, EquipmentPane, StatLine, LockButton, EquipmentViewerPanel>();
    add.Components.Add<BasicItemViewer, UpgradeEquipmentNotificationPanel>();
    // Events go into `Handlers`, apart from the components, so a new event belongs in this call
    // and not in those above.
    add.Handlers.Add<UpgradeEquipmentEvent, LockEquipmentEvent, SellEquipmentEvent>();
}

}  // namespace game

/*
 * Wires the fields that managers of different scenes have in common, and lends out the equipment
 * list that `ResourceConsts` holds.
 */
#include "core/scenes/manager.h"

#include "core/audio/audio_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/resource_consts.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/rewards/reward_pools.h"
#include "ui/settings/settings_panel.h"
#include "ui/viewers/basic_item_viewer.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {

// `EquipmentProfileTemplate` is declared in this class but wired by `ConnectedManager`, so a
// manager that does not derive from that one goes without it.
void IManager::WireFields(Wirer& wirer) {
    WIRE(AudioManager, AnnouncementPanel);
    WIRE(SettingsPanel);
    WIRE(HeroResources, EquipmentViewerPanel, BasicItemViewerPanel);
    WIRE(BorderImageRewardPool, CurrencyRewardPool);
}

const List<Shared<Equipment>>& IManager::EquipmentDb() {
    return ResourceConsts::Get().EquipList;
}

}  // namespace game

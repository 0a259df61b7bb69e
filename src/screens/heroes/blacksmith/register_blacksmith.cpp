/*
 * Makes the blacksmith's panels and reply events known to the registrar. `FusionTab` is abstract,
 * yet it is listed beside the tabs that derive from it, such as `FusePanel` and `GemFusionPanel`,
 * which call its `WireFields` their base's.
 */
#include "core/registrar.h"
#include "screens/heroes/blacksmith/blacksmith_events.h"
#include "screens/heroes/blacksmith/blacksmith_panel.h"
#include "screens/heroes/blacksmith/equipment_fuse_panel.h"
#include "screens/heroes/blacksmith/equipment_reforge_panel.h"
#include "screens/heroes/blacksmith/fuse_panel.h"
#include "screens/heroes/blacksmith/gem_fusion_panel.h"

namespace game {

void RegisterBlacksmith(Registrar& add) {
    add.Components.Add<BlacksmithPanel, FusionTab, FusePanel, EquipmentFusePanel, GemFusionPanel>();
    add.Components.Add<EquipmentReforgePanel, BatchCombinePanel>();
    add.Handlers.Add<CombineCardsEvent, BatchCombineEvent, CombineEquipmentEvent>();
    add.Handlers.Add<ReforgeEquipmentEvent, GemFuseEvent>();
}

}  // namespace game

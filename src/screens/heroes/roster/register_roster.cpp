/*
 * Adds the roster's components and the handlers of its server replies to the registrar.
 * EquipmentProfileActionEvent is listed with the other handlers although it ignores its reply at
 * home and has no code of its own.
 */
#include "core/registrar.h"
#include "screens/heroes/roster/equipment_selector.h"
#include "screens/heroes/roster/gear_profiles_pane.h"
#include "screens/heroes/roster/hero_events.h"
#include "screens/heroes/roster/hero_potion_panel.h"
#include "screens/heroes/roster/hero_skill_pane.h"
#include "screens/heroes/roster/heroes_panel.h"

namespace game {

void RegisterRoster(Registrar& add) {
    add.Components.Add<HeroesPanel, EquipmentSelector, HeroSkillPane, HeroPotionPanel>();
    add.Components.Add<GearProfilesPane, GearProfileObj>();
    add.Handlers.Add<EquipmentCollectionRefreshEvent, UpgradeHeroSkillEvent, HeroExperiencePotionEvent,
                     EquipmentProfileActionEvent>();
}

}  // namespace game

/*
 * Adds the shared widgets to the registrar's component list in four groups: pools and fading,
 * cards, heroes, and general controls. A class has to be declared by one of the includes here
 * before it can be named in a group.
 */
#include "core/registrar.h"
#include "ui/cards/card_full.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/heroes/hero_profile.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/heroes/stat_panel_helper.h"
#include "ui/lists/fit_to_cell.h"
#include "ui/lists/recycler_view.h"
#include "ui/pools/card_full_pool.h"
#include "ui/pools/fading.h"
#include "ui/touch/btn_toggle.h"

namespace game {

void RegisterWidgets(Registrar& add) {
    add.Components.Add<ObjectPoolBase, CardFullPool, FadingImage, FadingText>();
    add.Components.Add<CardBasic, CardIcon, CardFull, CardDescriptive, CardGlow, ShowCardPackPanel>();
    add.Components.Add<HeroResourceHolder, HeroProfile, HeroDescriptive, StatPanelHelper>();
    add.Components.Add<BtnToggle, ClickableObject, FitToCell, RecyclerView>();
}

}  // namespace game

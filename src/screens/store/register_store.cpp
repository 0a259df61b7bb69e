/*
 * Makes the store's components and reply handlers known to the registrar in a single call.
 */
#include "core/registrar.h"
#include "screens/store/cards/card_store.h"
#include "screens/store/costumes/costumes.h"
#include "screens/store/diamonds/android_api.h"
#include "screens/store/diamonds/iap_navigator.h"
#include "screens/store/heroes/hero_store.h"
#include "screens/store/heroes/purchase_hero_panel.h"
#include "screens/store/misc/misc_store.h"
#include "ui/navigation/image_button.h"

namespace game {

// Components and reply handlers go into separate lists, so a new page or panel belongs in the
// first and a new reply event in the second. StorePage is not listed, being the base of pages that
// are.
void RegisterStore(Registrar& add) {
    add.Components.Add<StorePanel, CardStoreNavigationContent, OddsPanel, HeroStoreNavigationContent>();
    add.Components.Add<MiscStoreNavigationContent, SeasonalEventStoreNavigationContent, IAPNavigator, AndroidApi>();
    add.Components.Add<ShowcasePanel, PurchaseHeroPanel, PurchaseCostumePanel, HeroPanelCostumeNavigation>();
    add.Components.Add<RotatorButton, PurchaseHeroModelHolder>();
    add.Handlers.Add<PurchaseCardPackEvent, PurchaseHeroEvent, PurchaseCostumeEvent, ChangeCostumeEvent>();
    add.Handlers.Add<PurchaseMiscStoreItemEvent, PurchaseAdditionalDecksEvent>();
}

}  // namespace game

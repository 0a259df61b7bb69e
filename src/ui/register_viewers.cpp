#include "core/registrar.h"
#include "ui/navigation/image_button.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/prices/currency_holder.h"

namespace game {

void RegisterViewers(Registrar& add) {
    add.Components.Add<LargeButtonNavigation, LargeButtonNavigationButton, LargeButtonNavigationContent>();
    add.Components.Add<TabsSelector, ImageButton, CurrencyHolder>();
}

}  // namespace game

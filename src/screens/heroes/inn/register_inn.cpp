/*
 * Registers the inn's panel as a component, together with its two reply handlers.
 */
#include "core/registrar.h"
#include "screens/heroes/inn/hero_inn_panel.h"

namespace game {

void RegisterInn(Registrar& add) {
    add.Components.Add<HeroInnPanel>();
    add.Handlers.Add<HeroInnAcceptEvent, HeroInnDonateEvent>();
}

}  // namespace game

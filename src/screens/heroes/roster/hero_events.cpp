/*
 * Applies the server's answers about the roster's heroes to the local player and then redraws the
 * heroes panel. Each handler drops the loading screen before its checks, so an answer that is
 * turned down cannot leave the overlay up. The player must be updated before HeroesPanel->Refresh,
 * which reads from it and does nothing while the panel is closed.
 */
#include "screens/heroes/roster/hero_events.h"

#include "core/helpers/rules.h"
#include "core/home/main_screen_manager.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "ui/shell/ui_container.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {

void EquipmentCollectionRefreshEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (manager.EquipmentViewerPanel->IsActive()) manager.EquipmentViewerPanel->Close();
    Player& player = *manager.Player;
    const Shared<Hero>& hero = reply.ReturnHeroObject;
    // Either half alone would leave an item both worn and loose, or nowhere.
    if (!hero || reply.ReturnEquipmentCollection.IsNull())
        return LogWarning("An equipment change came back incomplete");
    // The hero is matched by ElementId, and both checks come before the first write, so a rejected
    // answer leaves the heroes and the loose items as they were.
    if (!player.HeroCollection.Any([&](const auto& own) { return own->ElementId == hero->ElementId; })) {
        return LogWarning("The player has no hero {} to equip", hero->ElementId);
    }
    ReplaceWith(player.HeroCollection, hero);
    player.EquipmentCollection = reply.ReturnEquipmentCollection;
    manager.UiContainer->HeroesPanel->Refresh(manager);
}

void UpgradeHeroSkillEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    Player& player = *manager.Player;
    const auto hero = player.HeroCollection.Find([&](const auto& own) { return own->Identifier == reply.HeroId; });
    if (!hero) return LogWarning("The player has no hero {} whose skill could rise", reply.HeroId);
    hero->SkillLevel = reply.NewSkillLevel;
    // A null collection brings no new balances, so the old ones stay.
    if (!reply.BasicCurrencyCollection.IsNull()) player.BasicCurrencyCollection = reply.BasicCurrencyCollection;
    manager.UiContainer->HeroesPanel->Refresh(manager);
}

void HeroExperiencePotionEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (!reply.ReturnPlayer) return;
    manager.SetPlayer(reply.ReturnPlayer);
    manager.UiContainer->HeroesPanel->Refresh(manager);
}

}  // namespace game

/*
 * Lists a hero's costumes as tiles, opens one in a showcase to buy or wear, and applies the
 * server's replies. A tile's click calls PurchaseCostumePanel::Show, whose button sends a change
 * request at once or a purchase request after a confirmation. Neither request alters the player
 * locally: the two reply events do that, then call Show again so that the button and price follow
 * the new state. Costume id 0 is the hero's own look and needs no entry in the costume table.
 */
#include "screens/store/costumes/costumes.h"

#include "core/audio/audio_manager.h"
#include "core/helpers/rules.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/panels/notification_panel.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/values/arithmetic.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "ui/navigation/image_button.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

// The hero id is matched too, so a costume id has to be unique only within its hero. Null entries
// are skipped, and no match gives null.
Shared<Costume> FindCostume(const List<Shared<Costume>>& costumes, int32_t heroId, int32_t costumeId) {
    return costumes.Find([&](const Shared<Costume>& costume) {
        return costume && costume->HeroId == heroId && costume->Identifier == costumeId;
    });
}

// Look 0 counts as owned without a lookup, so its tile reads Owned and its button never offers a
// purchase.
bool Owns(const Player& player, int32_t heroId, int32_t costumeId) {
    return costumeId == 0 || FindCostume(player.CostumeCollection, heroId, costumeId) != nullptr;
}

}  // namespace

void HeroPanelCostumeNavigation::Show(MainScreenManager& manager, const Shared<Hero>& hero) {
    Holder->DestroyChildren();
    const int32_t heroId = hero->Identifier;
    const auto addTile = [&](int32_t costumeId, std::string data, std::string_view caption) {
        ImageButton& tile = CostumeTile.Instantiate(*Holder);
        tile.Data = std::move(data);
        tile.Show();
        tile.Content->SetText(Translate::String(caption));
        tile.SetContent(Owns(*manager.Player, heroId, costumeId) ? Translate::String("Owned") : "");
        tile.OnClick = [&manager, heroId, costumeId] {
            manager.UiContainer->PurchaseCostumePanel->Show(manager, heroId, costumeId);
        };
        // At looks 0, 1 and 2 with look 2 worn, tile 2 moves ahead of the two made before it.
        if (costumeId == hero->Costume) tile.GetNode().SetAsFirstSibling();
    };

    // Spaces and ampersands are dropped: a hero named "A & B" gives the data "AB" for look 0,
    // which is also its caption, and "AB-3" for costume 3.
    const std::string name = ReplaceAll(ReplaceAll(hero->HeroName, " ", ""), "&", "");
    addTile(0, name, name);
    for (const Shared<Costume>& costume : ResourceConsts::Get().CostumeList) {
        if (!costume || costume->HeroId != heroId) continue;
        addTile(costume->Identifier, fmt::format("{}-{}", name, costume->Identifier), costume->Name);
    }
}

void PurchaseCostumePanel::Show(MainScreenManager& manager, int32_t heroId, int32_t costumeId) {
    const Shared<Hero> hero = FindOwnedHero(*manager.Player, heroId);
    const Shared<Costume> costume = FindCostume(ResourceConsts::Get().CostumeList, heroId, costumeId);
    // The hero must be owned even to view a costume. Any id but 0 must be in the table, so from
    // here on a null costume means look 0, which the price and name below rely on.
    if (!hero || (costumeId != 0 && !costume)) {
        return manager.NotificationPanel->Show(manager, Translate::String("ERROR"),
                                               Translate::String("There was an error retrieving this costume!"), true);
    }
    _heroId = heroId;
    const bool isOwned = Owns(*manager.Player, heroId, costumeId);
    const int32_t price = costume ? costume->Price : 0;
    HeroName->SetText(Translate::String(costume ? costume->Name : hero->HeroName));
    SetButtonText(isOwned, costumeId, *hero, manager);
    CurrencyHolder->Show(price, "DC", !isOwned && manager.Player->Diamonds >= price);
    // SetButtonText has just enabled the button for a purchase, so the test of the balance has to
    // come after it. An owned look skips this, as its price is shown as disabled and would turn
    // SELECT off.
    if (!isOwned) Purchase->SetInteractable(CurrencyHolder->IsEnabled);

    manager.UiContainer->HeroesPanel->SetActive(false);
    Present(manager, heroId, costumeId);
}

void PurchaseCostumePanel::SetButtonText(bool owned, int32_t costumeId, const Hero& hero, MainScreenManager& manager) {
    // Without an action SetButton disables the button, so the worn look cannot be requested again.
    if (owned && hero.Costume == costumeId) return SetButton("ACTIVE");
    SetButton(owned ? "SELECT" : "PURCHASE", [this, &manager, owned, costumeId] {
        manager.AudioManager->MenuSFX->PlayButton1();
        if (!owned) return ConfirmPurchase(costumeId);
        manager.Request(
            ChangeCostumeModel{.PlayerId = manager.Player->PlayerId, .HeroId = _heroId, .CostumeId = costumeId});
    });
}

void PurchaseCostumePanel::ConfirmPurchase(int32_t costumeId) const {
    // The hero id is copied, so the purchase stays with the hero shown when the question was put.
    const auto buy = [manager = _manager, heroId = _heroId, costumeId] {
        manager->Request(
            PurchaseCostumeModel{.PlayerId = manager->Player->PlayerId, .HeroId = heroId, .CostumeId = costumeId});
        manager->AnnouncementPanel->Close();
    };
    _manager->AnnouncementPanel->Show(Translate::String("Are you sure you wish to make this purchase?"), buy, Action{},
                                      "Ok", "Cancel", false);
}

void PurchaseCostumePanel::OnClose() {
    ShowcasePanel::OnClose();
    // Show hides the heroes panel before Present gathers the active panels, so the base class does
    // not bring it back.
    _manager->UiContainer->HeroesPanel->SetActive(true);
    if (const Shared<Hero> hero = FindOwnedHero(*_manager->Player, _heroId)) {
        // Present put the viewed look on the main hero, perhaps one that was never bought; the
        // worn one replaces it.
        _manager->SetMainHero(false, _heroId, hero->Costume);
    }
}

void ChangeCostumeEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    // Set before Show, which compares it with the shown look to choose between ACTIVE and SELECT.
    if (const Shared<Hero> hero = FindOwnedHero(*manager.Player, reply.HeroId)) hero->Costume = reply.CostumeId;
    manager.SetLoadingScreen(false);
    manager.UiContainer->PurchaseCostumePanel->Show(manager, reply.HeroId, reply.CostumeId);
}

void PurchaseCostumeEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (!reply.Result) return;
    const Shared<Player> player = manager.Player;
    // The collection and the balance both change before Show, so that Owns finds the costume and
    // the button no longer offers to buy it.
    player->CostumeCollection.Add(reply.Result);
    player->Diamonds = SaturatingSubtract(player->Diamonds, reply.Result->Price);
    manager.SetPlayer(player);
    manager.UiContainer->PurchaseCostumePanel->Show(manager, reply.HeroId, reply.CostumeId);
}

}  // namespace game

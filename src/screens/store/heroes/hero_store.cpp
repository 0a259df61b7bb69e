/*
 * Lays out the store's hero tiles and handles the reply to a hero purchase. SetHeroData rebuilds
 * the order, the marks and the click actions from the player's collection, so it can run again
 * after each change. A tile opens PurchaseHeroPanel, which adds the hero before the server
 * answers; PurchaseHeroEvent undoes that on a refusal.
 */
#include "screens/store/heroes/hero_store.h"

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "screens/store/heroes/purchase_hero_panel.h"
#include "story/dialogue/dialog_animator.h"
#include "story/dialogue/dialog_scripts.h"
#include "ui/navigation/image_button.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

struct HeroOffer {
    const char* Tile;
    int32_t HeroId;
};

// SetHeroData asks Tile() for every name here, so a new row needs a tile of that name on the page.
constexpr HeroOffer HeroOffers[]{{"Mizuki", 1}, {"Luna", 2},      {"Chloe", 3},    {"Jin", 4},      {"Niko", 5},
                                 {"Momoko", 6}, {"Riruzezav", 7}, {"Saya", 8},     {"Elrich", 9},   {"Leo", 10},
                                 {"Ryan", 34},  {"Rue", 59},      {"Abigail", 60}, {"CainAbel", 79}};

}  // namespace

void HeroStoreNavigationContent::Show(MainScreenManager& manager) {
    SetHeroData(manager);
    StorePage::Show(manager);
}

void HeroStoreNavigationContent::SetHeroData(MainScreenManager& manager) const {
    // Back to the layout's order first: a refused purchase takes a hero away again.
    for (const auto& tile : Buttons) {
        // Sending each tile to the end in turn restores the order of Buttons. With tiles A, B and
        // C and B owned, the next loop then gives A, C, B.
        tile->GetNode().SetAsLastSibling();
        tile->SetContent({});
    }
    for (const Shared<Hero>& hero : manager.Player->HeroCollection) {
        const auto* offer = std::ranges::find(HeroOffers, hero->Identifier, &HeroOffer::HeroId);
        // A player may own heroes that the store does not offer.
        if (offer == std::end(HeroOffers)) continue;
        ImageButton& tile = Tile(offer->Tile);
        tile.GetNode().SetAsLastSibling();
        tile.SetContent(Translate::String("Owned"));
    }
    for (const HeroOffer& offer : HeroOffers) {
        Tile(offer.Tile).OnClick = [&manager, id = offer.HeroId] {
            manager.UiContainer->PurchaseHeroPanel->Show(manager, id);
        };
    }
}

void PurchaseHeroEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (!reply.Success) {
        manager.UiContainer->PurchaseHeroPanel->UndoPurchase(manager);
        return ShowStoreNotice(manager, "Failed to purchase hero.");
    }
    if (const auto line = DialogScriptsV3::HeroPurchase(reply.HeroId)) {
        manager.DialogAnimator->Show(*line, manager, [] {});
    }
}

}  // namespace game

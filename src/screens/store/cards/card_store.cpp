/*
 * Offers the two card packs, sends the purchase and reveals the cards that come back.
 * ShowCardPackCurrency sets each tile's price and tap action; BuyPack checks the price tag and the
 * card count at the tap before it sends a request. The reply goes to PurchaseCardPackEvent, which
 * shows the same notice as BuyPack when the currency falls short.
 */
#include "screens/store/cards/card_store.h"

#include "core/audio/audio_manager.h"
#include "core/helpers/shown.h"
#include "core/helpers/views.h"
#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/rules/constants.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/navigation/image_button.h"
#include "ui/prices/currency_holder.h"

namespace game {
namespace {

using Prices = Constants::CardPacks;

constexpr int32_t MostCardsToBuy = 300;
constexpr const char* NoCurrencyText = "You do not have enough currency to make this purchase!";

struct PackOffer {
    const char* Tile;
    PackKey Key;
    const char* Ticket;
    int32_t Cost;
    const char* Currency;
};

constexpr PackOffer PackOffers[]{
    {"Standard", PackKey::Basic, "BT", Prices::BasicPackCost, Prices::BasicPackCurrencyType},
    {"Premium", PackKey::Premium, "PT", Prices::PremiumPackCost, Prices::PremiumPackCurrencyType},
};

// Gives one line per hero found, then the closing words, so two known heroes make three lines. An
// id without a hero is skipped, and an empty list leaves just the closing words.
std::string BannerText(const List<int32_t>& heroes) {
    std::string text;
    // The banner names each hero of the table at most once.
    for (const int32_t id : Shown(heroes, ResourceConsts::Get().HeroList.size(), "heroes of the banner")) {
        if (const Shared<Hero> hero = ResourceConsts::FindHero(id))
            text += Translate::Format("2x Chance {0}", Translate::String(hero->HeroName)) + "\n";
    }
    return text + Translate::String("Hero Cards!");
}

void BuyPack(MainScreenManager& manager, PackKey key, const CurrencyHolder& tag) {
    if (!tag.IsEnabled) return ShowStoreNotice(manager, NoCurrencyText);
    // Counts the cards held before the purchase: a player with 300 may still buy, one with 301 may
    // not.
    if (manager.Player->CardCollection.Count() > MostCardsToBuy) {
        return ShowStoreNotice(manager,
                               "You have too many cards! Please sell or fuse some cards to reduce your inventory!");
    }
    manager.Request(PurchaseCardPackModel{.PlayerId = manager.Player->PlayerId, .PackKey = key});
}

}  // namespace

void CardStoreNavigationContent::Show(MainScreenManager& manager) {
    StorePage::Show(manager);
    ShowCardPackCurrency(manager);
    OddsBtn->SetAction(*this, [this] { OddsPanel->Show(); });
}

void CardStoreNavigationContent::ShowCardPackCurrency(MainScreenManager& manager) const {
    ImageButton& premium = Tile("Premium");
    SetSpriteAddressable(*premium.Image, "Banners/" + manager.CardPackBannerIcon, &premium.GetNode());
    premium.SetContent(BannerText(manager.CardPackBannerHeroes));

    for (const PackOffer& offer : PackOffers) {
        ImageButton& tile = Tile(offer.Tile);
        // The tag is read at the tap, so the check follows the price that was shown last.
        tile.OnClick = [&manager, key = offer.Key, tag = tile.CurrencyHolder] { BuyPack(manager, key, *tag); };
        // Tickets go before currency: a player with 3 tickets sees a price of 1 ticket, whatever
        // the pack costs otherwise.
        if (const int32_t tickets = manager.Player->GetCurrency(offer.Ticket); tickets > 0) {
            tile.CurrencyHolder->Show(1, offer.Ticket, true, tickets);
        } else {
            tile.CurrencyHolder->Show(offer.Cost, offer.Currency,
                                      manager.Player->GetCurrency(offer.Currency) >= offer.Cost);
        }
    }
}

void PurchaseCardPackEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    if (reply.NoCurrency) {
        manager.SetLoadingScreen(false);
        return ShowStoreNotice(manager, NoCurrencyText);
    }
    // Without cards to reveal, the loading screen is lowered here; otherwise this handler leaves
    // it up.
    if (reply.ObtainedCards.IsNull()) return manager.SetLoadingScreen(false);
    manager.AudioManager->MenuSFX->PlayCardPack();
    manager.ShowCardPackPanel->Show(reply.ObtainedCards, manager);
}

}  // namespace game

/*
 * Shows a hero on offer, with stats worked out on a clone of the table's entry, and carries out
 * the purchase. Buy does not wait for the server: it sends the request, adds the clone to the
 * collection, redraws the store and closes the panel. _unconfirmed keeps hold of that clone so
 * that UndoPurchase can remove the same object if the reply is a refusal.
 */
#include "screens/store/heroes/purchase_hero_panel.h"

#include "core/audio/audio_manager.h"
#include "core/helpers/rules.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/json/json.h"
#include "model/messages/store_messages.h"
#include "screens/store/store_panel.h"
#include "ui/cards/card_basic.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

constexpr int32_t HeroCost = 6000;
// The label "Skill Level 5: " in Show spells this number out, so the two must change together.
constexpr int ShownSkillLevel = 5;
/// These join through the story.
constexpr std::array Unavailable{2, 3, 4, 9, 34};

constexpr std::pair<const char*, int32_t CharacterStatModel::*> StatLines[]{
    {"Health:", &CharacterStatModel::Health},
    {"Attack:", &CharacterStatModel::Attack},
    {"Magic Attack:", &CharacterStatModel::MagicAttack},
    {"Defense:", &CharacterStatModel::Defense},
    {"Magic Defense:", &CharacterStatModel::MagicDefense},
    {"Crit Chance:", &CharacterStatModel::Crit},
    {"Crit Dmg:", &CharacterStatModel::CritDmg},
    {"Attack Speed:", &CharacterStatModel::AttackSpeed},
    {"Movement Speed:", &CharacterStatModel::MoveSpeed},
    {"Range:", &CharacterStatModel::Range},
};

std::string StatsText(const CharacterStatModel& stats) {
    std::string text;
    for (const auto& [label, stat] : StatLines) {
        // The text is empty only before the first line, so breaks fall between lines and none
        // trails.
        text += fmt::format("{}{} {}", text.empty() ? "" : "\n", Translate::String(label), stats.*stat);
    }
    return text;
}

void ShowCard(CardDescriptive& view, Shared<Card> card, ColorLevel color) {
    // A hero with fewer than two cards gets the first card of the whole table in the empty place,
    // so a view is hidden only if the table has nothing to give.
    if (!card && !MainScreenManager::CardDb().empty()) card = MainScreenManager::CardDb().front();
    view.SetActive(!card.IsNull());
    if (!card) return;
    // The colour is set on a copy, since the card belongs to the shared table.
    const auto copy = Make<Card>(*card);
    copy->Color = color;
    view.RefreshData(copy);
}

}  // namespace

void PurchaseHeroPanel::WireFields(Wirer& wirer) {
    WIRE(Card1, Card2, PassiveDesc, StatsDesc);
}

void PurchaseHeroPanel::Show(MainScreenManager& manager, int32_t heroId) {
    const Shared<Hero> entry = ResourceConsts::FindHero(heroId);
    if (!entry) return LogError("The hero table has no hero {}", heroId);
    // The panel is reused: left true by an earlier purchase, this would keep OnClose from bringing
    // the store back.
    _isPurchase = false;

    // The buff text and the stats are written into the hero, so the table's entry must not be used
    // directly. Buy adds this same clone to the collection.
    const Shared<Hero> hero = DeepClone(entry);
    hero->HeroBuff = Translate::KeyString(fmt::format("_hero_{}", heroId));
    hero->ApplyStats();
    ShowCards(heroId);
    HeroName->SetText(ToUpper(Translate::String(hero->HeroName)));
    PassiveDesc->SetText(Translate::String("Skill Level 5: ") + ParseHeroBuff(hero->HeroBuff, ShownSkillLevel));
    StatsDesc->SetText(StatsText(*hero->PostStats));
    ShowOffer(*manager.Player, hero);

    manager.UiContainer->StorePanel->SetActive(false);
    Present(manager, heroId, 0);
}

void PurchaseHeroPanel::ShowCards(int32_t heroId) const {
    const auto cards =
        MainScreenManager::CardDb().Where([&](const auto& card) { return card->RequiredHero == heroId; });
    const Shared<Card> first = cards.empty() ? nullptr : cards.front();
    ShowCard(*Card1, first, ColorLevel::Purple);
    // With no cards, first is null, but the lambda then never runs. With cards 7 and 9 this finds
    // 9; with 7 alone it finds none and ShowCard falls back.
    ShowCard(*Card2, cards.Find([&](const auto& card) { return card->Identifier != first->Identifier; }),
             ColorLevel::Orange);
}

void PurchaseHeroPanel::ShowOffer(const Player& player, const Shared<Hero>& hero) {
    const bool isOwned = FindOwnedHero(player, hero->Identifier) != nullptr;
    // Ownership decides the caption first: hero 2 reads OWNED if the player has it and UNAVAILABLE
    // if not.
    if (isOwned || std::ranges::count(Unavailable, hero->Identifier) > 0) {
        SetButton(isOwned ? "OWNED" : "UNAVAILABLE");
        return CurrencyHolder->Show(HeroCost, "DC", false);
    }
    SetButton("PURCHASE", [this, hero] { Buy(hero); });
    // A ticket is offered ahead of Diamonds, even to a player who could pay. Without one, 5999
    // Diamonds leave the offer disabled and 6000 enable it.
    if (player.HeroTicket > 0) {
        CurrencyHolder->Show(1, "HT", true, player.HeroTicket);
    } else {
        CurrencyHolder->Show(HeroCost, "DC", player.Diamonds >= HeroCost);
    }
    // SetButton enables the button for any action, so this has to follow it.
    Purchase->SetInteractable(CurrencyHolder->IsEnabled);
}

void PurchaseHeroPanel::Buy(const Shared<Hero>& hero) {
    MainScreenManager& manager = *_manager;
    manager.AudioManager->MenuSFX->PlayButton1();
    Purchase->SetInteractable(false);
    manager.Request(PurchaseHeroModel{.PlayerId = manager.Player->PlayerId, .HeroId = hero->Identifier});
    // The table's record stands in until the server's arrives, so that every screen can draw it.
    _unconfirmed = hero;
    manager.Player->HeroCollection.Add(hero);
    manager.UiContainer->StorePanel->RefreshHeroPurchase(manager);
    // Set before Close, because OnClose reads it: after a purchase the store panel is not shown
    // again.
    _isPurchase = true;
    Close();
}

void PurchaseHeroPanel::UndoPurchase(MainScreenManager& manager) {
    if (!_unconfirmed) return;
    // The exchange empties _unconfirmed, so a second call has nothing to remove.
    manager.Player->HeroCollection.Remove(std::exchange(_unconfirmed, nullptr));
    manager.UiContainer->StorePanel->RefreshHeroPurchase(manager);
}

void PurchaseHeroPanel::OnClose() {
    ShowcasePanel::OnClose();
    if (!_isPurchase) _manager->UiContainer->StorePanel->SetActive(true);
    _manager->SetMainScreenHeroes();
}

}  // namespace game

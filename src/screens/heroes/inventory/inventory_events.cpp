/*
 * Handles the server's replies to using and selling what the inventory holds. Each home handler
 * first lowers the loading screen and then shows what was gained. The bulk sales also bring a
 * whole new player, which is set before the panels that list the goods are refreshed.
 */
#include "screens/heroes/inventory/inventory_events.h"

#include "battle/game_manager.h"
#include "battle/result/end_game_panel.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "screens/heroes/inventory/inventory_panel.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/shell/ui_container.h"
#include "ui/viewers/equipment_events.h"

namespace game {
namespace {

/// Null unless the first reward is a card that the table has.
Shared<Card> LeadingCard(const List<Shared<Reward>>& rewards) {
    if (rewards.empty() || rewards[0]->Type != RewardType::Card) return nullptr;
    // The identifier arrives as text. If it is no number, or the table lacks the card, the result
    // is null and the caller falls back to the plain list of rewards.
    const auto identifier = ParseInt(rewards[0]->Identifier);
    const Shared<Card> known = identifier ? ResourceConsts::FindCard(*identifier) : nullptr;
    if (!known) return nullptr;
    // The reward gives only identifier and colour; the rest has to come from the table's card, so
    // Copy is called on that one.
    Card gained;
    gained.Identifier = known->Identifier;
    gained.Color = rewards[0]->Color;
    return known->Copy(gained);
}

void ShowReceived(MainScreenManager& manager, const char* title, const List<Shared<Reward>>& rewards) {
    manager.NotificationPanel->Show(Translate::String(title), Translate::String("You received the following items"),
                                    rewards, manager);
}

}  // namespace

void UseConsumableItemEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    // The first reward alone decides: a card in front opens the card view with just that card,
    // while gold followed by a card lists both.
    if (const Shared<Card> card = LeadingCard(reply.Rewards)) return manager.ShowCardPackPanel->Show(card, manager);
    ShowReceived(manager, "NOTIFICAION", reply.Rewards);
}

void UseConsumableItemEvent::OnBattle(const Model&, const Sender&, GameManager& manager) {
    manager.EndGamePanel->OnItemUsed();
}

void SellConsumableItemEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    // The last argument is the magic dust, which a gem's reply is not asked for.
    ShowSold(manager, reply.GoldReturned, 0);
}

void BulkSellEquipmentEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    // Without a player the handler stops before it announces anything or touches a panel.
    if (!reply.ReturnPlayer) return LogWarning("A sale came back without its player");
    ShowSold(manager, reply.GoldReturned, reply.MagicDust);
    // The refreshes below draw from the manager's player, so the returned one has to be set first.
    manager.SetPlayer(reply.ReturnPlayer);
    manager.UiContainer->InventoryPanel->Refresh(manager, InventoryTab::Equipment);
    // The inventory may lie over it, and it lists the same items.
    manager.UiContainer->HeroesPanel->Refresh(manager);
}

void BulkSellCardsEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (!reply.ReturnPlayer) return LogWarning("A sale came back without its player");
    // For cards the GoldReturned field holds the number of fragments, so a 40 there is shown as 40
    // card fragments.
    ShowReceived(manager, "SOLD",
                 {Make<Reward>(Reward{.Type = RewardType::CardFragment, .Quantity = reply.GoldReturned})});
    manager.SetPlayer(reply.ReturnPlayer);
    manager.UiContainer->InventoryPanel->Refresh(manager, InventoryTab::Cards);
}

}  // namespace game

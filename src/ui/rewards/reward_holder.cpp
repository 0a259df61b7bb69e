/*
 * Turns a list of rewards into a row of child icons. Show clears the strip, merges repeated
 * equipment unless told not to, and hands each reward to the method for its type. Equipment and
 * currency icons are borrowed from the manager's pools, while card icons are instantiated from a
 * template, so Empty has to tell them apart. Show assigns _manager before anything else because
 * Empty and the Add methods reach the pools through it.
 */
#include "ui/rewards/reward_holder.h"

#include "core/helpers/shown.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "ui/cards/card_basic.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/rewards/reward_pools.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {
namespace {

constexpr int32_t PreviewCardElementId = 123;
/// More icons than this fill no strip of any screen, even one that scrolls.
constexpr size_t MostRewards = 50;

/// The item of that template for a reward: one that no earlier reward has shown, and of its colour, where there is a
/// choice. Null if the list has none.
Shared<Equipment> PickItem(const List<Shared<Equipment>>& items, int32_t identifier, ColorLevel color,
                           const std::vector<Shared<Equipment>>& shown) {
    Shared<Equipment> best;
    int bestFit = -1;
    for (const auto& item : items) {
        if (!item || item->Identifier != identifier) continue;
        // An item not shown yet is worth 2 and a matching colour 1, so a shown item of the right
        // colour scores 1 and loses to an unshown one of another colour with 2. Equal scores keep
        // the earlier item, and starting from -1 lets even a score of 0 win.
        const int fit = (std::ranges::count(shown, item) == 0 ? 2 : 0) + (item->Color == color ? 1 : 0);
        if (fit > bestFit) std::tie(best, bestFit) = std::pair{item, fit};
    }
    return best;
}

}  // namespace

void RewardHolder::WireFields(Wirer& wirer) {
    WIRE(CardTemplate);
}

void RewardHolder::Show(const List<Shared<Reward>>& rewards, IManager& manager, bool duplicates, bool showExp,
                        int limit) {
    _manager = manager;
    if (rewards.IsNull()) return;
    Empty();
    std::vector<Shared<Equipment>> shown;
    const List<Shared<Reward>> shownRewards = Shown(rewards, MostRewards, "rewards");
    for (const auto& reward : duplicates ? shownRewards : RemoveDupes(shownRewards)) {
        // The limit counts icons in the strip, not rewards read: with a limit of 2, a null entry
        // or unknown equipment uses up no place.
        if (limit != NoLimit && GetNode().ChildCount() >= limit) break;
        if (!reward) continue;
        if (reward->Type == RewardType::Equipment) {
            AddEquipment(*reward, shown);
        } else if (reward->Type == RewardType::Card) {
            AddCard(*reward);
        } else if ((reward->Type != RewardType::Exp || showExp) && (reward->Type != RewardType::Hero || ShowHeroes)) {
            AddCurrency(*reward);
        }
    }
}

void RewardHolder::Show(const List<Shared<Reward>>& rewards, IManager& manager, const List<Shared<Equipment>>& equip,
                        bool duplicates, bool showExp, int limit) {
    _equipment = equip;
    Show(rewards, manager, duplicates, showExp, limit);
}

void RewardHolder::Empty() {
    // The loop walks a copy of the child list, so handing icons to a pool cannot disturb the
    // iteration.
    for (Node* child : std::vector(GetNode().Children())) {
        if (auto* equipment = child->Find<BorderImageReward>()) {
            _manager->BorderImageRewardPool->AddToPool(*equipment);
        } else if (auto* currency = child->Find<CurrencyReward>()) {
            _manager->CurrencyRewardPool->AddToPool(*currency);
        } else if (!child->Find<CardIcon>()) {
            LogError("Reward type is not set in Empty() method, this will break pooling!");
        }
    }
    GetNode().DestroyChildren();
}

List<Shared<Reward>> RewardHolder::RemoveDupes(const List<Shared<Reward>>& rewards) {
    List<Shared<Reward>> merged;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        // Only equipment is merged, so two equal gem rewards both stay. The first record keeps its
        // place and quantity, and only its colour can rise.
        const auto twin = std::ranges::find_if(merged, [&](const Shared<Reward>& earlier) {
            return reward->Type == RewardType::Equipment && earlier->Type == RewardType::Equipment &&
                   earlier->Identifier == reward->Identifier;
        });
        if (twin == merged.end()) {
            // Copied because a later twin may raise the colour of this entry.
            merged.Add(Make<Reward>(*reward));
        } else {
            (*twin)->Color = std::max((*twin)->Color, reward->Color);
        }
    }
    return merged;
}

void RewardHolder::AddEquipment(const Reward& reward, std::vector<Shared<Equipment>>& shown) {
    const int32_t identifier = ParseInt(reward.Identifier).value_or(0);
    if (ResourceConsts::EquipmentProfileKey(identifier).empty()) {
        return LogWarning("A reward names the unknown equipment \"{}\"", std::string{reward.Identifier});
    }
    BorderImageReward& icon = _manager->BorderImageRewardPool->PullFromPool(GetNode());
    icon.SetDataAsReward(reward);

    const bool isOwned = !_equipment.IsNull();
    Shared<Equipment> item = PickItem(isOwned ? _equipment : IManager::EquipmentDb(), identifier, reward.Color, shown);
    if (!item) return;
    // Only owned items are marked as shown; a table entry may serve any number of rewards. The
    // original goes in before the colour copy below, because PickItem compares against the entries
    // of the list.
    if (isOwned) shown.push_back(item);
    if (item->Color != reward.Color) {
        // The item is shared with the given equipment list or the table, so the colour is changed
        // on a copy.
        item = Make<Equipment>(*item);
        item->Color = reward.Color;
    }
    icon.SetAsEquipment(*item);
    icon.OnClick = [manager = _manager, item, isOwned] {
        manager->EquipmentViewerPanel->Show(*manager, item, isOwned);
    };
}

void RewardHolder::AddCard(const Reward& reward) {
    // The tap needs the ShowCardPackPanel of a MainScreenManager, so under any other manager card
    // rewards are skipped.
    const Handle home = dynamic_cast<MainScreenManager*>(_manager.Get());
    if (!home) return;
    const auto identifier = ParseInt(reward.Identifier);
    const Shared<Card> entry = identifier ? ResourceConsts::FindCard(*identifier) : nullptr;
    if (!entry) return LogWarning("A reward names the unknown card \"{}\"", std::string{reward.Identifier});

    Card owned;
    owned.ElementId = PreviewCardElementId;
    owned.Color = reward.Color;
    const Shared<Card> card = entry->Copy(owned);
    CardIcon& icon = CardTemplate.Instantiate(GetNode());
    icon.RefreshData(card);
    icon.Cooldown->GetNode().Parent()->SetActive(false);
    icon.OnClick = [home, card] { home->ShowCardPackPanel->Show(card, *home); };
}

void RewardHolder::AddCurrency(const Reward& reward) {
    CurrencyReward& icon = _manager->CurrencyRewardPool->PullFromPool(GetNode());
    icon.SetManager(_manager);
    icon.SetDataAsReward(reward);
    // An icon that found no picture goes back at once, so that no blank tile is left in the strip.
    if (icon.Icon->PictureKey().empty()) _manager->CurrencyRewardPool->AddToPool(icon);
}

}  // namespace game

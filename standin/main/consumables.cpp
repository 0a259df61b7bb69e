/*
 * Uses up consumable items and grants what they hold. Use checks the quantity, takes the items,
 * opens them one at a time and stacks the gains into a short list, which is both granted and sent
 * back. Open decides the contents of a single item, drawing at random for gems, class cards and
 * books. The main and battle servers share Use, but the main one also sends the whole account
 * afterwards.
 */
#include <algorithm>
#include <array>

#include "model/messages/messages.h"
#include "model/records/card.h"
#include "model/records/player.h"
#include "model/rules/gems.h"
#include "model/values/strong_random.h"
#include "standin/accounts/rewards.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"
#include "standin/tables/tables.h"

namespace standin {
namespace {

using namespace model;

constexpr int32_t MostAtOnce = 999;
constexpr int32_t StaminaPerOrb = 50;
constexpr int32_t VoidKeysPerPack = 5;

template <class Items>
auto AnyOf(const Items& items) {
    // The upper bound is left out of the draw, so the index stays inside the list. The list must
    // not be empty.
    return items[static_cast<size_t>(StrongRandom::Next(0, static_cast<int32_t>(items.size())))];
}

Shared<Reward> RandomGem(int32_t level) {
    constexpr std::array shaped{ColorLevel::Green, ColorLevel::Blue, ColorLevel::Purple, ColorLevel::Red};
    Shared<Reward> gem = MakeReward(RewardType::Gem, 1, level, AnyOf(shaped));
    if (level == BigGemLevel) {
        // Big gems are told apart by the name of a colour in `Identifier`. `None` is a value of
        // the enum too, and has to go before the draw.
        std::vector<GemColor> colors = EnumValues<GemColor>();
        std::erase(colors, GemColor::None);
        gem->Identifier = EnumName(AnyOf(colors));
    }
    return gem;
}

Shared<Reward> RandomClassCard(ColorLevel color) {
    std::vector<int32_t> ids;
    for (const auto& card : Tables::Get().Cards) {
        if (card->Type == CardType::Class) ids.push_back(card->Identifier);
    }
    return MakePieceReward(RewardType::Card, AnyOf(ids), color);
}

/// What one of the item holds. Refuses an item that has no use.
Rewards Open(BasicCurrency item) {
    // The level is the distance from the first pack: GemPack1 gives level 0 and GemPack3, two
    // places on, level 2. The packs must therefore stay consecutive in the enum.
    if (item >= BasicCurrency::GemPack1 && item <= BasicCurrency::GemPack5) {
        return {RandomGem(static_cast<int32_t>(item) - static_cast<int32_t>(BasicCurrency::GemPack1))};
    }
    switch (item) {
        case BasicCurrency::StaminaOrb: return {MakeReward(RewardType::Stamina, StaminaPerOrb)};
        case BasicCurrency::ClassCardPurple: return {RandomClassCard(ColorLevel::Purple)};
        case BasicCurrency::ClassCardOrange: return {RandomClassCard(ColorLevel::Orange)};
        case BasicCurrency::VoidKeys: return {MakeReward(RewardType::VoidKey, VoidKeysPerPack)};
        // A book pack passes this check and goes on to the draw below; other items end here.
        default: Require(item == BasicCurrency::BookPack, "That item cannot be used.");
    }
    Rewards books;
    for (int32_t left = StrongRandom::Next(1, 5, true); left > 0; --left) {
        books.Add(MakeReward(RewardType::Book, 1, StrongRandom::Next(0, 4), AnyOf(EnumValues<ColorLevel>())));
    }
    return books;
}

/// Adds it to the like reward, if there is one that can be counted.
void Stack(Rewards& rewards, const Shared<Reward>& gained) {
    // Cards are ruled out before currencies are compared, so they stay separate entries. Ten
    // stamina orbs, by contrast, become one reward of 500.
    const auto like = std::ranges::find_if(rewards, [&](const Shared<Reward>& other) {
        return gained->Type != RewardType::Card && CurrencyOf(*other) == CurrencyOf(*gained);
    });
    if (like == rewards.end()) return rewards.Add(gained);
    (*like)->Quantity += gained->Quantity;
}

void Use(Request& request, const UseConsumableItemModel& order) {
    const PlayerRef player = request.Player();
    // A quantity of 0 means one. Negative numbers are left for the next check to refuse.
    const int32_t count = order.Quantity == 0 ? 1 : order.Quantity;
    Require(count > 0 && count <= MostAtOnce, "That many cannot be used at once.");
    if (order.Item == BasicCurrency::VoidKeys) {
        // The tracker is cleared when a new day starts, so the count is of that day: at 4 the pack
        // is refused, at 5 it opens.
        Require(count == 1 && player->DailyDungeonTracker.Get("100-3") >= VoidKeysPerPack,
                "You must use all your Void Keys before you can use this pack.");
    }
    Pay(*player, {{order.Item, count}});
    UseConsumableItemModel reply = order;
    // The reply starts as a copy of the request, so whatever rewards the client put there must be
    // emptied before the real ones are added.
    reply.Rewards = Rewards::Empty();
    for (int32_t used = 0; used < count; ++used) {
        for (const auto& gained : Open(order.Item)) Stack(reply.Rewards, gained);
    }
    GrantRewards(*player, reply.Rewards);
    request.Reply(reply);
}

}  // namespace

void AddConsumables(Realm& realm) {
    realm.Main.On<UseConsumableItemModel>([](Request& request, const UseConsumableItemModel& order) {
        Use(request, order);
        SendAccount(request.Realm, request.Player());
    });
    // The result screen spends a void key pack to go on to the next floor.
    realm.Battle.On<UseConsumableItemModel>(Use);
}

}  // namespace standin

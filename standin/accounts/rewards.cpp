/*
 * Turns reward records into changes to a player. `GrantRewards` passes each one to `Grant`, which
 * first asks `CurrencyOf` for a balance to add to; only a reward without one is handled by its
 * type, as experience, a void key or a piece for the collection. Many currencies are found by
 * building their name from the reward's level and colour, and `Named` refuses a name that does not
 * exist.
 */
#include "standin/accounts/rewards.h"

#include <algorithm>
#include <map>
#include <vector>

#include "model/records/equipment.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "model/rules/gems.h"
#include "standin/accounts/collection.h"
#include "standin/core/refusal.h"

namespace standin {
namespace {

using namespace model;

/// The void's keys are not held: they are the entries that are left of the day's.
constexpr std::string_view VoidEntriesUsed = "100-3";

// `CurrencyOf` looks here first. A type in neither this map nor its switch has to share its name
// with a `BasicCurrency` to have a balance.
const std::map<RewardType, Currency> PlainCurrencies{
    {RewardType::Gold, Coin::Gold},
    {RewardType::Stamina, Coin::Stamina},
    {RewardType::Diamonds, Coin::Diamonds},
    {RewardType::BasicCardPackTicket, Coin::BasicCardPackTicket},
    {RewardType::PremiumCardPackTicket, Coin::PremiumCardPackTicket},
    {RewardType::HeroTicket, Coin::HeroTicket},
    {RewardType::VoidKeyPack, BasicCurrency::VoidKeys},
};

BasicCurrency Named(const std::string& name) {
    const auto currency = ParseEnum<BasicCurrency>(name);
    Require(currency.has_value(), "There is no such item.");
    return *currency;
}

// The index is 64 bits wide so that a caller can subtract 1 from any 32-bit level without
// overflow.
std::string Pick(const std::vector<const char*>& words, int64_t index) {
    Require(index >= 0 && index < std::ssize(words), "There is no such item.");
    return words[index];
}

/// A big gem names its colour; the smaller ones have it as a rarity, and are blue when that is no gem's colour.
GemColor GemColorOf(const Reward& reward) {
    // A big gem with an unknown colour becomes `None`, and it is then up to `Named` to accept or
    // refuse the resulting name.
    if (reward.Level == BigGemLevel) return ParseEnum<GemColor>(reward.Identifier).value_or(GemColor::None);
    if (reward.Color == ColorLevel::Orange) return GemColor::Blue;
    return ParseEnum<GemColor>(EnumName(reward.Color)).value_or(GemColor::Blue);
}

void Grant(Player& player, const Reward& reward, Granted& granted) {
    if (const auto currency = CurrencyOf(reward)) {
        Give(player, *currency, reward.Quantity);
    } else if (reward.Type == RewardType::Exp) {
        // Must be read before the experience is added, since the gifts depend on the levels
        // crossed.
        const int32_t levelBefore = player.Level;
        granted.HasLeveled |= player.AddExperience(reward.Quantity);
        // The gifts are items, cards and a gem, never experience, so this recursion goes just one
        // step deep.
        for (const auto& gift : LevelGifts(levelBefore, player.Level)) Grant(player, *gift, granted);
    } else if (reward.Type == RewardType::VoidKey) {
        // Lowers the count of entries used: with 3 used, a reward of 2 leaves 1. There is no floor
        // at zero, so keys beyond the used entries are kept as a negative count.
        player.DailyDungeonTracker[VoidEntriesUsed] -= reward.Quantity;
    } else {
        // From here on the identifier must be a number, as `MakePieceReward` writes it;
        // `std::stoi` throws on other text.
        const int32_t id = std::stoi(reward.Identifier);
        // A quantity of 0 or less still gives one piece. For a hero, further copies do nothing,
        // because `GiveHero` skips one who is owned.
        for (int32_t count = std::max(reward.Quantity, 1); count > 0; --count) {
            if (reward.Type == RewardType::Card) granted.Cards.Add(GiveCard(player, id, reward.Color));
            if (reward.Type == RewardType::Equipment) {
                const auto item = GiveEquipment(player, id, reward.Color);
                while (item->Level < std::min(reward.Level, Equipment::MaxLevel)) item->UpgradeLevel();
                granted.Equipment.Add(item);
            }
            if (reward.Type == RewardType::Hero) GiveHero(player, id);
        }
    }
}

// The levels at which the client opens gear fusion, introduces card fusion and introduces gem inscription.
constexpr int32_t GearFusionLevel = 5;
constexpr int32_t CardFusionLevel = 8;
constexpr int32_t InscriptionLevel = 10;

/// A tier that no hero may wear below level 10, so that the first hour's dressing leaves the pair whole.
constexpr int32_t IronHelm = 21;
constexpr int32_t Strength = 1;

}  // namespace

Rewards LevelGifts(int32_t levelBefore, int32_t levelAfter) {
    // The old level is excluded and the new one included, so no gift comes twice and a jump misses
    // none. Rising from 4 to 8 brings two helms and two cards; rising from 8 to 9 brings nothing.
    const auto reaches = [&](int32_t level) { return levelBefore < level && level <= levelAfter; };
    Rewards gifts = Rewards::Empty();
    for (int copy = 0; copy < 2; ++copy) {
        if (reaches(GearFusionLevel)) {
            gifts.Add(MakePieceReward(RewardType::Equipment, IronHelm, ColorLevel::White));
            gifts.back()->Level = Equipment::MaxLevel;
        }
        if (reaches(CardFusionLevel)) gifts.Add(MakePieceReward(RewardType::Card, Strength, ColorLevel::White));
    }
    if (reaches(InscriptionLevel)) gifts.Add(MakeReward(RewardType::Gem, 1, 0, ColorLevel::Green));
    return gifts;
}

Shared<Reward> MakeReward(RewardType type, int32_t quantity, int32_t level, ColorLevel color) {
    auto reward = Make<Reward>(Reward{.Type = type, .Quantity = quantity, .Level = level, .Color = color});
    // `GemColorOf` reads a big gem's colour from the identifier, so the colour is stored there as
    // well.
    if (type == RewardType::Gem) reward->Identifier = EnumName(color);
    return reward;
}

Shared<Reward> MakePieceReward(RewardType type, int32_t id, ColorLevel color) {
    return Make<Reward>(Reward{.Type = type, .Quantity = 1, .Identifier = std::to_string(id), .Color = color});
}

Granted GrantRewards(Player& player, const Rewards& rewards) {
    Granted granted;
    for (const auto& reward : rewards) Grant(player, *reward, granted);
    return granted;
}

std::optional<Currency> CurrencyOf(const Reward& reward) {
    if (const auto plain = PlainCurrencies.find(reward.Type); plain != PlainCurrencies.end()) return plain->second;
    switch (reward.Type) {
        case RewardType::XpPotion:
            // Potion levels start at 1 and the words at 0: level 3 gives "XpPotLarge", while level
            // 0 or 5 is refused.
            return Named("XpPot" + Pick({"Small", "Medium", "Large", "ExtraLarge"}, int64_t{reward.Level} - 1));
        case RewardType::Gem: return GemCurrency(GemColorOf(reward), reward.Level);
        case RewardType::GemPack: return Named("GemPack" + std::to_string(reward.Level));
        case RewardType::Book: return BookCurrency(reward.Color, reward.Level);
        // No match gives an empty result, which sends `Grant` on to its handling by type.
        default: return ParseEnum<BasicCurrency>(EnumName(reward.Type));
    }
}

BasicCurrency GemCurrency(GemColor color, int32_t level) {
    if (level == BigGemLevel) return Named("GemBig" + EnumName(color));
    // Levels 0 to 3 pick the shape, so a green gem of level 0 is "GemGreenCircle".
    return Named("Gem" + EnumName(color) + Pick({"Circle", "Triangle", "Square", "Hexagon"}, level));
}

// Orange books go by "Yellow" in the currency names: orange with size 3 gives "BookXlYellow".
BasicCurrency BookCurrency(ColorLevel color, int32_t size) {
    return Named("Book" + Pick({"Small", "Medium", "Large", "Xl"}, size) +
                 (color == ColorLevel::Orange ? "Yellow" : EnumName(color)));
}

// Mail is a quest already complete at 1 of 1, so there is nothing to do before claiming it. Its id
// comes from the player's element counter.
void SendMail(Player& player, std::string title, std::string text, Rewards attachments) {
    auto mail = Make<Quest>();
    mail->Identifier = NextElementId(player);
    mail->Title = std::move(title);
    mail->Description = std::move(text);
    mail->Current = mail->Max = 1;
    mail->Complete = true;
    mail->RewardPool = std::move(attachments);
    player.MailList.Add(mail);
}

}  // namespace standin

/*
 * Answers rule questions about decks, equipment, fusion, hunts and challenges, mostly by indexing
 * constant tables and giving a fixed answer for an index outside them. The story texts are the
 * only data built at run time, once, and then shared. ReplaceCollection is the one function that
 * changes its argument; the upgrade roll and the book hunt texts also depend on chance or on the
 * clock.
 */
#include "model/rules/helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "model/records/player.h"
#include "model/values/arithmetic.h"
#include "model/values/lookup.h"
#include "model/values/strong_random.h"

namespace model {
namespace {

/// The gold that a tier 0 item's upgrade costs, and its chance.
struct Upgrade {
    int32_t Gold;
    int32_t Percent;
};

// Indexed by the level the item has before the upgrade.
constexpr Upgrade Upgrades[Equipment::MaxLevel] = {
    {100, 100}, {150, 99},  {250, 95},  {400, 90},  {550, 85},  {700, 80},  {800, 75},  {950, 70},
    {1200, 65}, {1500, 60}, {1900, 55}, {2500, 50}, {3500, 45}, {5000, 40}, {8000, 30},
};
// An item at MaxLevel is one past the table and gets this entry: a negative cost and no chance of
// success.
constexpr Upgrade NoUpgrade{-1, 0};
constexpr int32_t CostPercentPerTier = 25;

// Indexed by the day of the week with Sunday as 0, so the order of the rows is the weekly
// schedule.
constexpr const char* BookHuntRules[] = {
    "In this battle no Hero Skills will take effect!",    "In this battle no healing will take effect!",
    "In this battle enemies are immune to Magic Damage!", "In this battle enemies are immune to Physical Damage!",
    "In this battle no Gems will take effect!",           "In this battle your teams Range is reduced by one!",
    "In this battle you cannot use any cards!",
};
constexpr int32_t Wednesday = 3;
constexpr std::string_view BookHunts[] = {"100-4-1", "100-4-2", "100-4-3", "100-4-4"};

/// A stage that has challenges in every chapter, and the cards that its third one forbids.
struct ChallengeStage {
    int32_t Stage;
    const char* Hard;
    const char* Nightmare;
};

constexpr int32_t ChaptersWithChallenges = 5;
constexpr ChallengeStage ChallengeStages[] = {
    {1, "3) Win without using Hero Cards", "3) Win without using Hero Cards and Enchant Cards"},
    {5, "3) Win without using Support Cards", "3) Win without using Support Cards and Hero Cards"},
    {10, "3) Win without using Buff Cards", "3) Win without using Buff Cards and Support Cards"},
    {14, "3) Win without using Enchant Cards", "3) Win without using Enchant Cards and Buff Cards"},
};

constexpr std::pair<EquipStat, const char*> SpecialSetDescriptions[] = {
    {EquipStat::Kvasir, "Hero attacks using magic attack and inflict 5% fire damage with every attack."},
    {EquipStat::Korel, "Hero's Range and Speed is increased by 1."},
    {EquipStat::Vorash, "Hero's Physical and Magic Defense increase by 3% every turn."},
    {EquipStat::Tanath, "Every time this hero takes damage, increase Attack by 1%."},
    {EquipStat::Athosia, "Each attack has a 15% chance to heal the hero 100% of the damage done."},
};

template <class... Lines>
std::string Challenges(const Lines&... lines) {
    std::string text = "Challenges:";
    (text.append("\n").append(lines), ...);
    return text;
}

// The texts are built on the first call, and the language guarantees that concurrent first calls
// build them once. Five chapters, four stages and three difficulties make 60 entries, with keys
// such as 2-10, 2-10-h and 2-10-nm.
const Map<std::string>& StoryChallenges() {
    static const auto byLevel = [] {
        Map<std::string> texts;
        for (int32_t chapter = 1; chapter <= ChaptersWithChallenges; ++chapter) {
            for (const auto& [stage, hard, nightmare] : ChallengeStages) {
                const auto id = fmt::format("{}-{}", chapter, stage);
                // The normal text is the same for every stage; only the third line of the harder
                // two comes from the table.
                texts[id] =
                    Challenges("1) Win the battle", "2) Win with less than 3 deaths", "3) Win in less than 20 turns");
                texts[id + "-h"] = Challenges("1) Win with less than 2 deaths", "2) Win in less than 15 turns", hard);
                texts[id + "-nm"] = Challenges("1) Win with 0 deaths", "2) Win in less than 10 turns", nightmare);
            }
        }
        return texts;
    }();
    return byLevel;
}

}  // namespace

DeckSize Helpers::DeckLimit(int32_t playerLevel) {
    // The second value follows the player's level within 10 to 30: level 4 gives 10, level 17
    // gives 17 and level 45 gives 30.
    return {1, std::clamp(playerLevel, 10, 30)};
}

bool Helpers::CanEquip(int32_t heroLevel, int32_t tierLevel) {
    // Tier 3 needs a hero of level 30. A tier outside 1 to 5 has no level requirement at all.
    return tierLevel < 1 || tierLevel > 5 || heroLevel >= tierLevel * 10;
}

int32_t Helpers::UpgradeEquipmentLevelCost(const Equipment& item) {
    const int32_t gold = Lookup(item.Level, Upgrades, NoUpgrade).Gold;
    // Each tier adds 25 % of the base price: at level 3 and tier 2 the cost is 400 + 50 % = 600.
    // Saturating steps keep an extreme tier from wrapping into a wrong price.
    return SaturatingAdd(gold, PercentOf(SaturatingMultiply(item.Tier, CostPercentPerTier), gold));
}

int32_t Helpers::EquipmentUpgradePercentChance(int32_t level) {
    return Lookup(level, Upgrades, NoUpgrade).Percent;
}

bool Helpers::UpgradeEquipmentSuccess(int32_t level) {
    const int32_t chance = EquipmentUpgradePercentChance(level);
    // The draw can be 0, so without the first test a level outside the table, with its chance of
    // 0, could still succeed.
    return chance > 0 && StrongRandom::Next(0, 101) <= chance;
}

int32_t Helpers::FusionColorCost(ColorLevel color) {
    // A colour outside the table gives -1, which callers must not charge as a price.
    return Lookup(color, {500, 1500, 5000, 12000, 28000}, -1);
}

int32_t Helpers::FusionColorCost(const IFusableObject& item) {
    return FusionColorCost(item.Color);
}

std::string Helpers::GetHuntScalingSuffix(int32_t playerLevel) {
    // Levels below 15 give -1, 15 to 29 give -2, 30 to 44 give -3 and higher ones -4.
    return fmt::format("-{}", std::clamp(playerLevel / 15, 0, 3) + 1);
}

std::string Helpers::BookHuntDescription(int32_t day) {
    return Lookup(day, BookHuntRules, BookHuntRules[Wednesday]);
}

std::string Helpers::GetBattleChallenges(std::string_view story) {
    // The rule is taken from the current day at each call, so this text must not be cached with
    // the story texts.
    if (std::ranges::count(BookHunts, story) > 0) return Challenges(BookHuntDescription(DateTime::Now().DayOfWeek()));
    return StoryChallenges().Get(story);
}

std::string Helpers::GetSpecialSetDescription(EquipStat stat) {
    for (const auto& [kind, description] : SpecialSetDescriptions)
        if (kind == stat) return description;
    return "Unknown description.";
}

bool Helpers::IsCardWall(const Card& card) {
    return card.Identifier == 11 || card.Identifier == 25;
}

int32_t Helpers::Percent(int32_t data, int32_t percent) {
    // The argument order is reversed here: PercentOf takes the percent first.
    return PercentOf(percent, data);
}

// Marks entries one by one, so when a card has no entry and this throws, the cards before it stay
// marked. An entry must match in both identifier and colour, and a repeated card merely sets the
// flag again.
void Helpers::ReplaceCollection(Player& player, const List<Shared<Card>>& range) {
    for (const auto& card : range) {
        const auto entry = player.CardCollectionAchievement.Find([&card](const auto& other) {
            return other->Identifier == card->Identifier && other->Color == card->Color;
        });
        if (!entry) throw std::out_of_range(fmt::format("The collection book has no {}", card->GetCheatCode()));
        entry->Collected = true;
    }
}

}  // namespace model

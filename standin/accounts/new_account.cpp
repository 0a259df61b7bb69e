/*
 * Builds complete player records in memory and leaves storing them to the caller. `MakeNewPlayer`
 * and `MakeVeteran` both start from `MakeEmptyAccount`, which sets the ids and the empty books,
 * and then add to it. The veteran's steps depend on their order: the level comes first, then
 * heroes and decks, then the cards that are dealt into those decks, and quests last.
 * `MakeShowpiece` skips all that and makes only a level and a few heroes.
 */
#include "standin/accounts/new_account.h"

#include <fmt/format.h>

#include <array>

#include "model/records/hero_inn.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "model/rules/constants.h"
#include "model/rules/helpers.h"
#include "model/rules/login_calendar.h"
#include "model/values/strong_random.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/rewards.h"
#include "standin/tables/quest_progress.h"
#include "standin/tables/tables.h"

namespace standin {
namespace {

using namespace model;

constexpr std::array VeteranNames{"Aldric", "Brenna", "Corwin", "Dagny", "Eirik", "Freya"};
constexpr std::array Tutorials{"FirstBattle", "FirstHero",     "FirstCardpack",  "FirstDeck",
                               "FirstQuest",  "ExplainStats",  "NextBattle",     "FirstHeroPurchase",
                               "FirstHunt",   "FirstCardFuse", "FirstEquipFuse", "FirstBattleEndGame"};

/// The rest are left for the store and the inn to offer.
constexpr std::array VeteranHeroes{4, 3, 9, 1, 2, 5, 6, 7, 34, 59};
// Also the size of each veteran deck and the number of heroes on a showpiece.
constexpr int32_t VeteranTeamSize = 4;
constexpr int32_t DressedHeroes = 7;
constexpr int32_t TopTier = 5;

// Always 16 upper-case hex digits, padded with zeros. The cast to unsigned keeps a negative number
// from printing a minus sign.
std::string NewId() {
    return fmt::format("{:016X}", static_cast<uint64_t>(NewRandomId()));
}

// Walks through the first `rarities` colours and starts over: index 7 of 6 gives the colour with
// value 1.
ColorLevel Rarity(int32_t index, int32_t rarities) {
    return static_cast<ColorLevel>(index % rarities);
}

void AddDeck(Player& player, DeckId id, std::vector<int32_t> heroes) {
    player.Decks.Add(Make<Deck>(Deck{.DeckId = static_cast<int32_t>(id), .Heroes = std::move(heroes)}));
}

PlayerRef MakeEmptyAccount() {
    auto player = Make<Player>();
    player->PlayerId = NewId();
    // Drawn separately from `PlayerId`, so the public id tells nothing about the private one.
    player->AccountId = NewId();
    player->SetNewHero();
    player->Stamina = Player::UnsetStamina;
    player->ConfigureImplementationAndNewPlayers();
    player->MainHero = player->PlayerModel = StarterHeroes[0];
    player->ActiveDeck = static_cast<int32_t>(DeckId::One);
    player->MailList.Clear();
    player->CostumeCollection.Clear();
    player->HeroInnRecord = Make<HeroInn>();
    player->EquipProfileCollection = Make<EquipProfileCollection>();
    // The client waits for this key before it explains a hero's stats, and never saves it itself.
    player->IterateCutsceneComplete("1-1.4");
    // Lays out the collection book with an entry for each card in every colour, before `GiveCard`
    // has anything to mark in it.
    for (const auto& card : Tables::Get().Cards) {
        for (const ColorLevel color : EnumValues<ColorLevel>()) {
            player->CardCollectionAchievement.Add(Tables::Get().NewCard(card->Identifier, color));
        }
    }
    return player;
}

// Fills every slot with a purple top-tier item. `variety` wraps around the fitting ones, so
// variety 6 among 4 items takes index 2. The tables must have at least one top-tier item for each
// slot, or the remainder has nothing to divide by.
void Dress(Player& player, Hero& hero, int32_t variety) {
    for (const EquipType slot : EnumValues<EquipType>()) {
        const auto fitting = Tables::Get().Equipment.Where(
            [&](const auto& item) { return item->Type == slot && item->Tier == TopTier; });
        const auto item = GiveEquipment(player, fitting[variety % fitting.size()]->Identifier, ColorLevel::Purple);
        for (int32_t level = 0; level < 6; ++level) item->UpgradeLevel();
        // `GiveEquipment` was used for its owner and element id, but it also put the item in the
        // inventory. A worn item is held by its hero alone, so it is taken out again here.
        player.EquipmentCollection.Remove(item);
        hero.Equipment->Item(static_cast<int32_t>(slot)) = item;
    }
    hero.ApplyStats();
}

// Relies on the ids in `VeteranHeroes` being distinct, because `GiveHero` returns null for a hero
// who is already owned.
void GiveVeteranHeroes(Player& player) {
    int32_t index = 0;
    for (const int32_t id : VeteranHeroes) {
        // The bench has levels left to gain.
        const auto hero = GiveHero(player, id, index < VeteranTeamSize ? LevelingElement::LevelCap : 62 - 4 * index);
        // The first four get level cap and skill 3. The bench falls by four levels a step, from 46
        // at index 4 to 26 at index 9, and its skill alternates between 0 and 1.
        hero->SkillLevel = index < VeteranTeamSize ? 3 : index % 2;
        if (index < DressedHeroes) Dress(player, *hero, index);
        ++index;
    }
    // Deck One gets heroes 4, 3, 9 and 1; Two overlaps it with 9, 1, 2 and 5; Three takes the last
    // four, 6, 7, 34 and 59.
    const auto* first = VeteranHeroes.begin();
    AddDeck(player, DeckId::One, {first, first + VeteranTeamSize});
    AddDeck(player, DeckId::Two, {first + 2, first + 2 + VeteranTeamSize});
    AddDeck(player, DeckId::Three, {VeteranHeroes.end() - VeteranTeamSize, VeteranHeroes.end()});
    player.DeckCount = player.Decks.Count();
    // The tables must have a costume for the main hero, who is the first starter hero. The player
    // gets a copy, so the table's own entry stays untouched.
    const auto costume = Tables::Get().Costumes.Find([&](const auto& each) { return each->HeroId == player.MainHero; });
    player.CostumeCollection.Add(costume->Copy());
}

void GiveVeteranCards(Player& player) {
    int32_t index = 0;
    for (const auto& entry : Tables::Get().Cards) {
        // Some pages of the book stay empty, and some cards come in stacks that can be fused.
        if (++index % 9 == 0) continue;
        // Colours run from value 2 to 5. Every sixth card, starting with the first, also gets four
        // copies of one low colour: card 7 gets value 1, card 13 value 2 and card 19 value 0. None
        // of these stacks falls on a skipped page, as no multiple of 9 leaves 1 when divided by 6.
        GiveCard(player, entry->Identifier, Rarity(index % 4 + 2, 6));
        if (index % 6 != 1) continue;
        for (int32_t copy = 0; copy < 4; ++copy) GiveCard(player, entry->Identifier, Rarity(index / 6, 3));
    }
    // Needs the decks from `GiveVeteranHeroes` and the final level, which sets the deck limit.
    for (const auto& deck : player.Decks) {
        const auto usable = player.CardCollection.Where([&](const auto& card) {
            return card->Color >= ColorLevel::Blue &&
                   (card->RequiredHero == 0 || deck->Heroes.Contains(card->RequiredHero));
        });
        const int32_t size = std::min(usable.Count(), Helpers::DeckLimit(player.Level).Maximum - deck->DeckId);
        // Spreads the picks evenly over the usable cards: with 50 usable and 20 wanted, they are
        // 0, 2, 5, 7 and so on. As `size` never exceeds the count, no card is picked twice, and
        // with nothing usable the loop does not run. The flag is added with `|=`, so a card can
        // serve several decks.
        for (int32_t i = 0; i < size; ++i)
            usable[i * usable.Count() / size]->DeckId |= static_cast<DeckId>(deck->DeckId);
    }
}

void GiveVeteranInventory(Player& player) {
    const auto& table = Tables::Get().Equipment;
    // Takes every fifth item of the table, and four copies of every twenty-fifth. Entry 35 comes
    // once, in the colour with value 1.
    for (int32_t i = 0; i < table.Count(); i += 5) {
        const int32_t copies = i % 25 == 0 ? 4 : 1;
        for (int32_t copy = 0; copy < copies; ++copy) GiveEquipment(player, table[i]->Identifier, Rarity(i / 5, 6));
    }
    // Something for the blacksmith to fuse.
    for (int32_t copy = 0; copy < 8; ++copy) {
        // Makes two sets of four identical items at the top level: entry 1 in the lowest colour
        // and entry 3 in the next.
        const auto item = GiveEquipment(player, table[copy < 4 ? 1 : 3]->Identifier, Rarity(copy / 4, 6));
        while (item->Level < Equipment::MaxLevel) item->UpgradeLevel();
    }
    for (const BasicCurrency currency : EnumValues<BasicCurrency>()) {
        const std::string name = EnumName(currency);
        const bool isMoney = name.ends_with("Token") || name.ends_with("Fragment") || name.starts_with("Event");
        // The order of the tests matters: "GemBig" must come before "Gem", which it also starts
        // with. A name that counts as money gets 12000 whatever its beginning.
        Give(player, currency, isMoney ? 12000 : name.starts_with("GemBig") ? 2 : name.starts_with("Gem") ? 8 : 30);
    }
    player.Gold = 4'825'000;
    player.Diamonds = 24'600;
    player.BasicCardPackTicket = 5;
    player.PremiumCardPackTicket = 3;
    player.HeroTicket = 1;
    player.SkillTree->Slot1 = Make<Slot>(Slot{GemColor::Green, 2});
    player.SkillTree->Slot2 = Make<Slot>(Slot{GemColor::Red, 1});
}

// With 0 stars the win is recorded but no star entry is written. For "1-1" the star key is
// "Stars-1-1", and the cutscenes "1-1" and "1-1.1" count as seen.
void MarkWon(Player& player, const std::string& level, int32_t stars) {
    player.IterateStoryComplete(level);
    player.IterateAchievement(Constants::DictionaryKeys::StoryModeCounter);
    if (stars > 0) player.StoryModeCounter["Stars-" + level] = stars;
    player.IterateCutsceneComplete(level);
    player.IterateCutsceneComplete(level + ".1");
}

void GiveVeteranProgress(Player& player) {
    for (const char* tutorial : Tutorials) player.IterateTutorialComplete(tutorial);
    player.LoginRewardTracker[LoginCalendar::Daily().Key] = 11;
    player.LoginRewardTracker[LoginCalendar::NewPlayer().Key] = 11;
    player.IterateCutsceneComplete("1-1.2");

    // Nightmare opens only when all of Hard is won.
    constexpr int32_t AllAreas = Chapters * AreasInChapter;
    constexpr std::pair<const char*, int32_t> AreasWon[] = {{"", AllAreas}, {"-h", AllAreas}, {"-nm", 6}};
    for (const auto& [suffix, won] : AreasWon) {
        for (int32_t i = 0; i < won; ++i) {
            // Index 0 gives "1-1", "1-1-h" and "1-1-nm". Every fifth area is left at two stars, so
            // there is still something to improve.
            MarkWon(player, fmt::format("{}-{}{}", i / AreasInChapter + 1, i % AreasInChapter + 1, suffix),
                    i % 5 == 4 ? 2 : 3);
        }
    }
    for (int32_t floor = 1; floor <= 12; ++floor) MarkWon(player, fmt::format("100-3-{}", floor), 0);
    // Marks only story completion, with keys such as "100-4-1-Sunday"; unlike `MarkWon`, it adds
    // nothing to the story counter or the cutscenes.
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
        for (const int32_t difficulty : {1, 2})
            player.IterateStoryComplete(fmt::format("100-4-{}-{}", difficulty, day));
    }
}

}  // namespace

PlayerRef MakeNewPlayer() {
    auto player = MakeEmptyAccount();
    for (const int32_t hero : StarterHeroes) GiveHero(*player, hero);
    // Each starter card carries both deck flags, matching the two decks below, which have the same
    // heroes.
    for (const int32_t card : StarterCards)
        GiveCard(*player, card, ColorLevel::White)->DeckId = DeckId::One | DeckId::Two;
    AddDeck(*player, DeckId::One, {StarterHeroes.begin(), StarterHeroes.end()});
    AddDeck(*player, DeckId::Two, {StarterHeroes.begin(), StarterHeroes.end()});
    player->Gold = 5000;
    player->Diamonds = 100;
    SendMail(*player, "Welcome to Dunmarrow", "A few things for the road ahead.",
             {MakeReward(RewardType::Gold, 10000), MakeReward(RewardType::BasicCardPackTicket, 1),
              MakeReward(RewardType::XpPotion, 3, 1)});
    UpdateQuests(*player);
    return player;
}

PlayerRef MakeShowpiece(int32_t level, int32_t variety) {
    auto player = Make<Player>();
    player->Level = level;
    for (int32_t i = 0; i < VeteranTeamSize; ++i) {
        // Steps of 3 through ten heroes give four different ones, so `GiveHero` never returns null
        // here. Variety 1 takes indices 1, 4, 7 and 0, which are heroes 3, 2, 7 and 4.
        const int32_t id = VeteranHeroes[(variety + 3 * i) % VeteranHeroes.size()];
        // Each hero is two levels below the one before, but never under 1: level 4 gives 4, 2, 1
        // and 1.
        const auto hero = GiveHero(*player, id, std::max(1, level - 2 * i));
        if (i < 2) Dress(*player, *hero, variety + i);
        if (i == 0) player->MainHero = player->PlayerModel = id;
    }
    return player;
}

PlayerRef MakeVeteran(int32_t number) {
    auto player = MakeEmptyAccount();
    const size_t round = number / VeteranNames.size();
    // The first six numbers use the bare names, and later rounds add a figure: 6 is "Aldric2" and
    // 13 is "Brenna3".
    player->PlayerName = VeteranNames[number % VeteranNames.size()] + (round > 0 ? std::to_string(round + 1) : "");
    while (player->Level < LevelingElement::LevelCap) player->LevelingEvent();
    player->SetHealth();
    // Read after the levelling loop, so that the cap is taken from the finished level.
    player->Stamina = player->StaminaCap();
    GiveVeteranHeroes(*player);
    GiveVeteranCards(*player);
    GiveVeteranInventory(*player);
    GiveVeteranProgress(*player);
    SendMail(*player, "Welcome back, commander", "The realm has missed you.",
             {MakeReward(RewardType::Diamonds, 300), MakeReward(RewardType::StaminaOrb, 2)});
    SendMail(*player, "A gift from the forge", "The smith asks only that you wear it well.",
             {MakePieceReward(RewardType::Equipment, 73, ColorLevel::Orange), MakeReward(RewardType::Gold, 50000)});

    // The last quest that is complete in each chain waits to be claimed.
    UpdateQuests(*player);
    for (const auto& quest : player->CompleteQuests) {
        // A quest counts as claimed if a later layer from the same factory is complete too. With
        // layers 1 to 3 complete, 1 and 2 are claimed and 3 is left.
        quest->Claimed = player->CompleteQuests.Any([&](const auto& later) {
            return later->Complete && later->Factory == quest->Factory && later->Layer > quest->Layer;
        });
    }
    return player;
}

}  // namespace standin

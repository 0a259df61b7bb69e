/*
 * Builds the quest and mission tables from the goals in Chains and MissionRows, and brings one
 * player's copies up to date with the rest of the account. The Factory string links the two
 * halves: it is stored on each quest, and Measure turns it into a number taken from the player.
 * UpdateQuests runs the quests through Advance, lets DealMissions replace a claimed set, and then
 * advances the missions. The tables serve as templates, while progress is kept on the copies in
 * the player's collections.
 */
#include <fmt/format.h>

#include <algorithm>

#include "model/records/player.h"
#include "model/records/quest.h"
#include "model/records/reward.h"
#include "standin/tables/generators.h"
#include "standin/tables/quest_progress.h"

namespace standin {
namespace {

using model::Player;
using model::Quest;
using model::RewardType;
using model::Shared;
using enum model::QuestType;

/// Quests that measure one thing, with rising goals. The Nth quest gives N times the reward.
struct Chain {
    model::QuestType Type;
    // Decides what Measure counts, and MakeMissions finds a chain by it, so it should be unique. A
    // name that Measure does not list is read as a key of DailyDungeonTracker.
    std::string_view Factory;
    const char* Title;
    const char* Description;
    // Each goal takes the next identifier in table order, and UpdateQuests matches a player's
    // quests by identifier, so a goal inserted before others shifts them onto quests already held.
    // A chain can have at most seven goals, the number of Numerals.
    std::vector<int32_t> Goals;
    RewardType Reward;
    int32_t Quantity;
};

// The client shows the texts of content/translations/quests.csv, which follow this order.
// clang-format off
const Chain Chains[] = {
    {Main, "Level", "Rising Star", "Reach level {}", {3, 5, 10, 20, 35, 50}, RewardType::Diamonds, 100},
    {Main, "Heroes", "Good Company", "Gather {} heroes", {4, 6, 9, 14}, RewardType::BasicCardPackTicket, 1},
    {Main, "Cards", "Collector", "Own {} cards", {15, 40, 100}, RewardType::CardFragment, 500},
    {Main, "Equipment", "Well Armed", "Own {} pieces of equipment", {3, 15, 50}, RewardType::Gold, 10000},
    {Main, "Victories", "Veteran", "Win {} adventure battles", {5, 25, 100, 300}, RewardType::StaminaOrb, 2},
    {Daily, DailyVictoriesKey, "Day of Glory", "Win {} battles today", {3, 10}, RewardType::Diamonds, 25},
    {Daily, "100-1", "Treasure Seeker", "Go on {} treasure hunts", {2}, RewardType::Gold, 10000},
    {Daily, "100-2", "Hard Lessons", "Go on {} experience hunts", {2}, RewardType::StaminaOrb, 1},
    {Daily, "100-3", "Into the Dark", "Enter the Void {} times", {2}, RewardType::VoidToken, 20},
    {Adventure, "Normal", "Pathfinder", "Clear {} areas", {2, 7, 14, 28, 42, 56, 70}, RewardType::Diamonds, 150},
    {Adventure, "Hard", "The Hard Way", "Clear {} areas on Hard", {14, 42, 70}, RewardType::PremiumCardPackTicket, 1},
    {Adventure, "Nightmare", "Sleepless", "Clear {} areas on Nightmare", {14, 42, 70}, RewardType::ClassCardOrange, 1},
    {Adventure, "Stars", "Stargazer", "Earn {} stars", {15, 42, 120, 300}, RewardType::FusionPotion, 1},
    {Dungeon, "Void", "Void Walker", "Clear {} floors of the Void", {3, 10, 25, 50}, RewardType::VoidKeyPack, 1},
    {Dungeon, "Dungeons", "Lair Raider", "Win {} dungeon battles", {2, 10, 30}, RewardType::EquipmentFragment, 150},
    {Dungeon, "Duels", "Duelist", "Win {} arena duels", {2, 10, 30}, RewardType::ArenaToken, 50},
};
// clang-format on

constexpr int32_t MissionSets = 5;

/// One of the seven missions, with its goal in each set. The Nth set gives N times the reward.
struct Mission {
    std::string_view Factory;
    std::array<int32_t, MissionSets> Goals;
    RewardType Reward;
    int32_t Quantity;
};

constexpr Mission MissionRows[] = {
    {"Normal", {3, 14, 28, 42, 70}, RewardType::Gold, 15000},
    {"Level", {4, 12, 22, 32, 42}, RewardType::Diamonds, 100},
    {"Stars", {6, 36, 75, 150, 250}, RewardType::StaminaOrb, 1},
    {"Cards", {12, 25, 45, 70, 110}, RewardType::BasicCardPackTicket, 1},
    {"Equipment", {2, 10, 20, 35, 60}, RewardType::FusionPotion, 1},
    {"Victories", {6, 30, 70, 130, 220}, RewardType::CardFragment, 500},
    {"Heroes", {4, 5, 7, 9, 11}, RewardType::PremiumCardPackTicket, 1},
};

/// The client gives this quest the texts of the one before it, so the table leaves it out.
constexpr int32_t UnusableQuestId = 7;

// Missions borrow a chain's type and texts but pay their own reward, so type and quantity are
// passed separately.
Shared<Quest> MakeQuest(int32_t id, const Chain& chain, int32_t goal, RewardType type, int32_t quantity) {
    auto reward = model::Make<model::Reward>();
    reward->Type = type;
    reward->Quantity = quantity;

    auto quest = model::Make<Quest>();
    quest->Identifier = id;
    quest->Type = chain.Type;
    quest->Factory = chain.Factory;
    quest->Title = chain.Title;
    // The text is not a compile-time constant, so fmt checks it only here and throws if it is
    // malformed.
    quest->Description = fmt::format(fmt::runtime(chain.Description), goal);
    quest->Max = goal;
    quest->RewardPool = {reward};
    return quest;
}

int32_t AreasCleared(const Player& player, std::string_view suffix) {
    int32_t cleared = 0;
    // An area counts once however high its counter is. The suffix must be one that Difficulties in
    // opponents.cpp uses.
    for (int32_t chapter = 1; chapter <= Chapters; ++chapter)
        for (int32_t area = 1; area <= AreasInChapter; ++area)
            cleared += player.GetStoryComplete(fmt::format("{}-{}{}", chapter, area, suffix)) > 0;
    return cleared;
}

int32_t Measure(const Player& player, std::string_view factory) {
    if (factory == "Level") return player.Level;
    if (factory == "Heroes") return player.HeroCollection.Count();
    if (factory == "Cards") return player.CardCollection.Count();
    if (factory == "Equipment") return player.EquipmentCollection.Count();
    if (factory == "Victories") return player.GetAchievement("StoryModeCounter");
    if (factory == "Dungeons") return player.GetAchievement("DungeonWinCounter");
    if (factory == "Duels") return player.GetAchievement("DuelWinCounter");
    if (factory == "Normal") return AreasCleared(player, "");
    if (factory == "Hard") return AreasCleared(player, "-h");
    if (factory == "Nightmare") return AreasCleared(player, "-nm");
    if (factory != "Stars" && factory != "Void") return player.DailyDungeonTracker.Get(factory);

    int32_t total = 0;
    for (const auto& [key, value] : player.StoryModeCounter) {
        // Stars adds up the values, while Void counts the keys: star entries of 3 and 2 make 5,
        // but a floor's entry of 3 makes 1.
        if (factory == "Stars" && key.starts_with("Stars-")) total += value;
        if (factory == "Void" && key.starts_with("100-3-")) ++total;
    }
    return total;
}

/// Returns whether this completed the quest.
bool Advance(Quest& quest, const Player& player) {
    // A completed quest is not measured again, so it stays complete if the count later falls, and
    // it is reported only once. Until then Current can also go down. It stops at the goal: 17
    // cards for a goal of 15 show as 15.
    if (quest.Complete) return false;
    quest.Current = std::min(Measure(player, quest.Factory), quest.Max);
    quest.Complete = quest.Current == quest.Max;
    return quest.Complete;
}

void DealMissions(Player& player) {
    auto& held = player.MissionCollection;
    // A set is replaced only as a whole, so one unclaimed mission holds back the next set.
    if (held.Any([](const auto& mission) { return !mission->Claimed; })) return;
    const auto& all = Tables::Get().Missions;
    // Identifiers count from 1 without gaps, so the last one held is also the index of the next
    // set's first mission: after identifier 7 comes index 7, which holds identifier 8.
    const size_t next = held.empty() ? 0 : held.back()->Identifier;
    // After the fifth set `next` is 35, and 35 + 7 is more than the 35 missions there are, so the
    // claimed set stays.
    if (next + std::size(MissionRows) > all.size()) return;
    held.Clear();
    for (size_t i = 0; i < std::size(MissionRows); ++i) held.Add(model::Make<Quest>(*all[next + i]));
}

}  // namespace

Tables::Table<Quest> MakeQuests() {
    constexpr const char* Numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    Tables::Table<Quest> quests;
    int32_t id = 0;
    for (const Chain& chain : Chains) {
        int32_t layer = 0;
        for (const int32_t goal : chain.Goals) {
            // The Level chain ends with 6, so the first Heroes quest gets 8.
            if (++id == UnusableQuestId) ++id;
            auto quest = MakeQuest(id, chain, goal, chain.Reward, chain.Quantity * ++layer);
            quest->Layer = layer;
            if (chain.Goals.size() > 1) quest->Title = fmt::format("{} {}", chain.Title, Numerals[layer - 1]);
            quests.Add(quest);
        }
    }
    return quests;
}

Tables::Table<Quest> MakeMissions() {
    Tables::Table<Quest> missions;
    for (int32_t set = 0; set < MissionSets; ++set) {
        for (const Mission& row : MissionRows) {
            // Each Factory in MissionRows must also occur in Chains, which supplies the texts. In
            // the second set the Level mission gets identifier 9, a goal of 12 and 2 * 100
            // diamonds.
            const Chain& chain = *std::ranges::find(Chains, row.Factory, &Chain::Factory);
            missions.Add(
                MakeQuest(missions.Count() + 1, chain, row.Goals.at(set), row.Reward, row.Quantity * (set + 1)));
        }
    }
    return missions;
}

Tables::Table<Quest> UpdateQuests(Player& player) {
    Tables::Table<Quest> completed;
    for (const auto& entry : Tables::Get().Quests) {
        auto quest = player.CompleteQuests.Find([&](const auto& own) { return own->Identifier == entry->Identifier; });
        if (!quest) {
            quest = model::Make<Quest>(*entry);
            player.CompleteQuests.Add(quest);
        }
        if (Advance(*quest, player)) completed.Add(quest);
    }
    // Must come before the loop, so that a newly dealt set is measured in the same call. Missions
    // that complete there are not among the quests returned.
    DealMissions(player);
    for (const auto& mission : player.MissionCollection) Advance(*mission, player);
    return completed;
}

}  // namespace standin

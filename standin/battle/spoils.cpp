/*
 * Settles a finished battle in the participant's account and builds the report for the client. A
 * victory rolls the rewards, records progress, trains the player and the heroes who fought, and
 * then grants whatever is not experience. The order matters, because the first-win check reads the
 * progress that the next step changes. A defeat only counts the loss.
 */
#include "standin/battle/spoils.h"

#include <algorithm>
#include <functional>
#include <map>

#include "model/records/experience_report.h"
#include "model/records/hero_inn.h"
#include "model/rules/constants.h"
#include "model/values/strong_random.h"
#include "standin/accounts/rewards.h"
#include "standin/tables/quest_progress.h"

namespace standin {

using namespace model;

namespace {

using Keys = Constants::DictionaryKeys;

/// One colour for each day from Sunday; Saturday gives them all.
constexpr std::array BookColors{ColorLevel::White,  ColorLevel::Green, ColorLevel::Blue,
                                ColorLevel::Purple, ColorLevel::Red,   ColorLevel::Orange};

Rewards BooksOfTheDay(const Reward& books, int32_t weekday) {
    // Weekday 2 gives blue books in the level's own quantity. Weekday 6 lies past the six colours
    // and gives one book of each, whatever that quantity is.
    if (weekday < std::ssize(BookColors))
        return {MakeReward(RewardType::Book, books.Quantity, books.Level, BookColors.at(weekday))};
    Rewards rewards;
    for (const ColorLevel color : BookColors) rewards.Add(MakeReward(RewardType::Book, 1, books.Level, color));
    return rewards;
}

Rewards RollRewards(const Level& level, bool isFirstWin) {
    const Rewards& pool = level.Opponent->RewardPool;
    if (level.Kind == LevelKind::BookHunt) return BooksOfTheDay(*pool.front(), level.Weekday);

    Rewards drawn = Rewards::Empty();
    std::map<int32_t, Rewards> groups;
    for (const auto& reward : pool) {
        // First-win rewards drop out before the groups are formed, so a later win has no group for
        // them to be picked from.
        if (reward->Group == FirstWinGroup && !isFirstWin) continue;
        (reward->Group > 0 ? groups[reward->Group] : drawn).Add(reward);
    }
    // Each group offers one reward, picked evenly, which must then still pass its own drop rate.
    // In a group of four with rates of 50, each reward has a 12.5 percent chance, and the group
    // may yield nothing.
    for (const auto& [number, group] : groups) drawn.Add(group[StrongRandom::Next(0, group.Count())]);
    return drawn.Where([](const auto& reward) { return Roll(reward->DropRate); });
}

Shared<GameEndElementExperienceObject> Train(LevelingElement& learner, int32_t identifier, int32_t experience) {
    // The earlier values are copied first, because AddExperience changes the learner in place.
    GameEndElementExperienceObject report{.Identifier = identifier,
                                          .BeforeLevel = learner.Level,
                                          .BeforeExp = learner.Exp,
                                          .BeforeCap = learner.ExpToLevel,
                                          .ExpGained = experience};
    learner.AddExperience(experience);
    report.AfterLevel = learner.Level;
    report.AfterExp = learner.Exp;
    report.AfterCap = learner.ExpToLevel;
    return Make<GameEndElementExperienceObject>(report);
}

void CountOutcome(const Level& level, Player& player, bool win) {
    if (level.Kind == LevelKind::Story)
        player.IterateAchievement(win ? Keys::StoryModeCounter : Keys::StoryModeLoseCounter);
    if (level.Kind == LevelKind::Dungeon)
        player.IterateAchievement(win ? Keys::DungeonWinCounter : Keys::DungeonLoseCounter);
    if (level.Kind == LevelKind::Arena) player.IterateAchievement(win ? Keys::DuelWinCounter : Keys::DuelLoseCounter);
}

void RecordProgress(const Level& level, const Participant& participant, int32_t stars) {
    Player& player = *participant.Account;
    CountOutcome(level, player, true);
    player.IterateStoryComplete(level.ProgressKey());
    ++player.DailyDungeonTracker[DailyVictoriesKey];
    // Only a better result is stored: 2 stars after an earlier 3 leave the 3 standing.
    if (const std::string key = "Stars-" + level.Id; stars > player.GetStoryComplete(key))
        player.StoryModeCounter[key] = stars;

    const auto& inn = player.HeroInnRecord;
    if (participant.BringsInnHelper) inn->UpdateHelper();
    if (level.Kind == LevelKind::WorldBoss && inn && inn->Accepted) inn->UpdateBoss();
}

}  // namespace

GameEndModel AwardVictory(const Level& level, const Participant& participant, const Commander& commander,
                          int32_t turns) {
    Player& player = *participant.Account;
    // The rewards are rolled here, before RecordProgress counts this win. Afterwards the count
    // would no longer be 0, and first-win rewards would never drop.
    GameEndModel end{.Win = true,
                     .Rewards = RollRewards(level, player.GetStoryComplete(level.ProgressKey()) == 0),
                     .NextBattle = level.Next(),
                     .WorldBossDamage = level.Kind == LevelKind::WorldBoss ? commander.DamageToCommanders : 0,
                     .Stars = level.Stars(commander, turns)};
    RecordProgress(level, participant, end.Stars);

    const auto isExperience = [](const auto& reward) { return reward->Type == RewardType::Exp; };
    const auto experience = end.Rewards.Find(isExperience);
    end.Heroes.Clear();
    // Experience has to pass its drop roll like other rewards, and without it nobody is trained
    // and the list of heroes stays empty.
    if (experience) {
        const int32_t levelBefore = player.Level;
        end.Heroes.Add(Train(player, 0, experience->Quantity));
        // Gifts for the levels gained join the list before the grant below, so they are both
        // reported and paid out.
        end.Rewards.AddRange(LevelGifts(levelBefore, player.Level));
        for (const auto& hero : player.HeroCollection) {
            // Heroes who did not fight learn nothing. Those who did each get the full amount, not
            // a share.
            if (std::ranges::count(participant.Heroes, hero->Identifier) == 0) continue;
            end.Heroes.Add(Train(*hero, hero->Identifier, experience->Quantity));
            hero->ApplyStats();
        }
    }
    // Experience stays in the report but is kept out of the grant, since Train has already applied
    // it.
    end.EquipmentGained = GrantRewards(player, end.Rewards.Where(std::not_fn(isExperience))).Equipment;
    return end;
}

GameEndModel RecordDefeat(const Level& level, const Participant& participant) {
    CountOutcome(level, *participant.Account, false);
    GameEndModel end;
    end.Rewards.Clear();
    end.Heroes.Clear();
    end.EquipmentGained.Clear();
    return end;
}

}  // namespace standin

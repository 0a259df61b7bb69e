// The player's database row.
#include "model/records/player.h"
#include "model/rows/row.h"

namespace model {

// One mapping describes the row for both directions, so a field left out here is neither loaded
// nor saved. The strings are the names used in the database; renaming a member is harmless, but
// changing a string breaks the link to stored rows.
void Player::MapRow(Row& row) {
    row.Column("PlayerId", PlayerId);
    row.Column("PlayerName", PlayerName);
    row.Column("Level", Level);
    row.Column("Exp", Exp);
    row.Column("ExpToLevel", ExpToLevel);
    row.Column("BaseHealth", BaseHealth);
    row.Column("ActiveDeck", ActiveDeck);
    row.Column("WorkingElementId", WorkingElementId);
    row.Column("Gold", Gold);
    row.Column("Diamonds", Diamonds);
    row.Column("Stamina", Stamina);
    row.Blob("__decksBlob", Decks);
    row.Blob("__heroCollectionBlob", HeroCollection);
    row.Blob("__cardCollectionBlob", CardCollection);
    // This name has no Blob ending, and neither has the one for BasicCurrencyCollection. Keep both
    // as they are.
    row.Blob("__equipmentCollection", EquipmentCollection);
    row.Blob("__eventListBlob", EventList);
    row.Blob("__rewardPoolBlob", RewardPool);
    row.Blob("__completeQuestsBlob", CompleteQuests);
    row.Blob("__achievementCounterBlob", AchievementCounter);
    row.Blob("__cardCollectionAchievementBlob", CardCollectionAchievement);
    row.Column("MainHero", MainHero);
    row.Column("PlayerModel", PlayerModel);
    row.Blob("__storyModeCounterBlob", StoryModeCounter);
    row.Blob("__tutorialTrackerBlob", TutorialTracker);
    row.Blob("__cutsceneTrackerBlob", CutsceneTracker);
    row.Column("BasicCardPackTicket", BasicCardPackTicket);
    row.Column("PremiumCardPackTicket", PremiumCardPackTicket);
    row.Column("HeroTicket", HeroTicket);
    row.Column("LobbyLimit", LobbyLimit);
    row.Column("NextBattle", NextBattle);
    row.Blob("__dailyDungeonTrackerBlob", DailyDungeonTracker);
    row.FileTimeUtc("__dailyDungeonResetBlob", DailyDungeonReset);
    row.FileTimeUtc("__weeklyDungeonResetBlob", WeeklyDungeonReset);
    row.FileTimeUtc("__monthlyDungeonResetBlob", MonthlyDungeonReset);
    row.Blob("__mailListBlob", MailList);
    row.Column("ShadowPlayerModel", ShadowPlayerModel);
    row.Blob("__basicCurrencyCollection", BasicCurrencyCollection);
    row.Column("LinkedAccount", LinkedAccount);
    row.Column("AccountId", AccountId);
    row.Blob("__skillTreeBlob", SkillTree);
    row.Blob("__loginRewardTrackerBlob", LoginRewardTracker);
    // Goes through FileTime, while the three dungeon resets use FileTimeUtc. The calls are not
    // interchangeable, because stored values would then be read under the other convention.
    row.FileTime("__lastStaminaRefreshBlob", LastStaminaRefresh);
    row.TextOrEmpty("GuildId", GuildId);
    row.TextOrEmpty("GuildName", GuildName);
    row.Column("DeckCount", DeckCount);
    row.Blob("__heroInnRecordBlob", HeroInnRecord);
    row.Blob("__costumeCollectionBlob", CostumeCollection);
    row.Column("MainHeroCostume", MainHeroCostume);
    row.Blob("__missionCollectionBlob", MissionCollection);
    row.Blob("__equipProfileCollectionBlob", EquipProfileCollection);
    row.Column("ArenaKeys", ArenaKeys);
    // Mapped as a generated key, not as a plain column. Leaderboard and Social entries take their
    // PrimaryIndex from this one.
    row.GeneratedKey("PrimaryIndex", PrimaryIndex);

    // Has to come after the Blob call for the same column, which fills the tracker. A tracker that
    // is still null after loading is cleared, so later code gets an empty one; the loading test
    // keeps a save from changing it.
    if (row.IsLoading("__loginRewardTrackerBlob") && LoginRewardTracker.IsNull()) LoginRewardTracker.Clear();
}

}  // namespace model

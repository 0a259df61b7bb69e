#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/json/fields.h"
#include "model/records/basic_currency.h"
#include "model/records/card.h"
#include "model/records/costume.h"
#include "model/records/deck.h"
#include "model/records/equip_profile.h"
#include "model/records/equipment.h"
#include "model/records/hero.h"
#include "model/records/hero_inn.h"
#include "model/records/player_skill_tree.h"
#include "model/records/quest.h"
#include "model/rows/queryable.h"

namespace model {

struct SimplePlayer;

/// A player's account, collections and progress. The servers send it whole, and the client replaces its copy whole.
struct Player : LevelingElement, Queryable {
    /// The Stamina of a new player, until the first regeneration fills it.
    static constexpr int32_t UnsetStamina = -90210;
    static constexpr int32_t HandLimit = 7;

    int32_t PrimaryIndex = 0;
    String Token;
    String PlayerId;  // private: requests carry it, and other players must never see it
    String PlayerName = "";
    int32_t PlayerModel = 0;  // the figure's hero while MainHero is 0
    int32_t ShadowPlayerModel = 0;
    int32_t LinkedAccount = 0;
    String AccountId;  // public
    int32_t BaseHealth = 0;
    int32_t ActiveDeck = 0;  // matches Deck::DeckId
    int32_t DeckCount = 2;
    int32_t MainHero = 0;
    int32_t MainHeroCostume = 0;
    int32_t WorkingElementId = 0;
    int32_t Gold = 0;
    int32_t Diamonds = 0;
    int32_t Stamina = 0;
    int32_t ArenaKeys = 0;
    int32_t BasicCardPackTicket = 0;
    int32_t PremiumCardPackTicket = 0;
    int32_t HeroTicket = 0;
    String GuildId = "";
    String GuildName = "";
    int32_t LobbyLimit = 1;
    String NextBattle = "";

    // The constructor makes these empty rather than null.
    Map<int32_t> LoginRewardTracker;  // the day reached, from 1, under "DailyLogin" and "NewPlayer"
    Shared<PlayerSkillTree> SkillTree;
    Map<int32_t> BasicCurrencyCollection;
    List<Shared<Deck>> Decks;
    List<Shared<Hero>> HeroCollection;
    List<Shared<Card>> CardCollection;
    List<Shared<Equipment>> EquipmentCollection;
    List<String> EventList;  // whole message texts, waiting to be dispatched
    List<Shared<Reward>> RewardPool;
    List<Shared<Quest>> CompleteQuests;            // every quest with its progress, complete or not
    List<Shared<Card>> CardCollectionAchievement;  // the collection book: one entry for each card and colour
    Map<int32_t> StoryModeCounter;                 // wins under a level id, stars under "Stars-" and the id
    Map<int32_t> AchievementCounter;
    Map<bool> CutsceneTracker;
    Map<bool> TutorialTracker;
    Map<int32_t> DailyDungeonTracker;  // today's entries and limited purchases

    DateTime DailyDungeonReset = SetTimerResetDefault();
    DateTime WeeklyDungeonReset = SetTimerResetDefault();
    DateTime MonthlyDungeonReset = SetTimerResetDefault();
    DateTime LastStaminaRefresh = DateTime::Now();

    // Null until a server sends them.
    List<Shared<Quest>> MailList;
    Shared<HeroInn> HeroInnRecord;
    List<Shared<Costume>> CostumeCollection;
    List<Shared<Quest>> MissionCollection;
    Shared<model::EquipProfileCollection> EquipProfileCollection;

    // The servers' battle state, which is not stored.
    ConcurrentList<Shared<Card>> WorkingDeckInternal;  // the draw pile
    ConcurrentList<Shared<Card>> HandInternal;
    ConcurrentList<Shared<Hero>> HeroHandInternal;  // the heroes not yet placed
    StatusCounters StatusEventTrackerObjectInternal;
    model::Team Team = model::Team::Left;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Health = 0;
    bool IsReady = false;
    bool IsNpc = false;
    DateTime LastCached;

    FIELDS(PlayerId, PlayerName, PlayerModel, ShadowPlayerModel, LinkedAccount, AccountId, BaseHealth, ActiveDeck,
           DeckCount, MainHero, MainHeroCostume, WorkingElementId, Gold, Diamonds, Stamina, ArenaKeys,
           BasicCardPackTicket, PremiumCardPackTicket, HeroTicket, GuildId, GuildName, LobbyLimit, NextBattle,
           LoginRewardTracker, SkillTree, BasicCurrencyCollection, Decks, HeroCollection, CardCollection,
           EquipmentCollection, EventList, RewardPool, CompleteQuests, CardCollectionAchievement, StoryModeCounter,
           AchievementCounter, CutsceneTracker, TutorialTracker, DailyDungeonTracker, DailyDungeonReset,
           WeeklyDungeonReset, MonthlyDungeonReset, MailList, LastStaminaRefresh, HeroInnRecord, CostumeCollection,
           MissionCollection, EquipProfileCollection, Team, X, Y, Health, IsReady, IsNpc, LastCached,
           PROPERTY(IsLinkedAccount), COMPUTED(StaminaCap), COMPUTED(WorkingDeck), COMPUTED(Hand), COMPUTED(HeroHand),
           COMPUTED(StatusEventTrackerObject), COMPUTED(CardReturnPercent), COMPUTED(DrawAdditionalCardPercent),
           COMPUTED(IsTimeFrozen), COMPUTED(RandomGamble),
           PROPERTY_AS("__lastStaminaRefreshBlob", LastStaminaRefreshBlob), INHERITED(LevelingElement))

    Player();

    bool IsLinkedAccount() const { return LinkedAccount != 0; }
    void SetIsLinkedAccount(bool linked) { LinkedAccount = linked ? 1 : 0; }
    /// LastStaminaRefresh as a file time. It follows the date in the text, so it is the one that counts.
    int64_t LastStaminaRefreshBlob() const;
    void SetLastStaminaRefreshBlob(int64_t fileTime);
    /// A year ago, so that every reset is due.
    static DateTime SetTimerResetDefault();

    // Balances and progress. What is absent reads as 0 or false.
    int32_t GetBasicCurrency(BasicCurrency currency) const;
    void AddBasicCurrency(BasicCurrency currency, int32_t add);
    /// The balance named "GC", "DC", "AK", "HT", "BT" or "PT"; any other code means stamina.
    int32_t GetCurrency(std::string_view source) const;
    int32_t GetStoryComplete(std::string_view story) const;
    int32_t GetAchievement(std::string_view achievement) const;
    bool GetTutorialComplete(std::string_view tutorial) const;
    bool GetCutsceneComplete(std::string_view cutscene) const;
    void IterateStoryComplete(std::string_view story);
    void IterateAchievement(std::string_view achievement);
    void IterateTutorialComplete(std::string_view tutorial);
    void IterateCutsceneComplete(std::string_view cutscene);

    // Stamina comes back at one point a minute, up to the cap.
    int32_t StaminaCap() const;
    /// The client's form: counts from the stamina that arrived and leaves LastStaminaRefresh alone.
    void CheckForStaminaRegenerationWithoutSave();
    /// Stamina after the client's check.
    int32_t GetStamina();
    /// The servers' form: banks the whole minutes and restarts the count.
    void CheckForStaminaRegeneration();
    /// Fills a new player's stamina, and says whether it did.
    bool ConfigureImplementationAndNewPlayers();
    void AddStamina(int32_t stamina);
    void SubtractStamina(int32_t stamina);

    void SetHero() override;
    void Leveled() override;
    void Leveled(int32_t level) override;
    void SetHealth();

    // The servers' battle rules.
    List<Shared<Card>> WorkingDeck() const;
    List<Shared<Card>> Hand() const;
    List<Shared<Hero>> HeroHand() const;
    List<Shared<model::StatusEventTrackerObject>> StatusEventTrackerObject() const;
    int32_t CardReturnPercent() const;
    int32_t DrawAdditionalCardPercent() const;
    bool IsTimeFrozen() const;
    int32_t RandomGamble() const;
    /// Draws from the pile, with a chance of a second card. Nothing is drawn into a full hand or in frozen time.
    void DrawCard(bool ignoreAdditional = false);
    /// Puts a copy of a card into the hand, within the same limits.
    void DrawCard(const Card& card, int32_t elementId);
    /// The card with this element id, or null.
    Shared<Card> CardInHand(int32_t id) const;
    void ConsumeCard(const Shared<Card>& card);
    void ConsumeHero(const Shared<Hero>& hero);
    /// Takes an attack in full, and returns the damage.
    int32_t Defend(const Hero& attacker);

    Shared<SimplePlayer> GetSimple() const;
    /// What a battle needs of the player. Heroes, decks, cards and rewards are the same records, not copies.
    Shared<Player> Copy() const;
    std::string GetCheatCode() const;

protected:
    void MapRow(Row& row) override;

private:
    int32_t _localStaminaBase = -1;  // -1 until the client's first check
};

}  // namespace model

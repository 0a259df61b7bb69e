/*
 * Keeps a player's balances, progress counters and stamina, and builds the reduced records that
 * are passed on in place of the whole account. Stamina is not ticked by a timer: it is worked out
 * on demand from the time since LastStaminaRefresh, so the amount and that stamp have to change
 * together. AddStamina() and SubtractStamina() therefore settle the elapsed time before they touch
 * the balance. Gaining levels feeds into this through the Leveled() overrides.
 */
#include "model/records/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "model/records/simple_player.h"
#include "model/values/arithmetic.h"

namespace model {
namespace {

constexpr int32_t FirstGemLevel = 10;

// GetCurrency() searches this table, so a new code needs only a new pair here.
constexpr std::pair<std::string_view, int32_t Player::*> Balances[] = {
    {"GC", &Player::Gold},
    {"DC", &Player::Diamonds},
    {"AK", &Player::ArenaKeys},
    {"HT", &Player::HeroTicket},
    {"BT", &Player::BasicCardPackTicket},
    {"PT", &Player::PremiumCardPackTicket},
};

void Raise(int32_t& counter, int32_t amount) {
    counter = SaturatingAdd(counter, amount);
}

/// A clock that is behind the one that stamped the last refresh earns nothing, and takes nothing away.
int32_t Regenerated(const Player& player, int32_t stamina) {
    // Part minutes are cut off: 4.9 minutes earn 4 points.
    const int32_t minutes = std::max(0, Truncate((DateTime::Now() - player.LastStaminaRefresh).TotalMinutes()));
    return std::min(player.StaminaCap(), SaturatingAdd(stamina, minutes));
}

// The constructor relies on this to leave its containers empty rather than null. A new container
// that must not start as null has to be added to the call there.
template <class... Containers>
void MakeEmpty(Containers&... containers) {
    (containers.Clear(), ...);
}

}  // namespace

Player::Player() : SkillTree(Make<PlayerSkillTree>()) {
    MakeEmpty(LoginRewardTracker, BasicCurrencyCollection, Decks, HeroCollection, CardCollection, EquipmentCollection,
              EventList, RewardPool, CompleteQuests, CardCollectionAchievement, StoryModeCounter, AchievementCounter,
              CutsceneTracker, TutorialTracker, DailyDungeonTracker);
}

int64_t Player::LastStaminaRefreshBlob() const {
    return LastStaminaRefresh.ToFileTime();
}

void Player::SetLastStaminaRefreshBlob(int64_t fileTime) {
    LastStaminaRefresh = DateTime::FromFileTime(fileTime);
}

DateTime Player::SetTimerResetDefault() {
    return DateTime::Now().AddYears(-1);
}

int32_t Player::GetBasicCurrency(BasicCurrency currency) const {
    // Balances are keyed by the enumerator's name, so renaming an enumerator would lose sight of
    // what is stored under the old name.
    return BasicCurrencyCollection.Get(EnumName(currency));
}

void Player::AddBasicCurrency(BasicCurrency currency, int32_t add) {
    Raise(BasicCurrencyCollection[EnumName(currency)], add);
}

int32_t Player::GetCurrency(std::string_view source) const {
    for (const auto& [code, balance] : Balances)
        if (code == source) return this->*balance;
    return Stamina;
}

int32_t Player::GetStoryComplete(std::string_view story) const {
    return StoryModeCounter.Get(story);
}

int32_t Player::GetAchievement(std::string_view achievement) const {
    return AchievementCounter.Get(achievement);
}

bool Player::GetTutorialComplete(std::string_view tutorial) const {
    return TutorialTracker.Get(tutorial);
}

bool Player::GetCutsceneComplete(std::string_view cutscene) const {
    return CutsceneTracker.Get(cutscene);
}

void Player::IterateStoryComplete(std::string_view story) {
    Raise(StoryModeCounter[story], 1);
}

void Player::IterateAchievement(std::string_view achievement) {
    Raise(AchievementCounter[achievement], 1);
}

void Player::IterateTutorialComplete(std::string_view tutorial) {
    TutorialTracker[tutorial] = true;
}

void Player::IterateCutsceneComplete(std::string_view cutscene) {
    CutsceneTracker[cutscene] = true;
}

int32_t Player::StaminaCap() const {
    // 50, and 20 more every five levels. Only the level cap itself earns the last step.
    const int32_t steps = Level == LevelCap ? 10 : std::clamp(Level / 5, 0, 9);
    // Level 12 has 2 steps and a cap of 90, level 49 has 9 and 230, level 50 has 10 and 250.
    return 50 + 20 * steps;
}

void Player::CheckForStaminaRegenerationWithoutSave() {
    // LastStaminaRefresh stays put here, so each check must count from the same starting amount.
    // From 20, five minutes give 25 and six give 26; adding to the already raised Stamina would
    // count the earlier minutes again.
    if (_localStaminaBase == -1) _localStaminaBase = Stamina;
    if (Stamina < StaminaCap()) Stamina = Regenerated(*this, _localStaminaBase);
}

int32_t Player::GetStamina() {
    CheckForStaminaRegenerationWithoutSave();
    return Stamina;
}

void Player::CheckForStaminaRegeneration() {
    // A new player has just been filled and stamped, so there is nothing left to settle.
    if (ConfigureImplementationAndNewPlayers()) return;
    // Stamina at or above the cap is left alone, so a surplus from a reward is not cut down.
    if (Stamina < StaminaCap()) Stamina = Regenerated(*this, Stamina);
    // Stamped even when nothing was earned, so that time spent at the cap cannot be credited
    // later.
    LastStaminaRefresh = DateTime::Now();
}

bool Player::ConfigureImplementationAndNewPlayers() {
    // UnsetStamina is a marker and not a balance, so it has to be replaced before any arithmetic
    // is done on it.
    if (Stamina != UnsetStamina) return false;
    Stamina = StaminaCap();
    LastStaminaRefresh = DateTime::Now();
    return true;
}

void Player::AddStamina(int32_t stamina) {
    CheckForStaminaRegeneration();
    Raise(Stamina, stamina);
}

void Player::SubtractStamina(int32_t stamina) {
    // Must come before the subtraction. A player who sat at a cap of 50 for an hour and spends 10
    // is stamped now and left with 40; in the other order that hour would refill the 10 at once.
    CheckForStaminaRegeneration();
    Stamina = SaturatingSubtract(Stamina, stamina);
}

void Player::SetHero() {
    SetHealth();
}

void Player::Leveled() {
    SetHealth();
    // A full cap is added on top of what is there, so the result may exceed the cap.
    // AddExperience() calls this once per gain, so several levels at once bring one refill, sized
    // by the final level.
    AddStamina(StaminaCap());
}

void Player::Leveled(int32_t level) {
    // This form runs for each level passed, so a jump from 8 to 12 still earns the gem.
    if (level == FirstGemLevel) AddBasicCurrency(BasicCurrency::GemGreenCircle, 1);
}

void Player::SetHealth() {
    // Level 1 gives 84 + 105 = 189. The 64-bit product cannot overflow before it is narrowed.
    BaseHealth = Saturate(int64_t{84} * Level + 105);
}

Shared<SimplePlayer> Player::GetSimple() const {
    auto simple = Make<SimplePlayer>();
    simple->PlayerId = PlayerId;
    simple->AccountId = AccountId;
    simple->Token = Token;
    simple->PlayerName = PlayerName;
    simple->GuildId = GuildId;
    simple->GuildName = GuildName;
    simple->Level = Level;
    simple->Health = Health;
    simple->X = X;
    simple->Y = Y;
    simple->Team = Team;
    // A MainHero of 0 means that none is chosen, and PlayerModel supplies the figure.
    simple->PlayerModel = MainHero != 0 ? MainHero : PlayerModel;
    simple->PlayerModelCostume = MainHeroCostume;
    simple->ShadowPlayerModel = ShadowPlayerModel != 0;
    return simple;
}

Shared<Player> Player::Copy() const {
    // Whatever is not assigned below keeps a new player's defaults, Gold at 0 for instance, so the
    // result cannot stand in for the account.
    auto copy = Make<Player>();
    copy->PlayerId = PlayerId;
    copy->BaseHealth = BaseHealth;
    copy->PlayerName = PlayerName;
    copy->Level = Level;
    copy->ActiveDeck = ActiveDeck;
    copy->PlayerModel = PlayerModel;
    copy->NextBattle = NextBattle;
    copy->ShadowPlayerModel = ShadowPlayerModel;
    copy->LobbyLimit = LobbyLimit;
    copy->Stamina = Stamina;
    copy->GuildId = GuildId;
    copy->GuildName = GuildName;
    // The records in these lists are shared, so changing a hero or deck through the copy changes
    // the player's own.
    copy->HeroCollection = HeroCollection;
    copy->Decks = Decks;
    copy->CardCollection = CardCollection;
    copy->RewardPool = RewardPool;
    return copy;
}

std::string Player::GetCheatCode() const {
    return fmt::format("<Player={}>", PlayerName.Text());
}

}  // namespace model

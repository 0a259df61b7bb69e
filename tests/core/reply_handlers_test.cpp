#include "core/net/reply_handlers.h"

#include <set>

#include "core/helpers/text.h"
#include "model/messages/message_table.h"
#include "tests/fixtures/battle_test.h"

namespace game {
namespace {

using Types = std::set<std::string>;

Types Listed(const std::string& names) {
    const std::vector<std::string> parts = Split(names, ' ');
    return {parts.begin(), parts.end()};
}

const std::string HomeOnly =
    "Error ResumePlayerProgress PurchaseCardPack CardCollectionRefresh EquipmentCollectionRefresh CombineCards "
    "UpdateActiveDeck LevelUp CombineEquipment SellEquipment UpgradeEquipment PurchaseHero MultiplayerLobby MailClaim "
    "HeroExperiencePotion BulkSellEquipment BulkSellCards PurchaseMiscStoreItem LinkAccount ModifyPlayerSkillTree "
    "SellConsumableItem DailyLoginReward Social Leaderboard WorldBossRecords ViewPlayer PurchaseAdditionalDecks "
    "ReforgeEquipment GemFuse HeroInnAccept HeroInnDonate PurchaseCostume ChangeCostume UpgradeHeroSkill ArenaRecords "
    "GetGuild GetAllGuilds LeaveGuild DisbandGuild CreateGame BatchCombine EquipmentProfileAction";
const std::string BattleOnly =
    "GameCreated EndTurn CardActivated CardDeactivated StartTurn UnitDied GameEnd UnitAttack UnitMove SpawnHero "
    "UpdateHeroHand UpdateHand StatusEffect HealHero IndependentParticleTrigger IsHeroMagicAttack SendSimpleHeroStats "
    "UnitDespawn";
const std::string BothScenes =
    "ConnectionState QuestComplete LockEquipment UseConsumableItem ClearPlayerEvents InvitePlayerToParty";
const std::string NeitherScene = "VersionCheck";

class ReplyHandlersTest : public BattleTest {
protected:
    /// Gives every handler an empty message. One that acts may fail on it too, but for another reason.
    template <class Manager>
    Types RefusedBy(Manager& manager) {
        ExpectError("");
        const ReplyHandlers& handlers = World::Get<ReplyHandlers>();
        Types refused;
        for (const MessageClass& kind : MessageClasses()) {
            if (!handlers.Has(kind.Type)) continue;
            const size_t before = Errors().size();
            const auto message = BaseModel2::GetBaseObjectFromString(kind.NewText());
            Guarded("message", [&] { handlers.Make(kind.Type)->Construct(message, std::nullopt, manager); });
            if (Errors().size() > before && Contains(Errors().back(), "is not implemented")) {
                refused.insert(EnumName(kind.Type));
            }
        }
        return refused;
    }
};

TEST_F(ReplyHandlersTest, TheseTypesHaveAHandlerAndNoOthers) {
    Types handled;
    for (const ModelType type : EnumValues<ModelType>()) {
        if (World::Get<ReplyHandlers>().Has(type)) handled.insert(EnumName(type));
    }
    EXPECT_EQ(handled, Listed(HomeOnly + " " + BattleOnly + " " + BothScenes + " " + NeitherScene));
}

TEST_F(ReplyHandlersTest, HomeRefusesWhatBelongsToABattle) {
    EXPECT_EQ(RefusedBy(OpenHome()), Listed(BattleOnly + " " + NeitherScene));
}

TEST_F(ReplyHandlersTest, ABattleRefusesWhatBelongsAtHome) {
    EXPECT_EQ(RefusedBy(OpenBattle()), Listed(HomeOnly + " " + NeitherScene));
}

}  // namespace
}  // namespace game

#include "model/messages/message_table.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "model/messages/messages.h"
#include "model/records/card.h"
#include "model/records/character_equipment_model.h"
#include "model/records/costume.h"
#include "model/records/deck.h"
#include "model/records/equip_profile.h"
#include "model/records/equipment.h"
#include "model/records/experience_report.h"
#include "model/records/guild.h"
#include "model/records/hero.h"
#include "model/records/hero_inn.h"
#include "model/records/player.h"
#include "model/records/player_skill_tree.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "model/records/simple_player.h"
#include "model/records/stats.h"

namespace model {
namespace {

/// The message's own keys with "ModelType" among them, which is written from the class and never read.
template <class T>
json::Fields DescribeMessage() {
    static constexpr json::Codec typeCodec{
        [](json::Writer& writer, const void*) { json::Write(writer, static_cast<int32_t>(T::ModelType)); }, nullptr};

    json::Fields fields;
    if constexpr (!std::is_empty_v<T>) fields = json::FieldsOf<T>();
    auto position = fields.begin();
    if constexpr (requires { T::KeysBeforeType; }) position += T::KeysBeforeType;
    fields.insert(position, {"ModelType", ",\"ModelType\":", 0, &typeCodec});
    return fields;
}

template <class T>
const json::Fields& MessageFields() {
    static const json::Fields fields = DescribeMessage<T>();
    return fields;
}

template <class T>
constexpr MessageClass Entry(std::string_view name) {
    return {T::ModelType,
            name,
            &typeid(T),
            {[](json::Writer& writer, const void* source) { json::WriteRecord(writer, MessageFields<T>(), source); },
             [](const json::Value& value, void* target) { json::ReadRecord(value, MessageFields<T>(), target); }},
            [] { return ToJson(T{}); },
            [](std::string_view text) { return ToJson(FromJson<T>(text)); }};
}

#define MESSAGE_CLASS(Class) Entry<Class>(#Class)

constexpr MessageClass Classes[] = {
    MESSAGE_CLASS(ErrorModel),
    MESSAGE_CLASS(GetStoryModeModel),
    MESSAGE_CLASS(SaveBackupModel),
    MESSAGE_CLASS(GetQuestsModel),
    MESSAGE_CLASS(LoginModels::LoginModel),
    MESSAGE_CLASS(IdleModels::LoginModel),
    MESSAGE_CLASS(TokenConvertModel),
    MESSAGE_CLASS(VersionCheckModel),
    MESSAGE_CLASS(BigDataCardModel),
    MESSAGE_CLASS(BigDataEquipModel),
    MESSAGE_CLASS(BigDataHeroModel),
    MESSAGE_CLASS(BigDataNpcModel),
    MESSAGE_CLASS(BigDataQuestModel),
    MESSAGE_CLASS(ConnectionStateModel),
    MESSAGE_CLASS(TutorialSaveModel),
    MESSAGE_CLASS(CutsceneSaveModel),
    MESSAGE_CLASS(ResumePlayerProgressModel),
    MESSAGE_CLASS(PurchaseCardPackModel),
    MESSAGE_CLASS(ChangeUsernameModel),
    MESSAGE_CLASS(CurrencyStatusModel),
    MESSAGE_CLASS(CardCollectionRefreshModel),
    MESSAGE_CLASS(HeroCollectionRefreshModel),
    MESSAGE_CLASS(EquipmentCollectionRefreshModel),
    MESSAGE_CLASS(CombineCardsModel),
    MESSAGE_CLASS(BatchCombineModel),
    MESSAGE_CLASS(UpdateActiveDeckModel),
    MESSAGE_CLASS(LevelUpModel),
    MESSAGE_CLASS(ClearPlayerEventsModel),
    MESSAGE_CLASS(QuestCompleteModel),
    MESSAGE_CLASS(QueueForPvpModel),
    MESSAGE_CLASS(CombineEquipmentModel),
    MESSAGE_CLASS(SellEquipmentModel),
    MESSAGE_CLASS(UpgradeEquipmentModel),
    MESSAGE_CLASS(ChangeMainHeroModel),
    MESSAGE_CLASS(PurchaseHeroModel),
    MESSAGE_CLASS(MultiplayerLobbyModel),
    MESSAGE_CLASS(MultiplayerLobbyChangeHeroModel),
    MESSAGE_CLASS(MultiplayerLobbyChangePlayerModel),
    MESSAGE_CLASS(MultiplayerLobbyErrorModel),
    MESSAGE_CLASS(MailClaimModel),
    MESSAGE_CLASS(HeroExperiencePotionModel),
    MESSAGE_CLASS(BulkSellEquipmentModel),
    MESSAGE_CLASS(BulkSellCardsModel),
    MESSAGE_CLASS(PurchaseMiscStoreItemModel),
    MESSAGE_CLASS(LockEquipmentModel),
    MESSAGE_CLASS(LinkAccountModel),
    MESSAGE_CLASS(ModifyPlayerSkillTreeModel),
    MESSAGE_CLASS(SellConsumableItemModel),
    MESSAGE_CLASS(UseConsumableItemModel),
    MESSAGE_CLASS(DailyLoginRewardModel),
    MESSAGE_CLASS(SocialModel),
    MESSAGE_CLASS(LeaderboardModel),
    MESSAGE_CLASS(WorldBossRecordsModel),
    MESSAGE_CLASS(ViewPlayerModel),
    MESSAGE_CLASS(PurchaseAdditionalDecksModel),
    MESSAGE_CLASS(ReforgeEquipmentModel),
    MESSAGE_CLASS(GemFuseModel),
    MESSAGE_CLASS(HeroInnAcceptModel),
    MESSAGE_CLASS(HeroInnDonateModel),
    MESSAGE_CLASS(PurchaseCostumeModel),
    MESSAGE_CLASS(ChangeCostumeModel),
    MESSAGE_CLASS(MissionClaimModel),
    MESSAGE_CLASS(UpgradeHeroSkillModel),
    MESSAGE_CLASS(EquipmentProfileActionModel),
    MESSAGE_CLASS(ArenaRecordsModel),
    MESSAGE_CLASS(CreateGuildModel),
    MESSAGE_CLASS(GuildPromoteUserModel),
    MESSAGE_CLASS(GuildChangeMessageModel),
    MESSAGE_CLASS(GetGuildModel),
    MESSAGE_CLASS(GetAllGuildsModel),
    MESSAGE_CLASS(GetAllRecruitingGuildsModel),
    MESSAGE_CLASS(ApplyToGuildModel),
    MESSAGE_CLASS(AddToGuildModel),
    MESSAGE_CLASS(LeaveGuildModel),
    MESSAGE_CLASS(KickFromGuildModel),
    MESSAGE_CLASS(DisbandGuildModel),
    MESSAGE_CLASS(CreateGameModel),
    MESSAGE_CLASS(GameCreatedModel),
    MESSAGE_CLASS(EndTurnModel),
    MESSAGE_CLASS(CardActivatedModel),
    MESSAGE_CLASS(CardDeactivatedModel),
    MESSAGE_CLASS(StartTurnModel),
    MESSAGE_CLASS(UnitDiedModel),
    MESSAGE_CLASS(GameEndModel),
    MESSAGE_CLASS(UnitAttackModel),
    MESSAGE_CLASS(UnitMoveModel),
    MESSAGE_CLASS(SpawnHeroModel),
    MESSAGE_CLASS(UpdateHeroHandModel),
    MESSAGE_CLASS(UpdateHandModel),
    MESSAGE_CLASS(StatusEffectModel),
    MESSAGE_CLASS(HealHeroModel),
    MESSAGE_CLASS(IndependentParticleTriggerModel),
    MESSAGE_CLASS(IsHeroMagicAttackModel),
    MESSAGE_CLASS(SendSimpleHeroStatsModel),
    MESSAGE_CLASS(BugEncounteredModel),
    MESSAGE_CLASS(ConnectToChannelModel),
    MESSAGE_CLASS(SendMessageModel),
    MESSAGE_CLASS(UpdatePlayerStateModel),
    MESSAGE_CLASS(InvitePlayerToPartyModel),
    MESSAGE_CLASS(UnitDespawnModel),
    MESSAGE_CLASS(GetChannelOccupantsModel),
};

}  // namespace

std::span<const MessageClass> MessageClasses() {
    return Classes;
}

const MessageClass* FindMessageClass(ModelType type) {
    const auto* found = std::ranges::find(Classes, type, &MessageClass::Type);
    return found == std::end(Classes) ? nullptr : found;
}

const json::Codec& MessageCodec(const std::type_info& messageClass) {
    static const auto codecs = [] {
        std::unordered_map<std::type_index, const json::Codec*> byClass;
        for (const MessageClass& entry : Classes) byClass[*entry.Class] = &entry.Codec;
        return byClass;
    }();
    const auto found = codecs.find(messageClass);
    if (found == codecs.end()) throw std::logic_error(std::string("Not in the message table: ") + messageClass.name());
    return *found->second;
}

}  // namespace model

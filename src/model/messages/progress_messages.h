#pragma once

#include "model/messages/message.h"

namespace model {

/// Claims a quest, or reports that one is complete.
struct QuestCompleteModel : Message<QuestCompleteModel> {
    String PlayerId;
    int32_t QuestId = 0;  // a notice with 0 only lights the quest badge
    List<Shared<Reward>> Rewards;
    bool Claim = false;
    List<Shared<GameEndElementExperienceObject>> ExperienceGained;
    List<Shared<Equipment>> EquipmentGained;
    String QuestName;
    String QuestDescription;
    model::QuestType QuestType{};

    FIELDS(PlayerId, QuestId, Rewards, Claim, ExperienceGained, EquipmentGained, QuestName, QuestDescription, QuestType)
};

/// Claims a mail's attachments.
struct MailClaimModel : Message<MailClaimModel> {
    String PlayerId;
    int32_t MailId = 0;
    List<Shared<Reward>> Rewards;
    bool Claim = false;
    List<Shared<GameEndElementExperienceObject>> ExperienceGained;
    List<Shared<Equipment>> EquipmentGained;

    FIELDS(PlayerId, MailId, Rewards, Claim, ExperienceGained, EquipmentGained)
};

/// A login reward is due.
struct DailyLoginRewardModel : Message<DailyLoginRewardModel> {
    String Key;         // "DailyLogin" or "NewPlayer"
    String CallbackId;  // a repeated id is ignored

    FIELDS(Key, CallbackId)
};

/// Accepts the inn's offer of the day.
struct HeroInnAcceptModel : Message<HeroInnAcceptModel> {
    String PlayerId;
    Shared<HeroInn> Refresh;

    FIELDS(PlayerId, Refresh)
};

/// Makes the day's donation at the inn.
struct HeroInnDonateModel : Message<HeroInnDonateModel> {
    String PlayerId;
    Shared<HeroInn> Refresh;

    FIELDS(PlayerId, Refresh)
};

/// Claims a new-player mission.
struct MissionClaimModel : Message<MissionClaimModel> {
    Shared<Quest> Mission;
    String PlayerId;

    FIELDS(Mission, PlayerId)
};

}  // namespace model

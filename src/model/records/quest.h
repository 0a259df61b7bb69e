#pragma once

#include "model/records/reward.h"
#include "model/rows/queryable.h"

namespace model {

NAMED_ENUM(QuestType, Main, Daily, Adventure, Dungeon);

/// A quest with its progress; also a mission, a mail item or a ranking's reward tier.
struct Quest : Queryable {
    String PlayerId;        // obsolete
    int32_t ElementId = 0;  // obsolete
    String Factory;         // the chain it belongs to
    int32_t Identifier = 0;
    int32_t Layer = 0;  // its place in the chain
    bool Claimed = false;
    String Description;
    String Title;
    QuestType Type = QuestType::Main;
    int32_t Max = 0;
    int32_t Current = 0;
    bool Complete = false;
    List<Shared<Reward>> RewardPool;

    FIELDS(PlayerId, ElementId, Factory, Identifier, Layer, Claimed, Description, Title, Type, Max, Current, Complete,
           RewardPool)

    /// Called on the template: a new quest with the progress of the player's own.
    Shared<Quest> Copy(const Quest& owned) const;

private:
    void MapRow(Row& row) override;
};

}  // namespace model

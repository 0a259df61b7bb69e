/*
 * Joins a quest template with a player's progress and maps quests to their database row. The row
 * leaves out PlayerId and ElementId, which Copy also resets.
 */
#include "model/records/quest.h"

#include "model/rows/row.h"

namespace model {

// Texts, limits and rewards come from this template; only Claimed, Current and Complete come from
// the owned quest.
Shared<Quest> Quest::Copy(const Quest& owned) const {
    auto copy = Make<Quest>(*this);
    copy->PlayerId = nullptr;
    copy->ElementId = 0;
    copy->Claimed = owned.Claimed;
    copy->Current = owned.Current;
    copy->Complete = owned.Complete;
    return copy;
}

void Quest::MapRow(Row& row) {
    row.Column("Identifier", Identifier);
    row.Column("Layer", Layer);
    row.Column("Claimed", Claimed);
    row.Column("Description", Description);
    row.Column("Title", Title);
    row.Column("Type", Type);
    row.Column("Max", Max);
    row.Column("Current", Current);
    row.Column("Complete", Complete);
    row.Blob("__rewardPoolBlob", RewardPool);
    row.Column("Factory", Factory);
}

}  // namespace model

/*
 * Tells players about finished quests, through two hooks that AddQuestNotices adds to the realm.
 * The upkeep hook reports quests as UpdateQuests returns them, and the arrival hook reminds a
 * player of rewards still unclaimed.
 */
#include "model/messages/progress_messages.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "standin/core/realm.h"
#include "standin/features.h"
#include "standin/tables/quest_progress.h"

namespace standin {

void AddQuestNotices(Realm& realm) {
    // Static, so the hooks can use it without capturing it after this function has returned.
    static const model::QuestCompleteModel badge{.QuestId = 0};
    realm.Upkeep.emplace_back([&realm](const PlayerRef& player) {
        for (const auto& quest : UpdateQuests(*player)) {
            const model::QuestCompleteModel notice{.QuestId = quest->Identifier,
                                                   .Rewards = quest->RewardPool,
                                                   .QuestName = quest->Title,
                                                   .QuestDescription = quest->Description,
                                                   .QuestType = quest->Type};
            // The battle connection is tried first, and Notify is the fallback when Send reports
            // failure. The badge goes to the main server either way.
            if (!realm.Battle.Send(*player, notice)) realm.Notify(player, notice);
            realm.Main.Send(*player, badge);
        }
    });
    realm.Arrival.emplace_back([&realm](const PlayerRef& player) {
        const auto awaitsClaim = [](const auto& quest) { return quest->Complete && !quest->Claimed; };
        // One badge is enough however many quests wait, so the search only asks whether there is
        // one.
        if (player->CompleteQuests.Any(awaitsClaim)) realm.Notify(player, badge);
    });
}

}  // namespace standin

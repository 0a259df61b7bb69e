#pragma once

#include "model/messages/message.h"

namespace model {

/// The social list.
struct SocialModel : Message<SocialModel> {
    SocialTransactionType Type{};
    List<Shared<Social>> All;

    FIELDS(Type, All)
};

/// The leaderboard.
struct LeaderboardModel : Message<LeaderboardModel> {
    List<Shared<model::Leaderboard>> Leaderboard;

    FIELDS(Leaderboard)
};

/// The world-boss ranking and its reward tiers.
struct WorldBossRecordsModel : Message<WorldBossRecordsModel> {
    List<Shared<WorldBossRecord>> Records;
    List<Shared<Quest>> Rewards;

    FIELDS(Records, Rewards)
};

/// Another player's profile.
struct ViewPlayerModel : Message<ViewPlayerModel> {
    String PlayerId;  // the player to view, not the sender
    Shared<PlayerViewer> Player;

    FIELDS(PlayerId, Player)
};

/// The arena ranking and its reward tiers.
struct ArenaRecordsModel : Message<ArenaRecordsModel> {
    List<Shared<ArenaRecord>> Records;
    List<Shared<Quest>> Rewards;

    FIELDS(Records, Rewards)
};

}  // namespace model

#pragma once

#include <optional>
#include <string>

#include "model/records/player_skill_tree.h"
#include "model/records/reward.h"
#include "standin/accounts/wallet.h"

namespace standin {

using Rewards = model::List<model::Shared<model::Reward>>;

/// `level` is 1 to 4 for a potion, 1 to 5 for a gem pack, 0 to 3 for a book and 0 to 4 for a gem.
model::Shared<model::Reward> MakeReward(model::RewardType type, int32_t quantity, int32_t level = 0,
                                        model::ColorLevel color = {});
/// One card, item or hero of the content tables.
model::Shared<model::Reward> MakePieceReward(model::RewardType type, int32_t id, model::ColorLevel color = {});

/// What granting made, for the reply.
struct Granted {
    model::List<model::Shared<model::Equipment>> Equipment = decltype(Equipment)::Empty();
    model::List<model::Shared<model::Card>> Cards = decltype(Cards)::Empty();
    bool HasLeveled = false;
};

/// Gives every reward, whatever its drop rate. Experience goes to the player, not to the heroes, and brings the gifts
/// of the levels that it reaches. An item comes at its reward's level.
Granted GrantRewards(model::Player& player, const Rewards& rewards);

/// What a player is given on rising from one level to another: for each feature that opens on the way, something to
/// use it on, as two identical cards for card fusion.
Rewards LevelGifts(int32_t levelBefore, int32_t levelAfter);

/// The balance that a reward adds to; nothing for experience, cards, items, heroes and single void keys.
std::optional<Currency> CurrencyOf(const model::Reward& reward);
/// Each throws a `Refusal` for a gem or a book that does not exist.
model::BasicCurrency GemCurrency(model::GemColor color, int32_t level);
model::BasicCurrency BookCurrency(model::ColorLevel color, int32_t size);

/// Leaves mail whose attachments the player can claim.
void SendMail(model::Player& player, std::string title, std::string text, Rewards attachments);

}  // namespace standin

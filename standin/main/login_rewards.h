#pragma once

namespace model {
struct Player;
}

namespace standin {

/// Notes that the player has had today's login rewards. Returns whether that is news.
bool MarkLoginRewarded(model::Player& player);

}  // namespace standin

#pragma once

#include <string>
#include <vector>

#include "standin/battle/level.h"
#include "standin/battle/rules/battle.h"

namespace standin {

/// A player who takes part in a battle.
struct Participant {
    model::Shared<model::Player> Account;
    /// Names the player inside the battle, so that the others never see a private id.
    std::string SeatId;
    /// Template ids of heroes that the player owns.
    std::vector<int32_t> Heroes;
    bool BringsInnHelper = false;
    /// One of the townsfolk, who has no seat and earns nothing.
    bool IsComputer = false;
};

/// The player with the line-up of the active deck.
Participant WithActiveDeck(const model::Shared<model::Player>& account, const Level& level);

/// Copies what the participants and the level's opponent fight with. In the arena two participants face each other;
/// anywhere else they share the left side.
BattlePlan PlanBattle(const Level& level, const std::vector<Participant>& participants);

}  // namespace standin

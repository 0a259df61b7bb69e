#pragma once

#include "model/json/fields.h"
#include "model/records/forward.h"

namespace model {

/// What a battle or a claim did to the experience of the player or of one hero.
struct GameEndElementExperienceObject {
    int32_t Identifier = 0;  // a hero template, or 0 for the player
    int32_t BeforeLevel = 0;
    int32_t AfterLevel = 0;
    int32_t BeforeExp = 0;
    int32_t AfterExp = 0;
    int32_t BeforeCap = 0;  // the experience that the level needs
    int32_t AfterCap = 0;
    int32_t ExpGained = 0;

    FIELDS(Identifier, BeforeLevel, AfterLevel, BeforeExp, AfterExp, BeforeCap, AfterCap, ExpGained)

    /// A report of no change: the player's entry, then each hero's.
    static List<Shared<GameEndElementExperienceObject>> GetNoProgressFromHeroes(const List<Shared<Hero>>& heroes,
                                                                                const Player& player);
};

}  // namespace model

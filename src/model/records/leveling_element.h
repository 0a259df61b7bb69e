#pragma once

#include <cstdint>
#include <optional>

#include "model/json/fields.h"

namespace model {

/// The level and experience of a player or a hero.
struct LevelingElement {
    static constexpr int32_t LevelCap = 50;

    int32_t Exp = 0;         // collected toward the next level
    int32_t ExpToLevel = 0;  // what the current level needs
    int32_t Level = 0;

    FIELDS(Exp, ExpToLevel, Level, COMPUTED(IsLevelCapped))

    virtual ~LevelingElement() = default;

    bool IsLevelCapped() const { return Level == LevelCap && Exp == ExpToLevel; }

    /// Says whether a level was gained.
    bool AddExperience(int32_t exp);
    /// Forces one level, without the closing Leveled(). Always true.
    bool LevelingEvent();
    /// Starts a new record at level 1.
    void SetNewHero();
    /// Moves ExpToLevel on to the current level's and returns it. It builds on the one before: call it once a level.
    int32_t GetRequiredExp(double lvlConst);
    static double GetLevelConstant(std::optional<int32_t> newLevel = std::nullopt);

    /// Called when the record has been started at level 1.
    virtual void SetHero() {}
    /// Called once after a gain of one or more levels.
    virtual void Leveled() {}
    /// Called for each level gained.
    virtual void Leveled(int32_t /*level*/) {}

protected:
    LevelingElement() = default;
    LevelingElement(const LevelingElement&) = default;
    LevelingElement& operator=(const LevelingElement&) = default;
};

}  // namespace model

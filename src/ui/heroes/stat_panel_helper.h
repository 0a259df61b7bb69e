#pragma once

#include "core/prelude.h"

namespace game {

/// A hero's stat sheet: ten values, each with its base and what is added to that.
class StatPanelHelper : public Component {
public:
    /// An owned hero against itself without equipment, with its power and skill. Does not show or hide the sheet.
    void Show(Hero& hero);
    /// A unit now against its start of the battle. Shows the sheet.
    void Show(const SimpleHeroStats& stats);
    /// Remembers the unit, and shows it if the battle's stats have it.
    void Show(const List<Shared<SimpleHeroStats>>& battleStats, int32_t elementId);
    /// Shows the remembered unit, or hides the sheet if the battle's stats lack it.
    void Show(const List<Shared<SimpleHeroStats>>& battleStats);
    void Hide() { SetActive(false); }

    static std::string ToCommaString(int32_t value);
    static std::string FormatComp(int32_t base, int32_t final);

    Handle<Label> HealthStat, AttackStat, MagicAttackStat, DefenseStat, MagicDefenseStat, CritStat, CritDmgStat,
        RangeStat, AttackSpeedStat, MovementSpeedStat;
    Handle<Label> HealthComp, AttackComp, MagicAttackComp, DefenseComp, MagicDefenseComp, CritComp, CritDmgComp,
        RangeComp, AttackSpeedComp, MovementSpeedComp;
    OptionalHandle<Label> PowerStat, PassiveText;
    void WireFields(Wirer& wirer);

private:
    void ShowStats(const CharacterStatModel& base, const CharacterStatModel& final);
    bool ShowRememberedUnit(const List<Shared<SimpleHeroStats>>& battleStats);

    /// The `ElementId` of the unit last asked for.
    int32_t _hero = 0;
};

}  // namespace game

/*
 * Fills the sheet by comparing two sets of stats, a base and a final one. Each `Show` picks the
 * pair and ends in `ShowStats`, which writes both labels of each row. The overloads for battle
 * stats find their unit through `_hero`, which only the one with an `elementId` sets, so that one
 * has to come first for the other to follow the right unit.
 */
#include "ui/heroes/stat_panel_helper.h"

#include "core/helpers/text.h"
#include "core/translation/translate.h"

namespace game {

void StatPanelHelper::WireFields(Wirer& wirer) {
    WIRE(HealthStat, AttackStat, MagicAttackStat, DefenseStat, MagicDefenseStat, CritStat, CritDmgStat, RangeStat,
         AttackSpeedStat, MovementSpeedStat);
    WIRE(HealthComp, AttackComp, MagicAttackComp, DefenseComp, MagicDefenseComp, CritComp, CritDmgComp, RangeComp,
         AttackSpeedComp, MovementSpeedComp);
    WIRE(PowerStat, PassiveText);
}

void StatPanelHelper::Show(Hero& hero) {
    // Stores the translated text in the hero itself, under a key such as "_hero_4" for hero 4. It
    // has to happen before `ParseHeroBuff` reads it below.
    hero.HeroBuff = Translate::KeyString(fmt::format("_hero_{}", hero.Identifier));
    // This also brings `PostStats` up to date.
    const int32_t power = hero.GetPower();
    if (PowerStat) PowerStat->SetText(ToCommaString(power));
    if (PassiveText) PassiveText->SetText(ParseHeroBuff(hero.HeroBuff, hero.SkillLevel));
    ShowStats(*hero.GetPreEquipmentStats(), *hero.PostStats);
}

void StatPanelHelper::Show(const SimpleHeroStats& stats) {
    SetActive(true);
    ShowStats(*stats.PostStats, *stats.Stats);
}

void StatPanelHelper::Show(const List<Shared<SimpleHeroStats>>& battleStats, int32_t elementId) {
    // Remembered even if the search fails, so a later call can find the unit once the stats
    // include it. A miss here leaves the sheet as it was.
    _hero = elementId;
    ShowRememberedUnit(battleStats);
}

void StatPanelHelper::Show(const List<Shared<SimpleHeroStats>>& battleStats) {
    if (!ShowRememberedUnit(battleStats)) Hide();
}

bool StatPanelHelper::ShowRememberedUnit(const List<Shared<SimpleHeroStats>>& battleStats) {
    const Shared<SimpleHeroStats> stats =
        battleStats.Find([this](const auto& unit) { return unit && unit->ElementId == _hero; });
    if (stats) Show(*stats);
    return static_cast<bool>(stats);
}

void StatPanelHelper::ShowStats(const CharacterStatModel& base, const CharacterStatModel& final) {
    // `stat` points to a member of the model, and the same one is read from both models, so a
    // value and its comparison cannot get out of step.
    const auto show = [&](Label& value, Label& comparison, auto stat) {
        value.SetText(ToCommaString(std::invoke(stat, final)));
        comparison.SetText(FormatComp(std::invoke(stat, base), std::invoke(stat, final)));
    };
    show(*HealthStat, *HealthComp, &CharacterStatModel::Health);
    show(*AttackStat, *AttackComp, &CharacterStatModel::Attack);
    show(*MagicAttackStat, *MagicAttackComp, &CharacterStatModel::MagicAttack);
    show(*DefenseStat, *DefenseComp, &CharacterStatModel::Defense);
    show(*MagicDefenseStat, *MagicDefenseComp, &CharacterStatModel::MagicDefense);
    show(*CritStat, *CritComp, &CharacterStatModel::CritReal);
    show(*CritDmgStat, *CritDmgComp, &CharacterStatModel::CritDmgReal);
    show(*RangeStat, *RangeComp, &CharacterStatModel::Range);
    show(*AttackSpeedStat, *AttackSpeedComp, &CharacterStatModel::AttackSpeed);
    show(*MovementSpeedStat, *MovementSpeedComp, &CharacterStatModel::MoveSpeed);
}

std::string StatPanelHelper::ToCommaString(int32_t value) {
    return ToCommaDelimiter(value);
}

std::string StatPanelHelper::FormatComp(int32_t base, int32_t final) {
    // The difference is taken in 64 bits, as two 32-bit values far apart would overflow. Base 120
    // and final 150 give "(120 + 30)"; a final value of 100 gives "(120 + -20)".
    return fmt::format("({0} + {1})", base, int64_t{final} - base);
}

}  // namespace game

/*
 * Builds experience entries whose before and after values are equal, taken from the current level,
 * experience and cap, with ExpGained left at 0. Player and heroes share one helper because both
 * convert to LevelingElement.
 */
#include "model/records/experience_report.h"

#include "model/records/hero.h"
#include "model/records/player.h"

namespace model {

namespace {

Shared<GameEndElementExperienceObject> NoProgress(int32_t identifier, const LevelingElement& element) {
    auto entry = Make<GameEndElementExperienceObject>();
    entry->Identifier = identifier;
    entry->BeforeLevel = entry->AfterLevel = element.Level;
    entry->BeforeExp = entry->AfterExp = element.Exp;
    entry->BeforeCap = entry->AfterCap = element.ExpToLevel;
    return entry;
}

}  // namespace

List<Shared<GameEndElementExperienceObject>> GameEndElementExperienceObject::GetNoProgressFromHeroes(
    const List<Shared<Hero>>& heroes, const Player& player) {
    // The player's entry is there from the start, so an empty hero list still gives one entry.
    List<Shared<GameEndElementExperienceObject>> report{NoProgress(0, player)};
    for (const auto& hero : heroes) report.Add(NoProgress(hero->Identifier, *hero));
    return report;
}

}  // namespace model

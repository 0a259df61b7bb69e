/*
 * Fills the rows of the result screen: experience bars that creep towards their new value, and
 * statistic rows whose bars are scaled against a maximum from the caller. Refreshing an experience
 * row puts its bar at the starting point and stores the target, and the frame callback then moves
 * it there step by step. Both kinds of bar get their length from one helper, which keeps it
 * between 0 and 1.
 */
#include "battle/frames/result_rows.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "core/translation/translate.h"
#include "model/records/experience_report.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {
namespace {

// A whole of zero or less gives an empty bar instead of a division by zero. 30 of 120 gives 0.25,
// and 150 of 120 is cut to 1.
float Share(int64_t part, int64_t whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0;
}

}  // namespace

float FillBefore(const GameEndElementExperienceObject& experience) {
    // The old experience counts against the old level's cap. Going from 80 of 100 to 30 of 120 on
    // the next level, the bar runs from 0 to 0.25 rather than backwards from 0.8.
    return experience.AfterLevel > experience.BeforeLevel ? 0 : Share(experience.BeforeExp, experience.BeforeCap);
}

float FillAfter(const GameEndElementExperienceObject& experience) {
    return Share(experience.AfterExp, experience.AfterCap);
}

bool FillTowards(FillBar& bar, float target) {
    const float step = 0.5f * DeltaTime();
    // A full bar takes two seconds, in either direction. Once the target is within one step, the
    // clamp returns the target itself, so the exact comparison below can succeed.
    if (bar.Fill() != target) bar.SetFill(std::clamp(target, bar.Fill() - step, bar.Fill() + step));
    return bar.Fill() == target;
}

void HeroProfileXpbar::RefreshData(const GameEndElementExperienceObject& experience, GameManager& manager) {
    const auto& used = manager.UsedHeroCollection;
    const auto hero = std::ranges::find(used, experience.Identifier, [](const auto& each) { return each->Identifier; });
    SetActive(hero != used.end());
    if (hero == used.end()) return;
    HeroProfile::RefreshData(*hero, manager);
    Level->SetText(std::to_string(experience.AfterLevel));
    XPText->SetText(fmt::format("+{}{}", experience.ExpGained, Translate::String(" Exp")));
    XPBar->SetFill(FillBefore(experience));
    _target = FillAfter(experience);
}

void HeroProfileXpbar::OnFrame() {
    FillTowards(*XPBar, _target);
}

void HeroUnitFrame::Show(const EndGameStatObject& stat, EndGameStatDataType type, int64_t maxValue) {
    const Hero& hero = *stat.Hero;
    const bool isHealing = type == EndGameStatDataType::HealingTaken;
    HeroName->SetText(Translate::String(hero.HeroName.Text()));
    Level->SetText(std::to_string(hero.Level));
    HeroResourceHolder::GetProfileFromId(hero.Identifier, *Avatar, false, hero.Costume);
    Data->SetText(std::to_string(stat.Value(type)) + Translate::String(isHealing ? " Health" : " Damage"));
    ProgressBar->SetFill(Share(stat.Value(type), maxValue));
    SetActive(true);
}

}  // namespace game

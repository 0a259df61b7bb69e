#include "battle/frames/result_rows.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "core/translation/translate.h"
#include "model/records/experience_report.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {
namespace {

float Share(int64_t part, int64_t whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0;
}

}  // namespace

void HeroProfileXpbar::RefreshData(const GameEndElementExperienceObject& experience, GameManager& manager) {
    const auto& used = manager.UsedHeroCollection;
    const auto hero = std::ranges::find(used, experience.Identifier, [](const auto& each) { return each->Identifier; });
    SetActive(hero != used.end());
    if (hero == used.end()) return;
    HeroProfile::RefreshData(*hero, manager);
    Level->SetText(std::to_string(experience.AfterLevel));
    XPText->SetText(fmt::format("+{}{}", experience.ExpGained, Translate::String(" Exp")));
    const bool hasLevelled = experience.AfterLevel > experience.BeforeLevel;
    XPBar->SetFill(hasLevelled ? 0 : Share(experience.BeforeExp, experience.BeforeCap));
    _target = Share(experience.AfterExp, experience.AfterCap);
}

void HeroProfileXpbar::OnFrame() {
    const float step = 0.5f * DeltaTime();
    const float fill = XPBar->Fill();
    if (fill != _target) XPBar->SetFill(std::clamp(_target, fill - step, fill + step));
}

void HeroUnitFrame::Show(const EndGameStatObject& stat, EndGameStatDataType type, int64_t maxValue) {
    const Hero& hero = *stat.Hero;
    const bool isHealing = type == EndGameStatDataType::HealingTaken;
    HeroName->SetText(hero.HeroName.Text());
    Level->SetText(std::to_string(hero.Level));
    HeroResourceHolder::GetProfileFromId(hero.Identifier, *Avatar, false, hero.Costume);
    Data->SetText(std::to_string(stat.Value(type)) + Translate::String(isHealing ? " Health" : " Damage"));
    ProgressBar->SetFill(Share(stat.Value(type), maxValue));
    SetActive(true);
}

}  // namespace game

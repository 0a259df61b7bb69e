/*
 * Fills the skill tab for one hero: a text for each level, the current level's in the active
 * colour, then the cost of the next level and the button that buys it. The button only sends a
 * request; UpgradeHeroSkillEvent writes the new level, and the heroes panel then calls
 * SetSkillLevel again.
 */
#include "screens/heroes/roster/hero_skill_pane.h"

#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "model/rules/hero_costs.h"
#include "ui/prices/currency_holder.h"

namespace game {

void HeroSkillPane::WireFields(Wirer& wirer) {
    WIRE(SkillLevels, SkillLevelCurrencyHolder, SkillLevelCurrencyHolderMinor, SkillLevelPurchase);
}

void HeroSkillPane::SetSkillLevel(MainScreenManager& manager, Hero& hero) {
    // Overwrites the hero's own HeroBuff with the translated text, from which ParseHeroBuff makes
    // the line of each level.
    hero.HeroBuff = Translate::KeyString(fmt::format("_hero_{}", hero.Identifier));
    for (int level = 1; const auto& line : SkillLevels) {
        line->SetText(ParseHeroBuff(hero.HeroBuff, level));
        line->SetColor(level == hero.SkillLevel ? ActiveText : InactiveText);
        ++level;
    }

    const SkillCost cost = GetSkillCost(hero);
    const int32_t major = manager.Player->GetBasicCurrency(cost.Major);
    const int32_t minor = manager.Player->GetBasicCurrency(cost.Minor);
    const bool canRise = hero.SkillLevel < MaxSkillLevel;
    SkillLevelCurrencyHolder->Show(cost.MajorCount, cost.Major, true, major);
    SkillLevelCurrencyHolder->SetActive(canRise);
    SkillLevelCurrencyHolderMinor->Show(cost.MinorCount, cost.Minor, true, minor);
    // At the top level both prices and the button are hidden; below it, the second price shows
    // only if it is more than 0.
    SkillLevelCurrencyHolderMinor->SetActive(canRise && cost.MinorCount > 0);
    SkillLevelPurchase->SetActive(canRise);
    SkillLevelPurchase->SetInteractable(major >= cost.MajorCount && minor >= cost.MinorCount);
    SkillLevelPurchase->SetAction(manager, [&manager, heroId = hero.Identifier] {
        manager.Request(UpgradeHeroSkillModel{.PlayerId = manager.Player->PlayerId, .HeroId = heroId});
    });
}

}  // namespace game

#pragma once

#include "core/prelude.h"

namespace game {

class CurrencyHolder;
class MainScreenManager;

/// The heroes panel's skill tab: the passive skill at each of its levels, and the price of the next.
class HeroSkillPane : public Component {
public:
    void SetSkillLevel(MainScreenManager& manager, Hero& hero);

    /// The texts of levels 1 to 5.
    std::vector<Handle<Label>> SkillLevels;
    Handle<CurrencyHolder> SkillLevelCurrencyHolder, SkillLevelCurrencyHolderMinor;
    Handle<Button> SkillLevelPurchase;
    void WireFields(Wirer& wirer);

    Color ActiveText, InactiveText;
    CONFIGURED(ActiveText, InactiveText)
};

}  // namespace game

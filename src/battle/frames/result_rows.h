#pragma once

#include "battle/result/end_game_stats.h"
#include "core/panels/panel_base.h"
#include "ui/heroes/hero_profile.h"

namespace model {
struct GameEndElementExperienceObject;
}

namespace game {

class GameManager;

/// Where an experience bar starts, which is empty after a level-up, and where it ends.
float FillBefore(const GameEndElementExperienceObject& experience);
float FillAfter(const GameEndElementExperienceObject& experience);
/// One frame's movement of such a bar. Tells whether it has arrived.
bool FillTowards(FillBar& bar, float target);

/// A hero's portrait on the result screen, over a bar that fills with the experience gained.
class HeroProfileXpbar : public HeroProfile {
public:
    using HeroProfile::RefreshData;
    /// Hides the row if the hero did not take part.
    void RefreshData(const GameEndElementExperienceObject& experience, GameManager& manager);

    Handle<FillBar> XPBar;
    Handle<Label> XPText;
    WIRED(XPBar, XPText)

private:
    void OnFrame() override;

    float _target = 0;
};

/// One unit's row of the battle statistics.
class HeroUnitFrame : public PanelBase {
public:
    void Show(const EndGameStatObject& stat, EndGameStatDataType type, int64_t maxValue);

    Handle<Label> HeroName, Level, Data;
    Handle<Image> Avatar;
    Handle<FillBar> ProgressBar;
    WIRED(HeroName, Level, Data, Avatar, ProgressBar)
};

}  // namespace game

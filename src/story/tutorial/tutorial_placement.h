#pragma once

#include "core/prelude.h"

namespace game {

/// What lies under a tutorial step, in interface units: what the arrow and the speech should keep off.
struct TutorialGround {
    /// The lit window on the target.
    Rect Window;
    /// What else the step's words name.
    std::vector<Rect> About;
    /// The letters of every word that the player can see, outside the tutorial; the titles among them; and those of
    /// the target and of what the step is about.
    std::vector<Rect> Texts, Titles, AboutTexts;

    /// Fills in the words: those neither scrolled away nor under something opaque.
    void ReadWords();
};

/// Where a step's arrow and speech stand.
struct TutorialPlan {
    /// The arrow's icon fills its box, and its tip lies this share of the box's height beyond the middle.
    static constexpr float TipReach = 0.455f;

    Vec2 Tip{0};
    /// From the tip towards the arrow's back.
    Vec2 Away{0};
    /// The speech's middle.
    Vec2 Speech{0};
};

/// The arrow touches the target with its tip, on the side and at the point where it hides no words; the speech keeps
/// off the target, titles and the arrow, then off what the step is about and its words, then off other words, and
/// stays near the arrow's back.
TutorialPlan PlanTutorialStep(const Rect& target, Vec2 arrow, Vec2 speech, const TutorialGround& ground, Vec2 screen);

}  // namespace game

#pragma once

#include "core/scenes/connected_manager.h"
#include "story/tutorial/tutorial_events.h"
#include "story/tutorial/tutorial_placement.h"

namespace game {

class NotificationButton;

/// The scene whose action a step waits for; with `None`, any tap clears it.
enum class ManagerFlag { None, Mainscreen, Game };

/// One tutorial; its steps are its children.
class TutorialBubbleHolder : public Component {
public:
    TutorialType Type{};

private:
    void Configure(const Attributes& attributes) override;
};

/// What the player taps in place of the real control.
class TutorialButton : public Component, public PointerHandler {
public:
    Action OnClick;

private:
    void OnPointerClick(const Press&) override;
};

/// One step of a tutorial: a speech bubble, beside a lit window on what it speaks of. Layout: `TutorialStep`.
class TutorialBubble : public Component {
public:
    bool PrepareClear() const { return Flag == ManagerFlag::None || ClearOnly || IsReady; }
    bool PointsIntoWorld() const;
    /// What the step points at, once it is on show.
    Node* FindTarget() const;
    void SetHighlight(bool isOn) const;

    ManagerFlag Flag = ManagerFlag::None;
    /// The player works the real screen, and the game's own action clears the step.
    bool ClearOnly = false;
    /// Its clear button has been pressed.
    bool IsReady = false;
    MainScreenManagerTutorialEvent MainScreenManagerClear;
    GameManagerTutorialEvent GameManagerClear;
    /// "Id" or "Ancestor/Id" of what to point at, in place of the action's control.
    std::string Target;
    /// The same, for what else the step's words speak of: the speech keeps off those as best it can.
    std::vector<std::string> About;

    /// Where the player sees each of `About`; empty for one that is not on show.
    std::vector<Rect> AboutAreas() const;

    OptionalHandle<TutorialButton> ClearFlag;
    OptionalHandle<game::NotificationButton> NotificationButton;
    Handle<Box> Speech, Window, Shade, Arrow;
    void WireFields(Wirer& wirer);

private:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnEnable() override { _secondsShown = 0; }
    void OnLateFrame() override;
    void Activate();
    /// Its action is the player's to do in their own turn, and the enemy is playing.
    bool AwaitsOwnTurn() const;
    void PointAt(const Rect& target);
    void StandAlone();
    void OpenWindow(const Rect& area);
    void PlaceControls() const;

    /// Where the arrow and the speech stand, and what they were worked out from.
    struct Placement {
        TutorialPlan Plan;
        std::vector<float> Inputs;
        float SecondsLeft = 0;
    };

    Handle<TutorialManager> _manager{SetInCode};
    float _secondsShown = 0;
    Placement _placement;
};

}  // namespace game

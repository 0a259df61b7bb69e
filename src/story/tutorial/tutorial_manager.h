#pragma once

#include "core/scenes/connected_manager.h"

namespace game {

class TutorialBubble;

/// The overlay that walks the player through a tutorial's steps. Layout: `TutorialOverlay`.
class TutorialManager : public Component, public PointerHandler {
public:
    /// `finish` runs once, when the last step clears or the player skips. Throws if the scene has no such tutorial.
    void Show(TutorialType type, MainScreenManager& manager, Action finish = {});
    /// Also hides the auto-play button, for the rest of the battle.
    void Show(TutorialType type, GameManager& manager, Action finish = {});
    /// The player has done something that a step may be waiting for. Harmless while no tutorial runs.
    void ClearFlag();
    /// Null while no tutorial runs.
    TutorialBubble* Current() const;

    /// A tutorial is running, even if the battle has hidden the overlay between turns.
    bool IsOn = false;
    /// Whichever started it.
    Handle<MainScreenManager> Home{SetInCode};
    Handle<GameManager> Battle{SetInCode};

    Handle<Node> TapToContinue;
    Handle<Button> SkipBtn;
    /// The skip button and the hint, which the current step places.
    Handle<Box> Controls;
    WIRED(TapToContinue, SkipBtn, Controls)

private:
    void OnPointerClick(const Press&) override { Next(); }
    void Start(TutorialType type, ConnectedManager& manager, Action finish);
    void ShowStep();
    void HideSteps();
    void Next();
    void Finish();

    Handle<ConnectedManager> _manager{SetInCode};
    std::vector<Handle<TutorialBubble>> _list;
    size_t _index = 0;
    Action _finishCallback;
};

}  // namespace game

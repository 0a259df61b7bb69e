#pragma once

#include "core/prelude.h"

namespace game {

/// Counts the battles of an auto-repeat run, and starts the next one a few seconds after a win.
class AutoRepeatBattlePanel : public Component {
public:
    static constexpr int BattlesInARun = 20;

    void Show();
    /// Does nothing unless a run is on, or if the countdown has already begun.
    void TriggerRepeat();
    void EndAutoRepeat();
    void MoveToTop() { GetNode().SetAsLastSibling(); }

    Handle<Button> EndBtn;
    Handle<Label> Desc;
    WIRED(EndBtn, Desc)

private:
    Routine CountDown();

    int _count = 0;
    bool _startRepeat = false;
};

}  // namespace game

#pragma once

#include "core/panels/panel_base.h"

namespace game {

/// The banner that says whose turn it is. It closes by itself.
class TurnAnnounce : public PanelBase {
public:
    void Show(bool yourTurn);

    Handle<Label> Text;
    WIRED(Text)
    Color Blue, Red;
    CONFIGURED(Blue, Red)

private:
    void ForceClose() { SetActive(false); }

    TaskHandle _closing;
};

}  // namespace game

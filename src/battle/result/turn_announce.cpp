#include "battle/result/turn_announce.h"

namespace game {

void TurnAnnounce::Show(bool yourTurn) {
    Text->SetCaption(yourTurn ? "YOUR TURN" : "ENEMY'S TURN");
    Text->SetColor(yourTurn ? Blue : Red);
    // Off and on again, so that its entrance plays anew.
    SetActive(false);
    PanelBase::Show();
    _closing.Stop();
    _closing = Invoke(1, [this] { ForceClose(); });
}

}  // namespace game

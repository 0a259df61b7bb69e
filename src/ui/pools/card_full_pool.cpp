/*
 * Undoes what a borrower may have changed on a card, before `AddToPool` hides it for the next one.
 */
#include "ui/pools/card_full_pool.h"

namespace game {

void CardFullPool::Reset(CardFull& card) {
    card.StopGlow();
    card.CorrectCardRotation();
    card.ToggleSelectedOff();
    card.SetZoom(1);
    card.GetNode().Get<Box>().SetPose({});
    card.OnClick = nullptr;
    card.OnLongClick = nullptr;
}

}  // namespace game

/*
 * Draws the full-size card and turns it from its back to its face. `_turn` holds the angle, and
 * `SetTurn` derives from it which side shows and how wide the card is. `_flip` is the running
 * animation, which is stopped before anything else sets the angle, or the two would compete.
 */
#include "ui/cards/card_full.h"

#include "core/state/globals.h"
#include "core/translation/translate.h"
#include "model/values/lookup.h"

namespace game {
namespace {

// A flip runs upwards through these angles, and the sides swap at `edgeOn`.
constexpr float faceDown = 180;
constexpr float edgeOn = 270;
constexpr float faceUp = 360;

}  // namespace

void CardFull::RefreshData() {
    CardIcon::RefreshData();
    Title->SetText(Translate::KeyString(fmt::format("_card_title_{}", CardData->Identifier)));
    Describe(*Type, *Title, *Description, false);
    // Clears what the view's last card may have left behind, so callers must set the stack count,
    // darkening, spinner or glow after refreshing.
    SetStackCount(0);
    SetDark(false);
    ActivateSpinner(false);
    StopGlow();
}

void CardFull::SetZoom(float zoom) {
    GetNode().Get<Box>().EditStyle().Zoom = zoom;
}

void CardFull::SetStackCount(int32_t count) {
    StackCount->SetText(count < 2 ? "" : std::to_string(count));
    StackBackground->SetActive(count >= 2);
}

void CardFull::StartGlow() {
    if (!Globals::Get().IsLowQualityMode) SetGlowColor();
}

void CardFull::SetGlowColor() {
    using enum GlowColor;
    Glow->Show(Lookup(CardData->Type, {Blue, Red, Green, Gold, Purple}, Gold));
}

void CardFull::GlowBorderColor() {
    using enum GlowColor;
    const ColorLevel rarity = CardData->Color;
    Glow->Show(rarity == ColorLevel::Purple ? Purple : rarity == ColorLevel::Red ? Red : Orange);
}

void CardFull::SetDark(bool isDark) {
    IsDark = isDark;
    Darkening->SetActive(isDark);
}

void CardFull::SetSelected(bool isSelected) {
    IsSelected = isSelected;
    SelectedImg->SetActive(isSelected);
}

void CardFull::ActivateSpinner(bool isOn) {
    Spinner->SetActive(isOn);
    // The card takes no interaction for as long as the spinner shows.
    IsInteractable = !isOn;
}

void CardFull::RefreshDataWithCardBack(Shared<Card> card) {
    _flip.Stop();
    SetTurn(faceDown);
    // Must come before the refresh, which passes this flag on when it sets the picture.
    HideParentOnSpawn = false;
    RefreshData(std::move(card));
}

void CardFull::AnimateCardFlip() {
    _flip.Stop();
    _flip = StartRoutine(Flip());
}

void CardFull::CorrectCardRotation() {
    _flip.Stop();
    SetTurn(faceUp);
}

Routine CardFull::Flip() {
    constexpr float degreesPerSecond = 400;
    constexpr float nearlyFaceUp = 330;
    // Stops short of 360 and snaps the rest. At 0.1 s a frame the turn goes 180, 220, 260, 300,
    // and the next step, 340, ends the loop. A card that is already face up snaps at once.
    while (_turn + degreesPerSecond * DeltaTime() < nearlyFaceUp) {
        SetTurn(_turn + degreesPerSecond * DeltaTime());
        co_await NextFrame();
    }
    SetTurn(faceUp);
}

void CardFull::SetTurn(float degrees) {
    _turn = degrees;
    CardBack->SetActive(degrees < edgeOn);
    CardFace->SetActive(degrees >= edgeOn);
    // The interface is flat, so a turned card is a narrower one, which seems to lift as it goes.
    const float width = std::max(std::abs(std::cos(glm::radians(degrees))), 0.02f);
    // At 300 degrees the width is 0.5 and the height 1.04; edge on, the width is held at 0.02
    // rather than 0.
    CardBody->SetScale({width, 1 + 0.08f * (1 - width)});
}

}  // namespace game

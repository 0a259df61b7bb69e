#pragma once

#include "ui/cards/card_basic.h"
#include "ui/cards/card_glow.h"
#include "ui/cards/fusable_view.h"

namespace game {

/// The whole card, as in a hand or a collection. Only its selection and its actions outlast a `RefreshData`.
class CardFull : public CardIcon, public IFusableView {
public:
    using CardIcon::RefreshData;
    void RefreshData() override;

    /// 1 is 150 x 208. In a grid or list that has a `cell`, the card fits the cell by itself.
    void SetZoom(float zoom);

    /// Shown from 2 up.
    void SetStackCount(int32_t count) override;
    ColorLevel GetColor() const override { return CardData->Color; }
    int32_t GetIdentifier() const override { return CardData->Identifier; }
    std::string GetCheatCode() const override { return CardData->GetCheatCode(); }
    int32_t GetType() const override { return static_cast<int32_t>(CardData->Type); }

    /// `SetGlowColor`, except in low-quality mode.
    void StartGlow();
    /// Glows in the colour of its type.
    void SetGlowColor();
    /// Glows in the colour of its rarity.
    void GlowBorderColor();
    void StopGlow() { Glow->Hide(); }

    void SetDark(bool isDark);
    void ToggleSelected() { SetSelected(!IsSelected); }
    void ToggleSelectedOn() { SetSelected(true); }
    void ToggleSelectedOff() { SetSelected(false); }
    /// It ignores presses while the spinner shows.
    void ActivateSpinner(bool isOn);

    /// Draws the card face down, until `AnimateCardFlip` or `CorrectCardRotation`.
    void RefreshDataWithCardBack(Shared<Card> card);
    void AnimateCardFlip();
    /// Face up at once.
    void CorrectCardRotation();

    Handle<CardGlow> Glow;
    Handle<Image> Type;
    Handle<Label> Title, Description, StackCount;
    Handle<Node> StackBackground, Darkening, CardFace, CardBack, Spinner, SelectedImg;
    /// What turns in a flip; the pose of the card's own box is left to its screen.
    Handle<Box> CardBody;
    WIRED(Glow, Type, Title, Description, StackCount, StackBackground, Darkening, CardFace, CardBack, Spinner,
          SelectedImg, CardBody)

    bool IsSelected = false;
    bool IsDark = false;

private:
    void SetSelected(bool isSelected);
    void SetTurn(float degrees);
    Routine Flip();

    /// About the vertical axis: 180 is face down, 360 face up.
    float _turn = 360;
    TaskHandle _flip;
};

}  // namespace game

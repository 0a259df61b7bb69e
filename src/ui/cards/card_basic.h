#pragma once

#include "ui/touch/ui_event_handler.h"

namespace game {

/// A card's picture, which can be tapped and long-pressed.
class CardBasic : public UIEventHandler {
public:
    void RefreshData(Shared<Card> card);
    /// For status icons: a hero's own buff shows that hero's portrait.
    void RefreshData(Shared<Card> card, IManager& manager);
    /// Draws `CardData` again.
    virtual void RefreshData();

    /// Fills in the markers of one of the game's own description texts with this card's values.
    RichText ConvertDescription(std::string text) const;

    void OnTouch() override;
    void OnLongTouch() override;

    Handle<Image> Icon;
    WIRED(Icon)
    /// Whether the picture's parent is hidden when there is no picture.
    bool HideParentOnSpawn = true;
    CONFIGURED(HideParentOnSpawn)

    Shared<Card> CardData;
    Action OnClick;
    std::function<void(CardBasic&)> OnLongClick;
};

/// A card's picture in a border of its rarity, with its cooldown.
class CardIcon : public CardBasic {
public:
    using CardBasic::RefreshData;
    void RefreshData() override;

    Handle<Box> Border;
    Handle<Label> Cooldown;
    WIRED(Border, Cooldown)

protected:
    /// Draws the type icon and the translated description, and colours the title by rarity.
    void Describe(Image& type, Label& title, Label& description, bool hideParent) const;
};

/// The large card of the battle's card viewer.
class CardDescriptive : public CardIcon {
public:
    using CardIcon::RefreshData;
    void RefreshData() override;

    Handle<Image> Type;
    Handle<Label> Title, Description;
    Handle<Box> DescBorder;
    WIRED(Type, Title, Description, DescBorder)
};

/// What lies behind one cell of the card inventory.
struct InventoryCardObject {
    bool Selected = false;
    Shared<model::Card> Card;
    bool NotSelectable = false;
};

/// The table's own name, unless the player's language has another.
std::string TitleOf(const Card& card);

}  // namespace game

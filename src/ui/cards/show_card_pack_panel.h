#pragma once

#include "core/panels/panel_base.h"

namespace game {

class CardFull;

/// Shows cards or equipment over the whole screen, until a tap anywhere.
class ShowCardPackPanel : public PanelBase, public PointerHandler {
public:
    /// One large card, face up.
    void Show(const Shared<Card>& card, MainScreenManager& manager);
    /// Deals the cards face down, then turns them one by one.
    void Show(const List<Shared<Card>>& cards, MainScreenManager& manager);
    void Show(const List<Shared<Equipment>>& equipment, MainScreenManager& manager);

    Handle<Box> CardHolder;
    WIRED(CardHolder)

    /// Set once the player's state has arrived while the panel was open; from then on closing raises `Outdated`.
    Handle<MainScreenManager> Manager{SetInCode};
    /// For the screens behind the panel, which redraw themselves with the newer state.
    Event<> Outdated;

private:
    void OnPointerClick(const Press&) override { Close(); }
    void OnClose() override;
    /// Shows the panel with an empty grid for that many views of a size.
    void Open(MainScreenManager& manager, size_t count, Vec2 viewSize, float maxZoom);
    Routine CardPurchasePresentation(std::vector<Handle<CardFull>> views);
};

}  // namespace game

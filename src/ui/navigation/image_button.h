#pragma once

#include "core/prelude.h"

namespace engine {
struct CatalogItem;
}

namespace game {

class CurrencyHolder;
class MainScreenManager;

/// A picture tile: a stage, an offer, a hero or a diamond pack. Layouts: `PictureTile`, `DiamondTile`.
class ImageButton : public Component, public PointerHandler {
public:
    /// Loads the picture that `Data` names, if it names one; a tile whose picture is missing is hidden.
    void Show();
    /// Shows a real-money product. The caller sets `OnClick`.
    void Show(const CatalogItem& item);
    void Show(const CatalogItem& item, MainScreenManager& manager);
    /// Shows the artwork of that product alone.
    void ShowHolder(std::string_view productId) const;

    /// Enabled, or locked and deaf to taps. Messages are shown as given.
    void SetWhite() { SetUsable(true); }
    void SetWhite(std::string message);
    void SetGray() { SetUsable(false); }
    void SetGray(std::string message);
    /// Sets the message, not the caption.
    void SetContent(std::string text) const;
    /// Only a tile with exactly three stars shows any.
    void SetStars(int count) const;

    void OnPointerClick(const Press&) override;

    /// The caption.
    Handle<Label> Content;
    Handle<engine::Image> Image;
    Handle<Node> Lock;
    OptionalHandle<Label> MsgTxt, IAPDiamondAmount;
    OptionalHandle<game::CurrencyHolder> CurrencyHolder;
    OptionalHandle<Node> Holder1, Holder2, Holder3, Holder4, Holder5;
    /// The children of the node `Stars`, if there is one.
    std::vector<Handle<Node>> Stars;
    void WireFields(Wirer& wirer);

    /// The picture's key, and the name that pages know the tile by.
    std::string Data;
    bool LoadImgFromData = true;
    bool LoadImgFromHeroTiles = false;
    bool Enabled = true;
    CONFIGURED(Data, LoadImgFromData, LoadImgFromHeroTiles, Enabled)

    Action OnClick;

private:
    void OnCreate() override;
    void SetUsable(bool isUsable);

    Handle<MainScreenManager> _manager{SetInCode};
};

}  // namespace game

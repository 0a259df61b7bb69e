/*
 * Runs a picture tile that can stand for plain content or for a product on sale, and passes taps
 * to `OnClick` while it is enabled. The white and gray calls all end in `SetUsable`, which keeps
 * the flag, the lock and the tint in step. For a product, the table of diamond packs decides which
 * artwork shows and whether a daily limit applies. That limit is read from the player through
 * `_manager`, which is found among the parents or handed in with the item.
 */
#include "ui/navigation/image_button.h"

#include "core/audio/audio_manager.h"
#include "core/helpers/views.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "engine/platform/catalog_item.h"
#include "ui/prices/currency_holder.h"

namespace game {
namespace {

constexpr Color EnabledColor = Color::Bytes(255, 255, 255, 215);
constexpr Color DisabledColor = Color::Bytes(133, 133, 133, 215);

struct DiamondPack {
    std::string_view ProductId;
    // A pointer to a member, so one constant table serves all tiles; `ShowHolder` applies it to
    // its own tile.
    OptionalHandle<Node> ImageButton::*Artwork;
    bool IsDaily;
};

constexpr std::array<DiamondPack, 5> DiamondPacks{{
    {"vyr_iap_300d", &ImageButton::Holder1, true},
    {"vyr_iap_600d", &ImageButton::Holder2, false},
    {"vyr_iap_6000d", &ImageButton::Holder3, true},
    {"vyr_iap_10kd", &ImageButton::Holder4, false},
    {"vyr_iap_50kd", &ImageButton::Holder5, false},
}};

bool IsDailyPack(std::string_view productId) {
    return std::ranges::any_of(DiamondPacks,
                               [&](const auto& pack) { return pack.IsDaily && pack.ProductId == productId; });
}

std::string PriceText(const CatalogItem& item) {
    const auto cents = item.VirtualCurrencyPrices.find("RM");
    // Prices are in cents, and dividing by 100.0 keeps the fraction: 499 becomes "$4.99".
    if (cents != item.VirtualCurrencyPrices.end()) return fmt::format("${}", cents->second / 100.0);
    LogWarning("The product \"{}\" has no price", item.ItemId);
    return {};
}

}  // namespace

void ImageButton::WireFields(Wirer& wirer) {
    WIRE(Content, Image, Lock, MsgTxt, IAPDiamondAmount, CurrencyHolder, Holder1, Holder2, Holder3, Holder4, Holder5);
    // Without that node the vector stays empty, and `SetStars` does nothing.
    if (GetNode().FindNamed("Stars")) WIRE(Stars);
}

void ImageButton::OnCreate() {
    _manager = GetNode().FindInParents<MainScreenManager>();
    // `Enabled` may be configured as false, which alone would not show the lock or the tint.
    if (!Enabled) SetGray();
    Show();
}

void ImageButton::Show() {
    // A `Data` of "0" counts as no picture, just like an empty one.
    if (!LoadImgFromData || Data.empty() || Data == "0") return;
    SetSpriteAddressable(*Image, LoadImgFromHeroTiles ? "HeroTiles/" + Data : Data, &GetNode());
}

void ImageButton::Show(const CatalogItem& item) {
    // Undoes the gray that an earlier product may have left; a daily pack already bought turns
    // gray again below.
    SetWhite();
    ShowHolder(item.ItemId);
    if (IsDailyPack(item.ItemId)) {
        const int32_t bought = _manager->Player->DailyDungeonTracker.Get(item.ItemId);
        IAPDiamondAmount->SetText(item.DisplayName + "\n" + Translate::Format("{0}/1 Daily", bought));
        if (bought != 0) SetGray();
    } else {
        IAPDiamondAmount->SetText(item.DisplayName);
    }
    Content->SetText(item.ItemClass);
    SetContent(PriceText(item));
}

void ImageButton::Show(const CatalogItem& item, MainScreenManager& manager) {
    // Must come first, as showing a daily pack reads the player through the manager.
    _manager = manager;
    Show(item);
}

void ImageButton::ShowHolder(std::string_view productId) const {
    // Goes through all packs so that the others' artwork is hidden; a product outside the table
    // hides all of it.
    for (const DiamondPack& pack : DiamondPacks) {
        if (const auto& artwork = this->*pack.Artwork) artwork->SetActive(pack.ProductId == productId);
    }
}

void ImageButton::SetWhite(std::string message) {
    SetWhite();
    SetContent(std::move(message));
}

void ImageButton::SetGray(std::string message) {
    SetGray();
    SetContent(std::move(message));
}

void ImageButton::SetContent(std::string text) const {
    if (MsgTxt) MsgTxt->SetText(std::move(text));
}

void ImageButton::SetStars(int count) const {
    if (Stars.size() != 3) return;
    // Counts down along the row: 2 lights the first two stars, 0 or less none, and 3 or more all
    // of them.
    for (const auto& star : Stars) star->SetActive(count-- > 0);
}

void ImageButton::OnPointerClick(const Press&) {
    if (!Enabled) return;
    if (_manager) _manager->AudioManager->MenuSFX->PlayImageButton();
    // Runs a copy, so the action may replace `OnClick` while it is running.
    if (const Action click = OnClick) click();
}

void ImageButton::SetUsable(bool isUsable) {
    Enabled = isUsable;
    Lock->SetActive(!isUsable);
    Image->SetColor(isUsable ? EnabledColor : DisabledColor);
}

}  // namespace game

/*
 * Draws the shared look of an equipment item: colours from a rarity table, tier and level texts,
 * and up to three stat images picked by slot. Callers start with `Reset`, which stores the colour
 * and clears the marks, and then call the show methods for what the item has. A stat image goes
 * from `FindStat` through `StatPicture` to `ShowStat`, which hides it when either step yields
 * nothing.
 */
#include "ui/equipment/equipment_face.h"

namespace game {
namespace {

struct Shades {
    Color Backdrop, Text, Border;
};

/// In the order of `ColorLevel`.
constexpr std::array<Shades, 6> Rarities{{
    {Color::White, Color::White, Color::White},
    {Color::Bytes(96, 255, 98), Color::Bytes(91, 255, 100), Color::Bytes(114, 225, 153, 200)},
    {Color::Bytes(110, 184, 255), Color::Bytes(90, 181, 255), Color::Bytes(80, 116, 253, 200)},
    {Color::Bytes(255, 109, 242), Color::Bytes(255, 90, 249), Color::Bytes(187, 80, 253, 200)},
    {Color::Bytes(255, 165, 81), Color::Bytes(255, 190, 89), Color::Bytes(253, 160, 80, 200)},
    {Color::Bytes(255, 80, 80), Color::Bytes(255, 90, 103), Color::Bytes(253, 80, 85, 230)},
}};

const Shades& ShadesOf(ColorLevel rarity) {
    const auto index = static_cast<size_t>(rarity);
    // A negative level becomes a huge index in the cast, so this one test sends values on both
    // sides of the table to the white row.
    return Rarities.at(index < Rarities.size() ? index : 0);
}

/// Tells whether there is a stat to show.
bool ShowStat(Image& image, const List<Shared<Stat>>& stats, EquipStatSlot slot) {
    const Shared<Stat> stat = FindStat(stats, slot);
    image.SetPicture(stat ? StatPicture(stat->StatType) : "");
    image.SetActive(!image.PictureKey().empty());
    return image.IsActive();
}

}  // namespace

void EquipmentFace::Reset(Color color) {
    // Stored first, since `SetSpecialBorder` below reads it.
    _color = color;
    // The backdrop stays dark, so that the light icon reads on every rarity.
    Bg->SetBackground(color.WithAlpha(0.42f), color.WithAlpha(0.12f));
    Border->SetBorderColor(color);
    ShowTierAndLevel(0, 0);
    // An empty list finds no stat, which hides the image.
    ShowMainStatIcon({});
    ShowSetBonus({});
    SetSpecialBorder({});
}

void EquipmentFace::ShowTierAndLevel(int32_t tier, int32_t level) const {
    Tier->SetText(tier == 0 ? "" : fmt::format("T{}", tier));
    Level->SetText(level == 0 ? "" : fmt::format("+{}", level));
}

void EquipmentFace::ShowMainStatIcon(const List<Shared<Stat>>& stats) const {
    ShowStat(*MainStatType, stats, EquipStatSlot::Main);
}

void EquipmentFace::ShowSetBonus(const List<Shared<Stat>>& stats) const {
    ShowStat(*SetBonus, stats, EquipStatSlot::Set);
}

void EquipmentFace::SetSpecialBorder(const List<Shared<Stat>>& stats) const {
    SpecialFrame->SetActive(ShowStat(*SpecialEmblem, stats, EquipStatSlot::Special));
    SpecialFrame->SetBorderColor(_color);
    SpecialEmblem->SetBorderColor(_color);
}

Shared<Stat> FindStat(const List<Shared<Stat>>& stats, EquipStatSlot slot) {
    for (const auto& stat : stats) {
        if (stat && stat->Slot == slot) return stat;
    }
    return nullptr;
}

std::string StatPicture(EquipStat stat) {
    const std::string name = EnumName(stat);
    // A value whose name does not parse back is no member of the enum; its empty key makes
    // `ShowStat` hide the image.
    return ParseEnum<EquipStat>(name) ? "Stats/" + name : "";
}

Color RarityColor(ColorLevel rarity) {
    return ShadesOf(rarity).Backdrop;
}

Color RarityTextColor(ColorLevel rarity) {
    return ShadesOf(rarity).Text;
}

Color RarityBorderColor(ColorLevel rarity) {
    return ShadesOf(rarity).Border;
}

}  // namespace game

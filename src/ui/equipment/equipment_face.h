#pragma once

#include "core/prelude.h"

namespace game {

/// The drawing that equipment tiles and equipment reward icons share. Layout: `EquipmentFace`.
class EquipmentFace : public Component {
public:
    /// Tints the backdrop and the border, and takes every mark away.
    void Reset(Color color);
    void ShowTierAndLevel(int32_t tier, int32_t level) const;
    /// Each shows the first stat of its slot in the list, or nothing.
    void ShowMainStatIcon(const List<Shared<Stat>>& stats) const;
    void ShowSetBonus(const List<Shared<Stat>>& stats) const;
    void SetSpecialBorder(const List<Shared<Stat>>& stats) const;

    Handle<Image> Icon, MainStatType, SetBonus;
    Handle<Box> Bg, Border;
    /// The ornaments of the special sets' frames, and the set's emblem in them.
    Handle<Box> SpecialFrame;
    Handle<Image> SpecialEmblem;
    Handle<Label> Tier, Level;
    WIRED(Icon, MainStatType, SetBonus, Bg, Border, SpecialFrame, SpecialEmblem, Tier, Level)

private:
    Color _color;
};

/// The first stat in that slot, or null.
Shared<Stat> FindStat(const List<Shared<Stat>>& stats, EquipStatSlot slot);
/// The picture key of a stat or a special set; empty for anything else.
std::string StatPicture(EquipStat stat);

// The three shades of a rarity. Each is white for a value that is no rarity.

/// For backdrops.
Color RarityColor(ColorLevel rarity);
Color RarityTextColor(ColorLevel rarity);
/// For the borders of cards and reward icons.
Color RarityBorderColor(ColorLevel rarity);

}  // namespace game

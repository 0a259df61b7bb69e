#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/json/fields.h"
#include "model/records/element.h"
#include "model/records/stat.h"
#include "model/rows/queryable.h"

namespace model {

NAMED_ENUM(EquipType, Weapon, Offhand, Helm, Armor, Gloves, Boots);

/// An item of the equipment table, an item that a player owns, or the display copy of a linked one.
/// Whatever derives values throws std::out_of_range for a base stat that the tables do not allow on the item.
struct Equipment : IFusableObject, Queryable {
    static constexpr int32_t TierPercent = 30;
    static constexpr int32_t LevelPercent = 8;
    static constexpr int32_t SubStatPercent = 10;
    static constexpr int32_t MaxLevel = 15;

    String PlayerId = "";
    String EquipName;
    int32_t Tier = 0;
    int32_t SellPrice = 0;  // only carried: the price is GetSellPrice()
    int32_t Level = 0;
    int32_t BattlePower = 0;  // as last computed
    EquipType Type = EquipType::Weapon;
    EquipStat MainStatType{};
    int32_t RandomStat1Level = 0;
    int32_t RandomStat2Level = 0;
    int32_t RandomStat3Level = 0;
    int32_t RandomStat4Level = 0;
    bool Locked = false;
    bool IsMock = false;       // built from a link: its values are in MockStats
    List<Shared<Stat>> Stats;  // as last computed by GetStats()
    List<Shared<Stat>> MockStats;
    List<Shared<Stat>> BaseStats;  // as rolled: main, set, random ones, special

    FIELDS(PlayerId, ElementId, Identifier, EquipName, Tier, Color, SellPrice, Level, BattlePower, Type, MainStatType,
           RandomStat1Level, RandomStat2Level, RandomStat3Level, RandomStat4Level, Locked, IsMock, Stats, MockStats,
           BaseStats)

    /// This template with the owner, rolls and upgrades of an owned item, whose stats it shares.
    Shared<Equipment> Copy(const Equipment& insert) const;

    /// The stats after tier, colour and upgrades, in the order of BaseStats; also stored in Stats.
    List<Shared<Stat>> GetStats();
    /// What an item of this template and colour will have once it is rolled: Min and Max of its main stat, then its
    /// special bonus if it gets one.
    List<Shared<Stat>> GetMockStats() const;
    void SetBattlePower();
    int32_t GetBattlePower();
    int32_t GetSellPrice();
    /// Resets the stored main and random values to the current tables.
    void Collate();
    int32_t MagicTierPercentFormula() const;
    static int32_t Percent(int32_t data, int32_t percent);

    /// "<Equipment=identifier:colour:level:main:random:set:special>"
    std::string GetCheatCode() const override;
    /// One of the last four parts of the link.
    std::string GetStat(EquipStatSlot slot) const;
    /// The display copy of a linked item. Throws std::invalid_argument for a malformed link.
    static Shared<Equipment> GetFromCheatCode(const Equipment& dbOriginal, std::string_view cheatCode);

    /// Rolls BaseStats from Identifier, Type, MainStatType and Color, unless the item has them already.
    void CreateEquipment();
    void UpgradeLevel();
    /// Also sets the item back to level 0.
    void UpgradeColor(ColorLevel newColor);
    /// Replaces the random stat at this index of BaseStats, and locks all others against reforging.
    /// Throws std::invalid_argument when no random stat is there.
    void RerollStat(int32_t position);
    void SetLocked(bool flag) { Locked = flag; }

protected:
    void MapRow(Row& row) override;
};

}  // namespace model

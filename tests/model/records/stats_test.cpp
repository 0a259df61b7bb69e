/*
 * Checks the arithmetic of stat blocks and of the equipment worn over them. A block grows with
 * level and difficulty, and ApplyEquipment then adds main, random, set and special bonuses from a
 * CharacterEquipmentModel. SampleItem puts the main stat at index 0 of BaseStats and the set bonus
 * at index 1, an order these tests index into. Checking the sets also updates the Active flags on
 * the worn items.
 */
#include "model/records/stats.h"

#include <gtest/gtest.h>

#include "model/json/json.h"
#include "model/records/character_equipment_model.h"
#include "model/records/equip_profile.h"
#include "tests/model/records/samples.h"

namespace model {
namespace {

using enum EquipStat;
using enum EquipType;

CharacterStatModel Block(std::string_view text) {
    return FromJson<CharacterStatModel>(text);
}

TEST(StatBlock, GrowsWithTheLevelAndOnlyItsOffenceAndHealthWithDifficulty) {
    const auto base = Block(R"({"Health":200,"Attack":30,"MagicAttack":40,"Defense":30,"MagicDefense":30})");
    // Modifiers count per level: magic defence is 30 * (1 + 0.5 * 3) = 75, without difficulty.
    // Attack is 30 * 1.15 = 34.5, and with 50 % difficulty the fraction is dropped to give 51.
    const auto grown = base.AdjustForProgressWithoutEquipment(3, {.Attack = 0.05, .MagicDefense = 0.5}, 50);
    EXPECT_EQ(grown->Health, 300);
    EXPECT_EQ(grown->Attack, 51);
    EXPECT_EQ(grown->MagicAttack, 60);
    EXPECT_EQ(grown->Defense, 30);
    EXPECT_EQ(grown->MagicDefense, 75);
    // In floating point 29 % of 100 falls just short of 29, and truncation makes it 28.
    EXPECT_EQ(CharacterStatModel::Percent(100, 29), 28);
}

TEST(StatBlock, CritsFollowTheirCurves) {
    // Points count one for one up to 41 here and then lose value, with jumps of three percent from
    // 50 to 51 and from 60 to 61.
    const std::pair<int32_t, int32_t> chances[] = {{40, 40}, {41, 41},  {50, 45},  {51, 48},  {60, 52},
                                                   {61, 55}, {75, 62},  {80, 64},  {81, 67},  {90, 69},
                                                   {91, 72}, {100, 74}, {245, 88}, {1000, 97}};
    // Above 100 the values fit 100 + 200 * x / (x + 300), where x is the points over 100: 400
    // points give 200. Halves go to the even number, 112.5 to 112 and 237.5 to 238, and the result
    // approaches 300.
    const std::pair<int32_t, int32_t> damages[] = {{99, 99},   {100, 100}, {120, 112},  {150, 129},
                                                   {400, 200}, {760, 238}, {1000, 250}, {INT32_MAX, 300}};
    CharacterStatModel block;
    for (const auto& [points, percent] : chances) {
        block.Crit = points;
        EXPECT_EQ(block.CritReal(), percent) << points;
    }
    for (const auto& [points, percent] : damages) {
        block.CritDmg = points;
        EXPECT_EQ(block.CritDmgReal(), percent) << points;
    }
}

TEST(StatBlock, PowerRoundsAttacksUpAndHealthDown) {
    const auto block =
        Block(R"({"Attack":100,"MagicAttack":1,"Defense":10,"MagicDefense":10,"Crit":5,"CritDmg":5,"Health":101})");
    EXPECT_EQ(block.GetPower(), 225);
}

TEST(StatBlock, CopiesLeaveTheBattleStateBehind) {
    auto block = Block(R"({"Health":5,"BaseHealth":500,"Attack":7,"MoveSpeed":3,"Crit":10,"SpecialStatBonus":{}})");
    // The bonus in the JSON is not read, so it has to be set by hand before the copies are
    // checked.
    EXPECT_FALSE(block.SpecialStatBonus);
    block.SpecialStatBonus = Make<Stat>();
    block.AddStatusAttack(FromJson<Shared<Card>>(R"({"Identifier":2,"StatusEffectType":2048})"));

    EXPECT_EQ(block.Copy()->BaseHealth, 0);
    EXPECT_EQ(block.Copy()->SpecialStatBonus, block.SpecialStatBonus);
    EXPECT_FALSE(block.Copy()->CheckForStatusAttack());
    // Half of 5 health becomes 2 and half of 7 attack becomes 4. MoveSpeed is not halved, and
    // unlike Copy this drops the special bonus.
    EXPECT_EQ(ToJson(block.CopyHalfValue(50)),
              R"({"Health":2,"BaseHealth":0,"Attack":4,"MagicAttack":0,"Defense":0,"MagicDefense":0,"AttackSpeed":0,)"
              R"("MoveSpeed":3,"Crit":5,"CritDmg":0,"Range":0,"SpecialStatBonus":null,"CritReal":5,"CritDmgReal":0})");

    // Removal matches on Identifier: a default card removes nothing, while a card with just the id
    // 2 does, without naming the effect.
    block.RemoveStatusAttack(Card{});
    EXPECT_TRUE(block.StatusAttackHas(StatusEffectType::Bleed));
    block.RemoveStatusAttack(FromJson<Card>(R"({"Identifier":2})"));
    EXPECT_FALSE(block.CheckForStatusAttack());
}

TEST(WornEquipment, BonusesAddUpWithoutCompoundingAndEachSetCountsOnce) {
    CharacterEquipmentModel worn;
    worn.Weapon = SampleItem(Weapon, Attack, Health, {Attack, Crit});  // 15 % and 4 % attack, 4 crit
    worn.Offhand = SampleItem(Offhand, Attack, Crit);                  // 6 % attack
    worn.Helm = SampleItem(Helm, Defense, Health);
    worn.Armor = SampleItem(Armor, Defense, Health);
    worn.Gloves = SampleItem(Gloves, Defense, Crit);
    worn.Boots = SampleItem(Boots, MagicDefense, Attack);
    // The flag is set wrongly on purpose for a set with one piece; the check must clear it, not
    // merely set others.
    worn.Boots->BaseStats[1]->Active = true;

    const auto result = CharacterStatModel::ApplyEquipment(Block(R"({"Health":200,"Attack":55,"Crit":1})"), worn);
    // Each share is taken from the base of 55 and rounded on its own: 8.25, 2.2 and 3.3 become 8,
    // 2 and 3.
    EXPECT_EQ(result->Attack, 55 + 8 + 2 + 3);
    // Three Health pieces still give their 30 once, and two Crit pieces give 15 once.
    EXPECT_EQ(result->Health, 230);
    EXPECT_EQ(result->Crit, 1 + 4 + 15);
    // Each complete set is represented by the bonus of its first piece in slot order.
    EXPECT_EQ(worn.CheckSetBonus(), (List<Shared<Stat>>{worn.Weapon->BaseStats[1], worn.Offhand->BaseStats[1]}));
    for (const auto& item : worn.Worn()) EXPECT_EQ(item->BaseStats[1]->Active, item != worn.Boots);

    // The boots have just two stats, so this removes the set bonus and index 1 no longer exists.
    worn.Boots->BaseStats.pop_back();
    EXPECT_THROW(worn.CheckSetBonus(), std::out_of_range);
}

TEST(WornEquipment, ASpecialBonusNeedsFivePieces) {
    CharacterEquipmentModel worn;
    for (int32_t slot = 0; slot < worn.Count(); ++slot) {
        worn.Item(slot) = SampleItem(Weapon, Attack, Health);
        // Slot 0 gets a different bonus, which leaves exactly five matching pieces. The offhand is
        // the first of them and supplies the result; taking off the boots leaves four, one too
        // few.
        worn.Item(slot)->BaseStats.Add(EquipmentStatMaker::GetSpecialBonus(slot == 0 ? 181 : 127));
    }
    const auto bonus = CharacterStatModel::ApplyEquipment({}, worn)->SpecialStatBonus;
    EXPECT_EQ(bonus, worn.Offhand->BaseStats.back());
    EXPECT_TRUE(bonus->Active);
    worn.Remove(Boots);
    EXPECT_FALSE(worn.CheckSpecialBonus());
}

TEST(WornEquipment, SlotsOutsideTheSixAreHarmless) {
    auto worn = FromJson<CharacterEquipmentModel>(R"({"Weapon":{"ElementId":1},"Gloves":{"ElementId":2}})");
    const auto unknown = static_cast<EquipType>(7);
    // Remove and Get ignore an unknown type, whereas Item falls back to the weapon for any index
    // outside 0 to 5 tried here. The weapon is still there afterwards, so Remove does not share
    // that fallback.
    worn.Remove(unknown);
    EXPECT_FALSE(worn.Get(unknown));
    EXPECT_EQ(worn.Item(7)->ElementId, 1);
    EXPECT_EQ(worn.Item(-1)->ElementId, 1);
    EXPECT_EQ(worn.First(2), worn.Get(Gloves));
    EXPECT_FALSE(worn.First(3));
    EXPECT_EQ(ToJson(CharacterEquipmentModel{}),
              R"({"Weapon":null,"Offhand":null,"Helm":null,"Armor":null,"Gloves":null,"Boots":null,"Count":6})");
}

TEST(Loadouts, AnIdFollowsOnlyTheFirstChangeThatNamesIt) {
    auto loadouts = FromJson<EquipProfileCollection>(R"({"Profile1":{"Collection":null},
        "Profile4":{"Collection":[10,11,12]}})");
    // Id 11 takes the first pair and becomes 20. The second pair for 11 is ignored, and the new 20
    // is not carried on to 40. Profile1 has a null collection, which the call must tolerate.
    loadouts.TryChangeElementId({{11, 20}, {11, 30}, {20, 40}});
    EXPECT_EQ(ToJson(loadouts.Profile(4)), R"({"Collection":[10,20,12]})");
    EXPECT_THROW(loadouts.Profile(5), std::out_of_range);
}

}  // namespace
}  // namespace model

/*
 * Checks a hero from growth to battle: levels, the join of a template with an owned hero, damage,
 * status effects, card rules and arithmetic at the integer limits. The battle tests build their
 * heroes with Fighter, and AddEffect hangs effect cards on them. Defend then lowers Stats->Health
 * and changes the effects in place, so within a test later expectations depend on the hits before
 * them. Where chance matters, ScriptedRolls fixes both the draws and their order.
 */
#include "model/records/hero.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/json/json.h"
#include "model/records/player.h"
#include "tests/model/records/samples.h"

namespace model {
namespace {

using Counter = StatusEventTrackerObjectType;

// Counters share the identifier 1 and the value 30, so duplicates differ in nothing and their
// values add up. With "{}" the hero has neither defence nor health, and a hit passes through at
// full strength.
Hero Fighter(std::string_view stats, std::initializer_list<Counter> counters = {}) {
    Hero hero;
    hero.Stats = FromJson<Shared<CharacterStatModel>>(stats);
    for (const Counter type : counters) hero.AddStatusEventTrackerObject(1, type, 30);
    return hero;
}

// The returned handle refers to the card the hero holds, which lets a test watch Defend change it.
// StatusLengthMax is 1, so a second deepening of a wound already meets the limit.
Shared<Card> AddEffect(Hero& hero, StatusEffectType type) {
    auto effect = Make<Card>();
    effect->StatusEffectType = type;
    effect->TurnsLeft = 3;
    effect->StatusLengthMax = 1;
    hero.StatusEffectsInternal.Add(effect);
    return effect;
}

TEST(Leveling, FollowsTheCurve) {
    const std::pair<int32_t, int32_t> curve[] = {{1, 16},    {2, 20},    {3, 44},    {4, 56},    {5, 88},
                                                 {10, 260},  {28, 1736}, {29, 2732}, {30, 2478}, {39, 5025},
                                                 {44, 6925}, {49, 8389}, {50, 8727}};
    Hero hero;
    hero.SetNewHero();
    // One hero climbs through the whole table, so the rows must stay in ascending order. Paying
    // exactly ExpToLevel leaves no remainder, hence Exp is 0 at each row. The need may fall
    // between levels: 29 asks for 2732, 30 for 2478.
    for (const auto& [level, needed] : curve) {
        while (hero.Level < level) ASSERT_TRUE(hero.AddExperience(hero.ExpToLevel));
        EXPECT_EQ(hero.ExpToLevel, needed) << level;
        EXPECT_EQ(hero.Exp, 0);
    }
}

TEST(Leveling, EndsAtTheCap) {
    Hero hero;
    hero.SetNewHero();
    // Level 1 needs 16, so 15 falls one short; INT32_MAX then crosses the remaining levels in a
    // single call.
    EXPECT_FALSE(hero.AddExperience(15));
    EXPECT_TRUE(hero.AddExperience(INT32_MAX));
    EXPECT_TRUE(hero.IsLevelCapped());

    // Being capped takes level 50 and a full bar, so lowering Exp lifts it. The gain would reach
    // 9000, is cut to 8727, and returns false because no level was won.
    hero.Exp = 8000;
    EXPECT_FALSE(hero.IsLevelCapped());
    EXPECT_FALSE(hero.AddExperience(1000));
    EXPECT_EQ(hero.Exp, 8727);
    EXPECT_EQ(hero.Level, 50);
}

// Name and base stats come from the template; ElementId, level and equipment come from the owned
// hero, as does Suffix, which is null there. Attack is 100 * (1 + 0.1 * 10) = 200, times 1.5 for
// difficulty = 300, and the weapon's 15 % adds 45. The last check shows that the join leaves the
// shared template untouched.
TEST(HeroStats, ATemplateJoinedWithAnOwnedHeroHasItsPower) {
    const auto entry = FromJson<Hero>(R"({"Identifier":4,"HeroName":"Rue","Suffix":"x","Level":1,
        "BaseStats":{"Attack":100},"StatModifiers":{"Attack":0.1}})");
    auto owned = FromJson<Hero>(R"({"ElementId":7,"Level":10,"SkillLevel":3,"DifficultyModifier":0.5})");
    owned.Equipment->Weapon = SampleItem(EquipType::Weapon, EquipStat::Attack, EquipStat::Health);

    const auto hero = entry.Copy(owned);
    EXPECT_EQ(hero->GetCheatCode(), "<Hero=Rue>");
    EXPECT_EQ(hero->ElementId, 7);
    EXPECT_TRUE(hero->Suffix.IsNull());
    EXPECT_EQ(hero->GetPreEquipmentStats()->Attack, 300);
    EXPECT_EQ(hero->GetPower(), 518 + 600);
    EXPECT_EQ(hero->PostStats->Attack, 345);
    EXPECT_EQ(entry.BaseStats->Attack, 100);
}

TEST(HeroDamage, DefenceHasDiminishingReturns) {
    // The first 14 points stop 20 of 100 damage, the next 22 just 9 more, and even 100000 points
    // let 60 through. Negative defence counts as none and does not raise the damage.
    const std::pair<int32_t, int32_t> cases[] = {{0, 100}, {14, 80}, {36, 71}, {100000, 60}, {-14, 100}};
    auto hero = Fighter("{}");
    for (const auto& [defense, left] : cases) {
        hero.Stats->Defense = defense;
        EXPECT_EQ(hero.DefenseDiminishingReturns(100), left) << defense;
    }
}

TEST(HeroDamage, TheCritMultiplierIsAWholeNumber) {
    // The factor is 1 + critDmg / 100 in integer division: 299 gives 1 + 2 = 3, and 300 gives 4.
    const std::pair<int32_t, int32_t> cases[] = {{50, 10}, {99, 10}, {100, 20}, {150, 20}, {299, 30}, {300, 40}};
    auto hero = Fighter("{}");
    for (const auto& [critDmg, damage] : cases) EXPECT_EQ(hero.Defend(10, false, true, critDmg).Dmg, damage) << critDmg;
}

// Taunt is the baseline: defence 14 turns 100 physical into 80, while the 50 magic damage meets no
// magic defence. IsMagicAttack on the attacker selects MagicAttack, and the two increase counters
// double the matching kind.
TEST(HeroDamage, CountersDecideWhatAnAttackDeals) {
    const struct {
        Counter OnDefender;
        int32_t Physical;
        int32_t Magic;
    } cases[] = {
        {Counter::Taunt, 80, 50},
        {Counter::IgnorePhysicalDamage, 0, 50},
        {Counter::IgnoreMagicDamage, 80, 0},
        {Counter::Sanctuary, 0, 0},
        {Counter::TakeIncreasedPhysicalDamage, 160, 50},
        {Counter::TakeIncreasedMagicDamage, 80, 100},
    };
    const auto warrior = Fighter(R"({"Attack":100,"MagicAttack":50})");
    const auto mage = Fighter(R"({"Attack":100,"MagicAttack":50})", {Counter::IsMagicAttack});
    for (const auto& [counter, physical, magic] : cases) {
        SCOPED_TRACE(EnumName(counter));
        auto defender = Fighter(R"({"Health":100,"Defense":14})", {counter});
        EXPECT_EQ(defender.Defend(warrior).Dmg, physical);
        EXPECT_EQ(defender.Defend(mage).Dmg, magic);
        // Health is not floored at zero: 160 + 50 damage leaves 100 - 210 = -110. The area attack
        // comes after this check because it is one more hit.
        EXPECT_EQ(defender.Stats->Health, 100 - physical - magic);
        EXPECT_EQ(defender.DefendAoe(warrior).Dmg, physical / 2);
    }

    Player player;
    EXPECT_EQ(player.Defend(mage), 50);
    EXPECT_EQ(player.Health, -50);
}

TEST(HeroDamage, SanctuaryIsRolledBeforeAndAfterTheCrit) {
    const auto attacker = Fighter(R"({"Attack":10,"Crit":20,"CritDmg":100})");
    auto defender = Fighter("{}", {Counter::RandomSanctuary});
    // The rolls object lives until Defend has returned, so its destructor also proves that no
    // scripted draw was left over.
    const auto attack = [&](std::initializer_list<int32_t> script) {
        const ScriptedRolls rolls(script);
        return defender.Defend(attacker);
    };
    // A roll below the counter's 30 blocks the hit at once, so no crit is rolled. After a 30, a
    // roll of 19 is under Crit 20 and crits, then sanctuary is rolled again; blocked there, the
    // result is not reported as a crit.
    EXPECT_EQ(attack({29}), (AttackReturnObj{0, false}));
    EXPECT_EQ(attack({30, 19, 29}), (AttackReturnObj{0, false}));
    EXPECT_EQ(attack({30, 19, 100}), (AttackReturnObj{20, true}));
    EXPECT_EQ(attack({30, 20, 30}), (AttackReturnObj{10, false}));
}

TEST(HeroDamage, AHitWakesTheHeroAndDeepensItsWounds) {
    auto hero = Fighter("{}");
    const auto sleep = AddEffect(hero, StatusEffectType::Sleep);
    const auto secondSleep = AddEffect(hero, StatusEffectType::Sleep);
    const auto wound = AddEffect(hero, StatusEffectType::TakeDamageIncremental);
    EXPECT_EQ(hero.IsDisabled(), StatusEffectType::Sleep | StatusEffectType::TakeDamageIncremental);

    // Zero damage wakes nobody. A negative amount ends the sleep but does not deepen the wound,
    // which takes a positive hit. The second sleep keeps its three turns through all the hits.
    hero.Defend(0);
    EXPECT_EQ(sleep->TurnsLeft, 3);
    hero.Defend(-5);
    EXPECT_EQ(sleep->TurnsLeft, 0);
    EXPECT_EQ(wound->StatusLengthLeft, 0);
    hero.Defend(5);
    hero.Defend(5);
    EXPECT_EQ(wound->StatusLengthLeft, 1);
    EXPECT_EQ(secondSleep->TurnsLeft, 3);
}

TEST(HeroCards, OneActiveCardOfEachTypeAndOnlyItsOwnClassCards) {
    Hero hero;
    hero.Identifier = 4;
    const auto card = FromJson<Shared<Card>>(R"({"Type":3,"RequiredHero":5})");
    EXPECT_FALSE(hero.ValidateCanUseCard(*card));
    card->RequiredHero = 4;
    hero.ActiveCardsInternal.Add(card);
    EXPECT_FALSE(hero.ValidateCanUseCard(*card));
    // A default card passes: it demands no hero, and its type differs from the active card's.
    EXPECT_TRUE(hero.ValidateCanUseCard(Card{}));
    hero.ConsumeActiveCard(card);
    EXPECT_TRUE(hero.ValidateCanUseCard(*card));
}

TEST(HeroCounters, AddUpAreRemovedOneAtATimeAndTravelOneWay) {
    auto hero = Fighter("{}", {Counter::Reflect, Counter::Reflect, Counter::Reflect});
    // Identifier 1 matches three counters but loses one, and 2 matches none, so 90 drops to 60.
    // The total is written to JSON, yet a deep clone starts with no counters.
    hero.RemoveStatusEventTrackerObject(1);
    hero.RemoveStatusEventTrackerObject(2);
    EXPECT_THAT(ToJson(hero), testing::HasSubstr(R"("ReflectDamage":60,)"));
    EXPECT_EQ(DeepClone(hero).ReflectDamage(), 0);
}

TEST(HeroStats, ExtremeValuesFromAServerDoNotOverflow) {
    for (const int32_t extreme : {INT32_MAX, INT32_MIN}) {
        Hero hero;
        auto& stats = *hero.BaseStats;
        stats.Health = stats.Attack = stats.MagicAttack = stats.Defense = stats.Crit = stats.CritDmg = extreme;
        hero.Level = hero.SkillLevel = extreme;
        hero.StatModifiers->Attack = hero.DifficultyModifier = extreme > 0 ? 1e308 : 0;
        const auto item = SampleItem(EquipType::Weapon, EquipStat::Attack, EquipStat::Crit, {EquipStat::Health});
        item->Tier = item->Level = item->RandomStat1Level = extreme;
        hero.Equipment->Weapon = item;
        EXPECT_EQ(hero.GetPower(), extreme);
        EXPECT_EQ(item->GetSellPrice(), extreme);

        // Defend works on Stats, so the values with equipment are put there before the hero
        // strikes itself.
        hero.Stats = hero.PostStats;
        hero.Defend(hero);
        EXPECT_EQ(hero.HealthPercent(), 0);
    }
}

}  // namespace
}  // namespace model

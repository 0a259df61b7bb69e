/*
 * Checks what cards and skill trees derive from their data: the description for a colour, the
 * value and price, a joined copy, and the worth of gems. Most objects are read from short JSON
 * texts, so the fields left out keep their defaults.
 */
#include "model/records/card.h"

#include <gtest/gtest.h>

#include "model/json/json.h"
#include "model/records/player_skill_tree.h"

namespace model {
namespace {

TEST(CardDescription, ExpandsEveryMarkerForTheColour) {
    // With a value of 25, &s2, &s3 and &s4 give its half, third and quarter as 12, 8 and 6,
    // without a fraction. &t gives the length of 3. There is no &s5, so it is read as &s followed
    // by a plain 5, and the unknown [4] stays as written.
    const auto card = FromJson<Card>(R"({"DataBlue":25,"StatusLengthMax":3,
        "CardDescription":"[1]&s &s2 &s3 &s4 <t>&t</t> &s5 [0][2][3][4]"})");
    EXPECT_EQ(card.ConvertDescription(ColorLevel::Blue),
              "<i>Buff:</i>\n<b>25</b> <b>12</b> <b>8</b> <b>6</b> <i><b>3</b></i> <b>25</b>5 "
              "<i>Instant:</i>\n<i>Enchant:</i>\n<i>Summon:</i>\n[4]");
}

TEST(CardColour, SelectsTheValueAndThePrice) {
    auto card =
        FromJson<Card>(R"({"DataWhite":1,"DataGreen":2,"DataBlue":3,"DataPurple":4,"DataOrange":5,"DataRed":6})");
    // Each row is a colour, its value and its price. Numbers outside the six colours, here 6 and
    // -1, give the value 0 and the lowest price, 5.
    const int32_t cases[][3] = {{0, 1, 5},    {1, 2, 50},   {2, 3, 100}, {3, 4, 250},
                                {4, 5, 1000}, {5, 6, 4000}, {6, 0, 5},   {-1, 0, 5}};
    for (const auto& [color, value, price] : cases) {
        card.Color = static_cast<ColorLevel>(color);
        EXPECT_EQ(card.Modifier(), value) << color;
        EXPECT_EQ(card.GetSellPrice(), price) << color;
    }
}

TEST(CardCopy, JoinsATemplateWithAnOwnedCard) {
    // The entry gives name, texts, limits and data, and the owned card gives ElementId, Color,
    // DeckId and Collected. The counters start full: TurnsLeft is 2 from TurnMax and CooldownLeft
    // is 5 from Cooldown. PlayerId, Element, StatusLengthLeft and IsNegativeStatus are not carried
    // over, and the short description is made for colour 3, hence 13.
    const auto entry = FromJson<Card>(R"({"PlayerId":"p","Identifier":9,"ElementId":1,"Type":3,"Element":2,
        "StatusEffectType":16,"CardName":"Nap","CardDescription":"&s","RequiredHero":4,"TurnMax":2,"Cooldown":5,
        "StatusLengthMax":6,"StatusLengthLeft":1,"BaseColor":1,"Icon":"i","DataWhite":10,"DataGreen":11,"DataBlue":12,
        "DataPurple":13,"DataOrange":14,"DataRed":15,"IsNegativeStatus":true})");
    const auto card = entry.Copy(FromJson<Card>(R"({"ElementId":77,"Color":3,"DeckId":6,"Collected":true})"));
    EXPECT_EQ(ToJson(card),
              R"({"PlayerId":null,"Identifier":9,"ElementId":77,"Color":3,"Type":3,"Element":0,"StatusEffectType":16,)"
              R"("CardName":"Nap","CardDescription":"&s","ShortDescription":"<b>13</b>","RequiredHero":4,"TurnMax":2,)"
              R"("TurnsLeft":2,"Cooldown":5,"CooldownLeft":5,"StatusLengthMax":6,"StatusLengthLeft":0,"DeckId":6,)"
              R"("BaseColor":1,"Collected":true,"Icon":"i","DataWhite":10,"DataGreen":11,"DataBlue":12,)"
              R"("DataPurple":13,"DataOrange":14,"DataRed":15,"IsNegativeStatus":false})");
    // The identifier comes first, then the colour of the owned card.
    EXPECT_EQ(card->GetCheatCode(), "<Card=9:3>");
}

TEST(SkillTree, GemsAreWorthTheirColourAndGrade) {
    using enum GemColor;
    // For some colours the grade does not matter: Orange takes a grade of 9 and Blue2 one of -1.
    const std::pair<Slot, int32_t> cases[] = {{{Green, 0}, 1}, {{Purple, 4}, 5}, {{Blue, 2}, 60},
                                              {{Red, 4}, 50},  {{Orange, 9}, 1}, {{Yellow, 0}, 1},
                                              {{Cyan, 3}, 2},  {{Blue2, -1}, 2}, {{Pink, 0}, 5}};
    for (const auto& [slot, value] : cases) EXPECT_EQ(PlayerSkillTree::GetValue(slot), value) << EnumName(slot.Color);
    // Red and Green do check the grade, so 5 and -1 throw, as does a slot without a gem or with an
    // unknown colour.
    for (const Slot slot : {Slot{Red, 5}, Slot{Green, -1}, Slot{None, 0}, Slot{static_cast<GemColor>(10), 0}})
        EXPECT_THROW(PlayerSkillTree::GetValue(slot), std::invalid_argument);

    // Slot3 is absent and Slot5 has no grade, and the sums must cope with both.
    const auto tree = FromJson<PlayerSkillTree>(R"({"Slot1":{"Color":2,"Grade":4},"Slot2":{"Color":5,"Grade":1},
        "Slot4":{"Color":2,"Grade":4},"Slot5":{"Color":5}})");
    EXPECT_EQ(tree.GetColorValues(Blue), 100);
    EXPECT_EQ(tree.GetColorValues(Red), 30);
    // A colour that is in none of the slots adds up to 0 and does not throw.
    EXPECT_EQ(tree.GetColorValues(Pink), 0);
}

}  // namespace
}  // namespace model

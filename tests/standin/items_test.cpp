/*
 * Sends item requests as a veteran and checks both the replies and the account as reloaded. A
 * request that cannot be met is either refused outright or answered with an empty reply, and each
 * test pins down which.
 */
#include "model/messages/messages.h"
#include "model/records/player.h"
#include "standin/accounts/collection.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;
using ItemsTest = VeteranTest;

TEST_F(ItemsTest, KeepsALockedItemAndUpgradesNothingForFree) {
    TestClient& client = SignIn();
    int32_t id = 0;
    Arrange(client, [&](Player& player) {
        id = GiveEquipment(player, 1, ColorLevel::Blue)->ElementId;
        player.Gold = 0;
    });
    // Without gold the upgrade is answered with a null PlayerId, not refused; the level of 0 below
    // shows that nothing changed.
    EXPECT_TRUE(client.Ask(UpgradeEquipmentModel{.ElementId = id}).PlayerId.IsNull());
    client.Ask(LockEquipmentModel{.Lock = true, .EquipmentElementId = id});
    EXPECT_EQ(client.Refused(SellEquipmentModel{.ElementId = id}), "A locked item cannot be sold.");
    EXPECT_EQ(OwnedEquipment(client.Reload(), id)->Level, 0);
}

TEST_F(ItemsTest, UsesUpConsumables) {
    using enum BasicCurrency;
    TestClient& client = SignIn();
    Arrange(client, [](Player& player) {
        // Two of every currency are given, so the VoidToken count at the end shows that a refused
        // use takes nothing.
        for (const BasicCurrency item : EnumValues<BasicCurrency>()) player.BasicCurrencyCollection[EnumName(item)] = 2;
    });
    for (const BasicCurrency item : {GemPack1, GemPack5, StaminaOrb, ClassCardOrange, BookPack}) {
        SCOPED_TRACE(EnumName(item));
        // Both are used in one request, so the next use, with none left, must be refused.
        EXPECT_FALSE(client.Ask(UseConsumableItemModel{.Item = item, .Quantity = 2}).Rewards.empty());
        EXPECT_EQ(client.Await<ResumePlayerProgressModel>().Player->GetBasicCurrency(item), 0);
        client.Refused(UseConsumableItemModel{.Item = item});
    }
    client.Refused(UseConsumableItemModel{.Item = VoidToken});
    // With no dungeon runs to reset the keys are refused. Once the tracker stands at 5 the same
    // request succeeds and sets it back to 0.
    client.Refused(UseConsumableItemModel{.Item = VoidKeys});
    Arrange(client, [](Player& player) { player.DailyDungeonTracker["100-3"] = 5; });
    client.Ask(UseConsumableItemModel{.Item = VoidKeys});
    EXPECT_EQ(client.Reload().DailyDungeonTracker.Get("100-3"), 0);
    EXPECT_EQ(client.Account->GetBasicCurrency(VoidToken), 2);
}

}  // namespace
}  // namespace standin

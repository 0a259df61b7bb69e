#include "core/net/reply_handlers.h"

#include <set>

#include "core/helpers/text.h"
#include "model/messages/message_table.h"
#include "model/messages/session_messages.h"
#include "tests/fixtures/battle_test.h"

namespace game {
namespace {

using Types = std::set<std::string>;

/// Each type in one of the sets and not in the other, all of them.
std::string Difference(const Types& actual, const Types& expected) {
    std::string text;
    for (const std::string& type : actual) {
        if (!expected.contains(type)) text += " +" + type;
    }
    for (const std::string& type : expected) {
        if (!actual.contains(type)) text += " -" + type;
    }
    return text;
}

/// The sign-in answers these itself, before any scene has a manager.
const Types SignInOnly{"VersionCheck"};

class ReplyHandlersTest : public BattleTest {
protected:
    /// Gives every handler an empty message. One that acts may fail on it too, but for another reason.
    template <class Manager>
    Types RefusedBy(Manager& manager) {
        ExpectError("");
        const ReplyHandlers& handlers = World::Get<ReplyHandlers>();
        Types refused;
        for (const MessageClass& kind : MessageClasses()) {
            if (!handlers.Has(kind.Type)) continue;
            const size_t before = Errors().size();
            const auto message = BaseModel2::GetBaseObjectFromString(kind.NewText());
            Guarded("message", [&] { handlers.Make(kind.Type)->Construct(message, std::nullopt, manager); });
            if (Errors().size() > before && Contains(Errors().back(), "is not implemented")) {
                refused.insert(EnumName(kind.Type));
            }
        }
        return refused;
    }
};

TEST_F(ReplyHandlersTest, EachHandlerServesHomeOrABattleAndIsRefusedOnlyWhereItDoesNot) {
    const Types battleRefuses = RefusedBy(OpenBattle());
    const Types homeRefuses = RefusedBy(OpenHome());
    Types both;
    std::ranges::set_intersection(battleRefuses, homeRefuses, std::inserter(both, both.end()));
    EXPECT_EQ(Difference(both, SignInOnly), "");
    // A few that plainly belong to one scene, so that a refusal that went unnoticed shows.
    for (const char* type : {"UnitMove", "StartTurn", "GameEnd"}) {
        EXPECT_TRUE(homeRefuses.contains(type)) << type;
        EXPECT_FALSE(battleRefuses.contains(type)) << type;
    }
    for (const char* type : {"PurchaseHero", "CreateGame", "ResumePlayerProgress"}) {
        EXPECT_TRUE(battleRefuses.contains(type)) << type;
        EXPECT_FALSE(homeRefuses.contains(type)) << type;
    }
}

class SecondLevelUpEvent : public ReplyEvent<LevelUpModel> {};

TEST_F(ReplyHandlersTest, ATypeRegisteredTwiceNamesBothRegisteringFunctions) {
    auto& handlers = World::Get<ReplyHandlers>();
    handlers.SetRegistering("RegisterBounties");
    try {
        handlers.Add<SecondLevelUpEvent>();
        ADD_FAILURE() << "a second LevelUp handler was taken";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "LevelUpEvent is registered twice, by RegisterCore and by RegisterBounties");
    }
}

}  // namespace
}  // namespace game

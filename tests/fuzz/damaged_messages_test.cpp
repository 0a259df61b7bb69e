#include "core/scenes/scene_loader.h"
#include "model/messages/session_messages.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fuzz/message_samples.h"

namespace game {
namespace {

/// The classes are dealt out over this many tests, which run side by side.
constexpr int Shares = 4;

/// Sends every kind of message, whole and damaged, to a scene. Any may be refused; none may crash the client or keep
/// it from answering the next good one.
class DamagedMessagesTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    DamagedMessagesTest() {
        ExpectError("");
        // A small account keeps the thousands of copies cheap.
        Account->CardCollection.resize(12);
        Account->EquipmentCollection.resize(4);
        Account->CardCollectionAchievement.resize(2);
        Account->CompleteQuests.resize(2);
    }

    /// `enter` goes to the scene afresh, and `answer` is the type with which that scene answers a greeting.
    void Sweep(const std::string& scene, const Action& enter, ModelType answer) {
        const auto staysIn = [&] { return ActiveScene() == scene && !Server().IsClosed; };
        enter();
        for (size_t i = GetParam(); i < MessageClasses().size(); i += Shares) {
            const MessageClass& kind = MessageClasses()[i];
            SCOPED_TRACE(kind.Name);
            for (const std::string& text : DamagedMessages(kind, *Account)) {
                ReceiveText(text);
                if (!staysIn()) enter();
            }
            RunFrames(10);
            if (!staysIn()) enter();
            Server().ForgetSent();
            Receive(ConnectionStateModel{.IsConnected = true});
            EXPECT_FALSE(Server().SentTexts(answer).empty());
        }
    }
};

TEST_P(DamagedMessagesTest, WhileLoading) {
    Sweep(
        "LoadingScene", [&] { ConnectFor(ClientServerType::Main); }, ModelType::Login);
}

TEST_P(DamagedMessagesTest, AtHome) {
    Sweep(
        "MainScene", [&] { OpenHome(); }, ModelType::Login);
}

TEST_P(DamagedMessagesTest, InBattle) {
    const auto enter = [&] {
        OpenBattle();
        Spawn(MakeHero(Jin, 1), 1, 1);
        Spawn(MakeHero(Wolf, 2, Team::Right), 2, 1);
    };
    Sweep("BattleScene", enter, ModelType::CreateGame);
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedMessagesTest, testing::Range(0, Shares));

}  // namespace
}  // namespace game

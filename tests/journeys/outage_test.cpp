/*
 * Puts one server out of order at a chosen moment and checks that the player still gets back to a
 * working home screen. FaultyLines takes the place of the game's client factory and wraps each
 * real connection in a Line, which looks up its server's outage on every poll. Break enters an
 * outage and Reconnect clears them all before using the game's own dialog. Every test runs once
 * with a dropped and once with a silent server.
 */
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/platform/deployment.h"
#include "model/messages/battle_messages.h"
#include "model/messages/session_messages.h"
#include "tests/fixtures/journey_test.h"

namespace game {
namespace {

// A dropped connection is closed and its listener told. A silent one stays open but is no longer
// polled, so nothing arrives and nothing is reported.
enum class Outage { Dropped, Silent };

/// Real connections, of which a test can take one kind out of order, now and for later connections.
class FaultyLines : public NetClientFactory {
public:
    // Read at every poll, so a new entry also strikes lines that are already open, and removing it
    // lets a silent line go on.
    std::map<ClientServerType, Outage> Outages;

private:
    struct Line : IClientManager {
        TNetPeer FirstPeer() override { return Real->FirstPeer(); }
        void Disconnect() override { Real->Disconnect(); }
        void PollEvents() override {
            // A dropped line stays dead even after the outage is cleared; the game has to build a
            // new one.
            if (IsDropped) return;
            const auto outage = Owner->Outages.find(Type);
            if (outage == Owner->Outages.end()) return Real->PollEvents();
            // Set before the listener is told, so the loss is reported only once.
            IsDropped = outage->second == Outage::Dropped;
            if (!IsDropped) return;
            Real->Disconnect();
            Listener->OnPeerDisconnected(FirstPeer(), "dropped");
        }

        // A plain pointer: the factory must outlive the lines it builds.
        FaultyLines* Owner = nullptr;
        ClientServerType Type{};
        IEventListener* Listener = nullptr;
        std::unique_ptr<IClientManager> Real;
        bool IsDropped = false;
    };

    std::unique_ptr<IClientManager> Build(ClientServerType type, IEventListener& listener) override {
        const ServerData server{type};
        auto line = std::make_unique<Line>();
        line->Owner = this;
        line->Type = type;
        line->Listener = &listener;
        // The real client reports straight to the game's listener. The line stands in between only
        // for polling and for reporting a drop.
        line->Real = Factory::BuildClient(server.Ip, server.Port, server.Protocol, listener, server.Key, false);
        return line;
    }
};

/// One server fails at one stage of the game; afterwards the player gets back to a home screen that works.
class OutageTest : public JourneyTest, public testing::WithParamInterface<Outage> {
protected:
    OutageTest() {
        StartStandin();
        World::Get<Deployment>().Set("ContentUrl", "");
    }

    void Break(ClientServerType server) { _lines.Outages[server] = GetParam(); }
    bool IsSilent() const { return GetParam() == Outage::Silent; }

    void StartBattle() {
        // The battle scene takes its order from the globals, so this must be set before the scene
        // loads.
        Globals::Get().GameModel =
            Make<CreateGameModel>(CreateGameModel{.PlayerId = Account->PlayerId, .BattleData = "1-2"});
        SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
    }

    void Reconnect() {
        Wait("\"Reconnect\"", 70);
        // Must come before the tap, or the new connections would meet the same outage.
        _lines.Outages.clear();
        Speed = 10;
        Tap("\"Reconnect\"");
        Wait("#GuestLogin", 300);
        Tap("#GuestLogin");
        ExpectAWorkingHome();
    }

    void ExpectAWorkingHome() {
        WaitForHome();
        // A visible home screen proves little by itself, so a real request must also be answered.
        Home().Request(ResumePlayerProgressModel{.Player = Home().Player});
        WaitForReply();
        EXPECT_FALSE(IsVisible("\"Reconnect\""));
    }

private:
    // Set up before the constructor's body runs, so the factory is in place before any test opens
    // a connection. The cast holds because Provide is given a FaultyLines on this very line.
    FaultyLines& _lines = static_cast<FaultyLines&>(World::Provide<NetClientFactory>(std::make_unique<FaultyLines>()));
};

TEST_P(OutageTest, TheLoginServerAtTheStart) {
    // Comes before the title opens, so that the first login already meets the outage.
    Break(ClientServerType::Login);
    StartAtTitle();
    Reconnect();
}

TEST_P(OutageTest, TheMainServerWhileLoading) {
    OpenHome();
    Break(ClientServerType::Main);
    SceneLoader::LoadEndpoint(SceneEndpoint::Main);
    Reconnect();
}

TEST_P(OutageTest, TheMainServerAtHome) {
    OpenHome();
    Break(ClientServerType::Main);
    // A drop makes itself known, but silence shows only when a request gets no reply, so one is
    // sent.
    if (IsSilent()) Tap("#GuildButton");
    Reconnect();
}

TEST_P(OutageTest, TheBattleServerWhileLoading) {
    OpenHome();
    Break(ClientServerType::Battle);
    StartBattle();
    Reconnect();
}

TEST_P(OutageTest, TheBattleServerInBattle) {
    OpenHome();
    StartBattle();
    Wait("#EndTurnButton", 120);
    Break(ClientServerType::Battle);
    if (!IsSilent()) return Reconnect();

    // A turn may take any time, so nothing tells of the silence; the player can still leave.
    Run(3);
    // The order is that of the screens: end the turn, open the settings, surrender, confirm.
    for (const char* way : {"#EndTurnButton", "#SettingsButton", "#SurrenderButton", "#AnnouncementPanel/Ok"}) Tap(way);
    ExpectAWorkingHome();
}

TEST_P(OutageTest, TheBattleServerAtTheResult) {
    OpenHome();
    // Lets the battle play itself to its result, so it must be set before the battle starts.
    Prefs::AutoBattle.Set(static_cast<int>(AutoBattleToggleValue::Full));
    StartBattle();
    Wait("#EndGamePanel/TapToContinue", 300);
    Break(ClientServerType::Battle);
    if (!IsSilent()) return Reconnect();

    // The result is already on the screen, so leaving it must not depend on a word from the battle
    // server.
    Tap("#EndGamePanel");
    Tap("#EndGamePanel/ExitBtn");
    ExpectAWorkingHome();
}

TEST_P(OutageTest, TheChatServerDisturbsNothing) {
    // Chat fails from the start and is never restored, yet home and battle must both work without
    // a reconnect dialog.
    Break(ClientServerType::Chat);
    OpenHome();
    ExpectAWorkingHome();
    StartBattle();
    Wait("#EndTurnButton", 120);
    EXPECT_FALSE(IsVisible("\"Reconnect\""));
}

INSTANTIATE_TEST_SUITE_P(Server, OutageTest, testing::Values(Outage::Dropped, Outage::Silent),
                         [](const auto& run) { return run.param == Outage::Dropped ? "Dropped" : "Silent"; });

}  // namespace
}  // namespace game

#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/log.h"
#include "model/messages/model_type.h"
#include "model/messages/session_messages.h"
#include "model/records/player.h"
#include "standin/core/realm.h"
#include "standin/standin.h"

namespace standin {

class StandinTest;

/// One real connection to a server of the stand-in. A wait that is never met throws, which fails the test.
class TestClient : public model::IEventListener {
public:
    TestClient(StandinTest& test, ServerKind server);

    template <class Model>
    void Send(const Model& message) {
        SendText(message.JsonSerialize());
    }

    /// Takes the oldest message of that type, waiting for one; messages of other types stay. An error from the server
    /// ends the wait for anything else.
    template <class Model>
    Model Await() {
        return model::FromJson<Model>(AwaitText(Model::ModelType));
    }

    /// Sends a request and returns its reply of the same type.
    template <class Model>
    Model Ask(const Model& request) {
        Send(request);
        return Await<Model>();
    }

    /// Sends a request that the main server must refuse, and returns the text that the player is shown.
    template <class Model>
    std::string Refused(const Model& request) {
        Send(request);
        return Await<model::ErrorModel>().Message;
    }

    /// Asks the main server for the account, which also waits for every earlier request. Updates `Account`.
    const model::Player& Reload();

    void SendText(std::string_view text) { _connection->FirstPeer().Send(text); }
    bool HasReceived(model::ModelType type) const;
    void Disconnect() { _connection->Disconnect(); }
    void Poll() { _connection->PollEvents(); }

    /// The client's copy, as last loaded.
    PlayerRef Account;
    bool IsClosed = false;

private:
    std::string AwaitText(model::ModelType type);
    void OnNetworkReceive(const model::TNetPeer& peer, const std::string& data) override;
    void OnPeerConnected(const model::TNetPeer& /*peer*/) override {}
    void OnPeerDisconnected(const model::TNetPeer& /*peer*/, const std::string& /*data*/) override { IsClosed = true; }

    StandinTest& _test;
    std::deque<model::BaseModel2> _inbox;
    std::unique_ptr<model::IClientManager> _connection;
};

/// A stand-in in a temporary folder, with a clock that stands still until the test moves it. Anything that the
/// stand-in logs fails the test unless it is taken out of `Logged`.
///
///     TEST_F(VeteranTest, SellsAnItem) {
///         TestClient& client = SignIn();
///         Arrange(client, [](Player& player) { player.Gold = 0; });
///         client.Ask(SellEquipmentModel{...});
///         EXPECT_GT(client.Reload().Gold, 0);
///     }
class StandinTest : public testing::Test {
public:
    explicit StandinTest(bool veteran = false, Protocol transport = Protocol::Udp, double battlePace = 0);
    /// With other options, such as shorter deadlines. The data folder is made up.
    explicit StandinTest(Options options);
    ~StandinTest() override;

    standin::Realm& Realm() { return _standin->Realm(); }
    /// Stops the stand-in and starts another on the same folder. Earlier clients stay disconnected.
    void Restart();

    /// A connection that has been greeted and has sent nothing yet.
    TestClient& Connect(ServerKind server);
    /// The login server's answer to a sign-in.
    model::LoginModels::LoginModel LogIn(const std::string& auth, int32_t loginType = 1);
    /// A connection to the main server with its account loaded. Each guest device has its own account.
    TestClient& SignIn(const std::string& device = "device");
    TestClient& Resume(const std::string& token);

    /// Changes the account on the server, and reloads the client's copy.
    void Arrange(TestClient& client, const std::function<void(model::Player&)>& change);

    WebResponse Get(const std::string& url);
    WebResponse Post(const std::string& url, const std::string& json);

    /// Polls the stand-in and every client until the condition holds.
    void Until(const std::function<bool()>& condition);

    /// Noon of a Wednesday, in server time.
    model::ScopedClock Clock{model::DateTime::From(2025, 3, 12, 16, 0, 0, model::DateTimeKind::Utc)};
    std::vector<std::string> Logged;

private:
    WebResponse Fetch(const std::string& url, const std::optional<std::string>& json);

    model::LogRedirect _redirect{[this](std::string_view line) { Logged.emplace_back(line); }};
    Options _options;
    std::optional<Standin> _standin;
    std::deque<TestClient> _clients;
};

/// The same, where accounts start at level 50.
class VeteranTest : public StandinTest {
public:
    VeteranTest() : StandinTest(true) {}
};

}  // namespace standin

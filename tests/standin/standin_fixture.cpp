#include "tests/standin/standin_fixture.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "model/values/strong_random.h"
#include "standin/login/login_requests.h"

namespace standin {

using namespace model;
using namespace std::chrono_literals;

// The client hands itself to the connection as its listener, so it must stay at one address for as
// long as the connection lives.
TestClient::TestClient(StandinTest& test, ServerKind server) : _test(test) {
    Realm& realm = test.Realm();
    const auto type = realm.Options.Transport == Protocol::Tcp ? ServerType::TcplinkClient : ServerType::UdplinkClient;
    _connection =
        Factory::BuildClient("127.0.0.1", realm.ServerOf(server).Port(), type, *this, realm.ConnectionKey, false);
}

const Player& TestClient::Reload() {
    // Accounts that the server sent unasked may be ahead of this one, and the answer to a link is behind it.
    Send(ResumePlayerProgressModel{});
    // The reply to the link marks the end: once it is here, the account asked for is in the inbox
    // too. The loop then takes every queued account, oldest first, so with one unasked account and
    // the requested one it runs twice and keeps the second.
    Ask(LinkAccountModel{});
    while (HasReceived(ModelType::ResumePlayerProgress)) Account = Await<ResumePlayerProgressModel>().Player;
    return *Account;
}

bool TestClient::HasReceived(ModelType type) const {
    return std::ranges::find(_inbox, type, &BaseModel2::ModelType) != _inbox.end();
}

std::string TestClient::AwaitText(ModelType type) {
    // A wanted message that is already in the inbox ends the wait without a poll, and it wins over
    // an error that lies beside it.
    _test.Until([&] { return HasReceived(type) || HasReceived(ModelType::Error) || IsClosed; });
    const auto found = std::ranges::find(_inbox, type, &BaseModel2::ModelType);
    if (found == _inbox.end()) {
        // The inner call returns at once, because the error is already in the inbox, and it takes
        // the error out. When the awaited type is Error itself, only a disconnect can lead here,
        // so the recursion cannot go on.
        const std::string instead = HasReceived(ModelType::Error) ? AwaitText(ModelType::Error) : "a disconnect";
        throw std::runtime_error("Waited for " + EnumName(type) + " and got " + instead);
    }
    // The text is copied out first, since the erase invalidates the iterator.
    std::string text = found->JsonString();
    _inbox.erase(found);
    return text;
}

void TestClient::OnNetworkReceive(const TNetPeer& /*peer*/, const std::string& data) {
    _inbox.push_back(BaseModel2::GetBaseObjectFromString(data));
}

StandinTest::StandinTest(bool veteran, Protocol transport, double battlePace)
    : StandinTest(Options{.Transport = transport, .Veteran = veteran, .BattlePace = battlePace}) {}

StandinTest::StandinTest(Options options) : _options(std::move(options)) {
    _options.DataDir = std::filesystem::temp_directory_path() / ("dunmarrow-" + NewGuid());
    _standin.emplace(_options);
}

StandinTest::~StandinTest() {
    EXPECT_THAT(Logged, testing::IsEmpty());
    _standin.reset();
    std::filesystem::remove_all(_options.DataDir);
}

void StandinTest::Restart() {
    _standin.emplace(_options);
}

TestClient& StandinTest::Connect(ServerKind server) {
    // Appending to a deque leaves its elements where they are, so references returned for earlier
    // clients stay valid when a test connects more.
    TestClient& client = _clients.emplace_back(*this, server);
    EXPECT_TRUE(client.Await<ConnectionStateModel>().IsConnected);
    return client;
}

LoginModels::LoginModel StandinTest::LogIn(const std::string& auth, int32_t loginType) {
    TestClient& client = Connect(ServerKind::Login);
    auto reply = client.Ask(LoginModels::LoginModel{.Auth = auth, .LoginType = loginType, .VersionCode = BuildCode});
    client.Disconnect();
    return reply;
}

TestClient& StandinTest::SignIn(const std::string& device) {
    return Resume(LogIn(device).Token);
}

TestClient& StandinTest::Resume(const std::string& token) {
    TestClient& client = Connect(ServerKind::Main);
    client.Send(IdleModels::LoginModel{.LoginId = token});
    client.Account = client.Await<ResumePlayerProgressModel>().Player;
    return client;
}

void StandinTest::Arrange(TestClient& client, const std::function<void(Player&)>& change) {
    // The player is looked up by the client's copy, so the client must have loaded its account
    // before.
    const PlayerRef player = Realm().Accounts.FindByPlayerId(client.Account->PlayerId);
    EXPECT_EQ(Realm().Transact([&] { change(Realm().Edit(player)); }), std::nullopt);
    client.Reload();
}

WebResponse StandinTest::Get(const std::string& url) {
    return Fetch(url, std::nullopt);
}

WebResponse StandinTest::Post(const std::string& url, const std::string& json) {
    return Fetch(url, json);
}

WebResponse StandinTest::Fetch(const std::string& url, const std::optional<std::string>& json) {
    const std::string host = Realm().Web.Url();
    if (!url.starts_with(host)) throw std::invalid_argument(url + " is not on the web host");
    // The lambda borrows locals by reference. If the wait below throws, the destructor of this
    // future still blocks until the thread is done, before those locals go.
    auto answer = std::async(std::launch::async, [&]() -> WebResponse {
        httplib::Client client(host);
        client.set_read_timeout(60s);
        const std::string path = url.substr(host.size());
        const auto result = json ? client.Post(path, *json, "application/json") : client.Get(path);
        if (!result) throw std::runtime_error("No answer from " + url);
        return {result->body, result->get_header_value("Content-Type"), result->status};
    });
    Until([&] { return answer.wait_for(0s) == std::future_status::ready; });
    // An exception from the request's thread, such as a missing answer, is thrown again here in
    // the test.
    return answer.get();
}

void StandinTest::Until(const std::function<bool()>& condition) {
    // The limit runs on the steady clock, because the test's own clock stands still.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("A wait was never met");
        std::this_thread::sleep_for(1ms);
        _standin->Poll();
        for (TestClient& client : _clients) client.Poll();
    }
}

}  // namespace standin

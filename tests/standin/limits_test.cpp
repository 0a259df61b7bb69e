#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <functional>
#include <thread>

#include "model/messages/chat_messages.h"
#include "model/transport/socket.h"
#include "standin/login/login_requests.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;
using namespace std::chrono_literals;

/// A connection that sends only what the test writes, and reads only when asked.
Descriptor Dial(int32_t port) {
    Descriptor dialled(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = LoopbackAddress(port);
    EXPECT_EQ(connect(dialled.Get(), AsSocketAddress(address), sizeof address), 0);
    return dialled;
}

/// Reads what has come, and tells whether the other side has closed.
bool IsClosedByPeer(const Descriptor& socket) {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
    }
    return count == 0 || errno != EAGAIN;
}

/// Deadlines short enough for a test to wait them out.
class Deadlines : public StandinTest {
protected:
    explicit Deadlines(Protocol transport = Protocol::Udp)
        : StandinTest(Options{.Transport = transport, .BattlePace = 0, .SignInDeadline = 300ms, .WebDeadline = 300ms}) {
    }
};

class TcpDeadlines : public Deadlines {
protected:
    TcpDeadlines() : Deadlines(Protocol::Tcp) {}
};

TEST_F(Deadlines, CloseEveryConnectionThatHasNotSignedInInTime) {
    TestClient& player = SignIn();
    TestClient& choosing = Connect(ServerKind::Login);
    choosing.Ask(VersionCheckModel{});
    TestClient& chat = Connect(ServerKind::Chat);
    chat.Send(UpdatePlayerStateModel{.PlayerId = player.Account->PlayerId});

    std::vector<TestClient*> idle;
    for (const ServerKind server : {ServerKind::Login, ServerKind::Main, ServerKind::Battle, ServerKind::Chat}) {
        idle.push_back(&Connect(server));
    }
    TestClient& named = Connect(ServerKind::Chat);
    named.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Global, .PlayerId = player.Account->AccountId});
    idle.push_back(&named);
    Until([&] { return std::ranges::all_of(idle, &TestClient::IsClosed); });

    player.Reload();
    EXPECT_TRUE(choosing.Ask(LoginModels::LoginModel{}).Update);
    chat.Ask(ConnectToChannelModel{.ChannelType = ChannelType::Global});
}

TEST_F(StandinTest, AConnectionGetsTheTablesOnce) {
    // A socket that asks again and again, and never reads, would otherwise pile them up.
    TestClient& client = Connect(ServerKind::Login);
    for (int i = 0; i < 3; ++i) client.Send(VersionCheckModel{.ClientBuildVersionCode = BuildCode});
    client.Ask(LoginModels::LoginModel{});
    EXPECT_TRUE(client.Await<VersionCheckModel>().IsUpdateBigData);
    client.Await<BigDataQuestModel>();
    EXPECT_FALSE(client.HasReceived(ModelType::VersionCheck));
    EXPECT_FALSE(client.HasReceived(ModelType::BigDataQuest));
}

TEST_F(TcpDeadlines, IdleSocketsLeaveTheirPlacesToPlayers) {
    std::vector<Descriptor> idle;
    for (int32_t i = 0; i < Server::UserLimit; ++i) idle.push_back(Dial(Realm().Main.Port()));
    Until([&] { return std::ranges::all_of(idle, IsClosedByPeer); });
    EXPECT_FALSE(SignIn().IsClosed);
}

class FullServers : public StandinTest, public testing::WithParamInterface<Protocol> {
protected:
    FullServers() : StandinTest(Options{.Transport = GetParam(), .BattlePace = 0}) {}
};

TEST_P(FullServers, CloseWhoHasWaitedLongestToLetAPlayerIn) {
    // A version check keeps a connection open while its player chooses how to sign in, however long that takes.
    std::vector<TestClient*> waiting;
    for (int32_t i = 0; i < Server::UserLimit; ++i) {
        waiting.push_back(&Connect(ServerKind::Login));
        waiting.back()->Ask(VersionCheckModel{});
    }
    EXPECT_FALSE(SignIn().IsClosed);
    Until([&] { return waiting[0]->IsClosed && waiting[1]->IsClosed; });
    EXPECT_FALSE(waiting.back()->IsClosed);
}

INSTANTIATE_TEST_SUITE_P(, FullServers, testing::Values(Protocol::Udp, Protocol::Tcp),
                         [](const auto& info) { return info.param == Protocol::Tcp ? "Tcp" : "Udp"; });

TEST_F(Deadlines, SlowRequestsLeaveTheWebHostToOthers) {
    const std::string host = Realm().Web.Url();
    std::vector<Descriptor> slow;
    // More than the host has threads, each sending a header line now and then.
    for (int i = 0; i < 8; ++i) {
        slow.push_back(Dial(std::stoi(host.substr(host.rfind(':') + 1))));
        send(slow.back().Get(), "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
    }
    std::atomic<bool> trickling = true;
    std::jthread trickle([&](const std::stop_token& stop) {
        for (int i = 0; i < 60 && !stop.stop_requested(); ++i) {
            for (const Descriptor& socket : slow) send(socket.Get(), "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
            std::this_thread::sleep_for(50ms);
        }
        trickling = false;
    });

    EXPECT_EQ(Get(Realm().Deployment["NewsUrl"]).Status, 200);
    EXPECT_TRUE(trickling);
    Until([&] { return std::ranges::all_of(slow, IsClosedByPeer); });
}

class PatientWebHost : public StandinTest {
protected:
    PatientWebHost() : StandinTest(Options{.BattlePace = 0, .WebDeadline = 10min}) {}

    int32_t Port() { return std::stoi(Realm().Web.Url().substr(Realm().Web.Url().rfind(':') + 1)); }
};

TEST_F(PatientWebHost, AnswersWhileManyRequestsAreStillArriving) {
    const std::string host = Realm().Web.Url();
    std::vector<Descriptor> slow;
    // Far more than the host has workers, each of them a header line short of a request.
    for (int i = 0; i < 32; ++i) {
        slow.push_back(Dial(std::stoi(host.substr(host.rfind(':') + 1))));
        constexpr std::string_view start = "GET /api/vyr/news.html HTTP/1.1\r\nX-Slow: 1\r\n";
        send(slow.back().Get(), start.data(), start.size(), MSG_NOSIGNAL);
    }
    EXPECT_EQ(Get(Realm().Deployment["NewsUrl"]).Status, 200);
    EXPECT_FALSE(std::ranges::any_of(slow, IsClosedByPeer));

    // Each is answered once it is whole.
    constexpr std::string_view end = "\r\n";
    send(slow.back().Get(), end.data(), end.size(), MSG_NOSIGNAL);
    pollfd readable{slow.back().Get(), POLLIN, 0};
    Until([&] { return poll(&readable, 1, 0) > 0; });
    std::string answer(4096, '\0');
    answer.resize(std::max<ssize_t>(recv(slow.back().Get(), answer.data(), answer.size(), 0), 0));
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(PatientWebHost, AnswersWhileLargeAnswersAreNotRead) {
    Realm().Web.Get("/large", [](const WebRequest&) { return WebResponse{std::string(4 << 20, 'x'), "text/plain"}; });
    const std::string host = Realm().Web.Url();
    std::vector<Descriptor> unread;
    // More than the host has workers, each taking a little of its answer and then no more.
    for (int i = 0; i < 8; ++i) {
        Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        constexpr int smallest = 1;
        setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        const sockaddr_in address = LoopbackAddress(std::stoi(host.substr(host.rfind(':') + 1)));
        ASSERT_EQ(connect(socket.Get(), AsSocketAddress(address), sizeof address), 0);
        constexpr std::string_view ask = "GET /large HTTP/1.1\r\nHost: here\r\n\r\n";
        send(socket.Get(), ask.data(), ask.size(), MSG_NOSIGNAL);
        unread.push_back(std::move(socket));
    }
    pollfd answering{unread.front().Get(), POLLIN, 0};
    Until([&] { return poll(&answering, 1, 0) > 0; });
    EXPECT_EQ(Get(Realm().Deployment["NewsUrl"]).Status, 200);
    // Each unread answer was kept meanwhile, and is whole once its client reads on.
    size_t received = 0;
    char buffer[64 * 1024];
    for (ssize_t count = 0; (count = recv(unread.front().Get(), buffer, sizeof buffer, 0)) > 0;) received += count;
    EXPECT_GT(received, size_t{4 << 20});
}

TEST_F(PatientWebHost, DropsWhoHoldsTheMostWhenManyRequestsNeverFinishTogether) {
    Descriptor small = Dial(Port());
    constexpr std::string_view start = "POST /backend HTTP/1.1\r\nContent-Length: 10\r\n\r\n";
    send(small.Get(), start.data(), start.size(), MSG_NOSIGNAL);
    // Each a byte short of the largest body that the host takes, and together far more than it holds.
    constexpr size_t body = 1 << 20;
    const std::string almost =
        "POST /backend HTTP/1.1\r\nContent-Length: " + std::to_string(body) + "\r\n\r\n" + std::string(body - 1, 'x');
    std::vector<Descriptor> large;
    for (int i = 0; i < 48; ++i) {
        large.push_back(Dial(Port()));
        send(large.back().Get(), almost.data(), almost.size(), MSG_NOSIGNAL);
    }
    Until([&] { return std::ranges::count_if(large, IsClosedByPeer) >= 16; });
    EXPECT_FALSE(IsClosedByPeer(small));
    EXPECT_GE(std::ranges::count_if(large, std::not_fn(IsClosedByPeer)), 16) << "only as many as it takes are dropped";
    EXPECT_EQ(Get(Realm().Deployment["NewsUrl"]).Status, 200);
}

}  // namespace
}  // namespace standin

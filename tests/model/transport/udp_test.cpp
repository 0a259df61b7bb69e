/*
 * Tests UDP connections on a bad network. A Relay poses as the server towards the client and
 * forwards datagrams on its own thread, while the test thread polls the managers; the values both
 * threads use are atomic. The client dials the relay's port, and the relay learns the client's
 * port from what it sends. Tests connect first and raise the loss afterwards, so that joining is
 * not disturbed.
 */
#include <poll.h>

#include <atomic>
#include <list>
#include <random>

#include "model/transport/framing.h"
#include "model/transport/link.h"
#include "model/transport/udplink.h"
#include "tests/model/transport/loopback.h"

namespace model {
namespace {

using namespace testing;
using namespace std::chrono_literals;

void SendTo(const Descriptor& socket, int32_t port, std::string_view datagram) {
    const sockaddr_in address = LoopbackAddress(port);
    sendto(socket.Get(), datagram.data(), datagram.size(), 0, AsSocketAddress(address), sizeof address);
}

/// Stands between one client and a server, where it can lose, reorder and alter datagrams.
class Relay {
public:
    Relay(Descriptor socket, int32_t serverPort, std::function<void(std::string&)> alter)
        : Socket(std::move(socket)), _serverPort(serverPort), _alter(std::move(alter)) {}

    const Descriptor Socket;
    std::atomic<int32_t> ClientPort = 0;
    std::atomic<unsigned> LossPercent = 0;
    std::atomic<unsigned> ReorderPercent = 0;

private:
    void Run(const std::stop_token& stop) {
        std::minstd_rand random(7);
        std::optional<std::pair<int32_t, std::string>> held;
        for (pollfd readable{Socket.Get(), POLLIN, 0}; !stop.stop_requested();) {
            // The 5 ms limit lets the loop notice a stop request when nothing arrives.
            if (poll(&readable, 1, 5) <= 0) continue;
            std::string datagram(4096, '\0');
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const auto count =
                recvfrom(Socket.Get(), datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
            // A draw is 0 to 99, so a setting of 0 loses nothing and 100 loses everything.
            if (count <= 0 || random() % 100 < LossPercent) continue;
            datagram.resize(count);
            if (_alter) _alter(datagram);
            // Both directions arrive at one socket, so the sender's port tells them apart.
            const bool fromServer = ntohs(from.sin_port) == _serverPort;
            if (!fromServer) ClientPort = ntohs(from.sin_port);
            const int32_t to = fromServer ? ClientPort.load() : _serverPort;
            // One datagram at a time is held back and sent right after the next one, which swaps
            // the two. Its target is kept with it, as the next may go the other way.
            if (!held && random() % 100 < ReorderPercent) {
                held.emplace(to, datagram);
                continue;
            }
            SendTo(Socket, to, datagram);
            if (const auto late = std::exchange(held, std::nullopt)) SendTo(Socket, late->first, late->second);
        }
    }

    int32_t _serverPort;
    std::function<void(std::string&)> _alter;
    // Declared last, so the thread starts when the other members are ready. On destruction it is
    // stopped and joined first, before the socket closes.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

class Udp : public Loopback {
protected:
    void SetUp() override { Server = Factory::BuildServer(0, ServerType::UdplinkServer, AtServer, Key, 1); }

    std::unique_ptr<IClientManager> Dial(Recorder& recorder, const char* key, bool reconnect = false) {
        return Factory::BuildClient("127.0.0.1", Server->Port(), ServerType::UdplinkClient, recorder, key, reconnect);
    }

    // The default client timeout of 180 s outlasts the 60 s that Until waits, so lost datagrams do
    // not make the client give up during a test.
    void ConnectThroughRelay(std::function<void(std::string&)> alter = {}, std::chrono::milliseconds timeout = 180s) {
        Between.emplace(BoundSocket(SOCK_DGRAM), Server->Port(), std::move(alter));
        Client = std::make_unique<UdplinkClientManager>("127.0.0.1", LocalPort(Between->Socket.Get()), Key, AtClient,
                                                        timeout, false);
        ASSERT_TRUE(UntilConnected());
    }

    std::optional<Relay> Between;
};

TEST_F(Udp, AdmitsOnlyTheRightKeyAndOnlyUpToTheLimit) {
    // The wrong key is as long as the right one, so its content must decide. The server's listener
    // hears nothing of it, and the single place stays free for Client.
    Other = Dial(AtOther, "wrong!!");
    ASSERT_TRUE(Until([&] { return !AtOther.Reasons.empty(); }));
    Client = Dial(AtClient, Key);
    ASSERT_TRUE(UntilConnected());
    Other = Dial(AtOther, Key);
    ASSERT_TRUE(Until([&] { return AtServer.Requests.size() == 2; }));

    EXPECT_THAT(AtServer.Requests, ElementsAre("Connection Accepted", "Connection Denied: Too many peers."));
    EXPECT_THAT(AtServer.Peers, SizeIs(1));
    EXPECT_THAT(AtServer.Texts, IsEmpty());
    EXPECT_THAT(AtServer.Reasons, IsEmpty());
    EXPECT_THAT(AtOther.Peers, IsEmpty());
}

TEST_F(Udp, FiveMegabytesSurviveLossAndReordering) {
    ConnectThroughRelay();
    Between->LossPercent = 2;
    Between->ReorderPercent = 10;
    std::string tables;
    // Running numbers make the parts of the text differ, so a piece lost, repeated or out of place
    // would show.
    for (int row = 0; tables.size() < 5'000'000; ++row) tables += std::to_string(row) + ',';
    AtServer.Peers[0].Send(tables);
    AtServer.Peers[0].Disconnect();
    // A disconnect also ends the wait, so a failure shows at once and not after a minute.
    ASSERT_TRUE(Until([&] { return !AtClient.Texts.empty() || !AtClient.Reasons.empty(); }));
    EXPECT_TRUE(AtClient.Texts == std::vector{tables});
}

TEST_F(Udp, DropsAPeerThatLeavesTooMuchUndelivered) {
    ConnectThroughRelay();
    // With nothing passing in either direction, no receipt can come back, and the text piles up at
    // the server.
    Between->LossPercent = 100;
    const std::string megabyte(1 << 20, 'x');
    for (size_t i = 0; i < 2 * MaxUnsentBytes / megabyte.size(); ++i) AtServer.Peers[0].Send(megabyte);
    ASSERT_TRUE(Until([&] { return !AtServer.Reasons.empty(); }));
    EXPECT_THAT(Logged, ElementsAre(HasSubstr("unread")));
}

TEST_F(Udp, DropsWhoHoldsTheMostWhenManyLeaveTooMuchUndeliveredTogether) {
    constexpr int32_t deafCount = 5;
    // Replaces the server from SetUp, which admits one peer. The relays need the new port, so this
    // comes first.
    Server = Factory::BuildServer(0, ServerType::UdplinkServer, AtServer, Key, deafCount);
    // A list, because a Relay cannot be moved: it holds atomics, and its thread keeps a pointer to
    // it.
    std::list<Relay> relays;
    std::vector<std::unique_ptr<IClientManager>> deaf;
    for (int32_t i = 0; i < deafCount; ++i) {
        const Relay& relay = relays.emplace_back(BoundSocket(SOCK_DGRAM), Server->Port(), nullptr);
        deaf.push_back(std::make_unique<UdplinkClientManager>("127.0.0.1", LocalPort(relay.Socket.Get()), Key, AtOther,
                                                              180s, false));
    }
    ASSERT_TRUE(Until([&] { return AtServer.Peers.size() == deafCount; }));
    for (Relay& relay : relays) relay.LossPercent = 100;

    const std::string megabyte(1 << 20, 'x');
    for (size_t i = 0; i < MaxUnsentBytes / megabyte.size() - 1; ++i) {
        for (const TNetPeer& peer : AtServer.Peers) peer.Send(megabyte);
    }
    ASSERT_TRUE(Until([&] { return !AtServer.Reasons.empty(); }));
    EXPECT_THAT(Logged, Each(HasSubstr("together")));
}

TEST_F(Udp, DropsAMessageWhoseCountOverrunsIt) {
    ConnectThroughRelay([](std::string& datagram) {
        // Raises the lowest byte of the count from 6 to 7, one more than the bytes of text
        // present.
        if (const size_t at = datagram.find(WriteUdpPayload("broken")); at != std::string::npos) ++datagram[at];
    });
    AtServer.Peers[0].Send("broken");
    AtServer.Peers[0].Send("sound");
    ASSERT_TRUE(Until([&] { return !AtClient.Texts.empty() && !Logged.empty(); }));
    EXPECT_THAT(AtClient.Texts, ElementsAre("sound"));
}

TEST_F(Udp, HearsUnconnectedMessagesFromTheServerAlone) {
    ConnectThroughRelay();
    const std::string basic("\xFF\xFF\0", 3);
    const Descriptor stranger = BoundSocket(SOCK_DGRAM);
    // The stranger's datagrams go first, so an event caused by them would be recorded before the
    // server's message ends the wait.
    SendTo(stranger, Between->ClientPort, basic + WriteUdpPayload("stranger"));
    SendTo(stranger, Between->ClientPort, std::string(9000, 'x'));
    // To the client the relay's socket is the server, so this one is heard.
    SendTo(Between->Socket, Between->ClientPort, basic + WriteUdpPayload("server"));
    ASSERT_TRUE(Until([&] { return !AtClient.Unconnected.empty(); }));
    EXPECT_THAT(AtClient.Unconnected, ElementsAre("Data server Message: BasicMessage"));
    EXPECT_THAT(AtClient.Errors, IsEmpty());
}

TEST_F(Udp, ReportsLatencyUntilTheServerFallsSilent) {
    ConnectThroughRelay({}, 2s);
    ASSERT_TRUE(Until([&] { return !AtClient.Latencies.empty(); }));
    EXPECT_THAT(AtClient.Reasons, IsEmpty());
    Between->LossPercent = 100;
    ASSERT_TRUE(Until([&] { return !AtClient.Reasons.empty(); }));
}

TEST_F(Udp, ReconnectsInPlaceOfReportingALoss) {
    // Room for two, as the old peer's place may not be free yet when the client returns.
    Server = Factory::BuildServer(0, ServerType::UdplinkServer, AtServer, Key, 2);
    Client = Dial(AtClient, Key, true);
    ASSERT_TRUE(UntilConnected());
    AtServer.Peers[0].Disconnect();
    ASSERT_TRUE(Until([&] { return AtClient.Peers.size() == 2; }));
    Client->FirstPeer().Send("back");
    ASSERT_TRUE(Until([&] { return !AtServer.Texts.empty(); }));
    EXPECT_THAT(AtClient.Reasons, IsEmpty());
}

}  // namespace
}  // namespace model

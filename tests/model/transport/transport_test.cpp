/*
 * Checks connections through their public interfaces, mostly on real sockets. The first group runs
 * each test over TCP and over UDP. The second covers the framing and limits of TCP, often with a
 * bare socket as one end, so that the test decides what is written or left unread. The last two
 * tests need no network. A networked test acts, waits with Until for an event and then compares
 * the recorders and the log.
 */
#include "model/transport/framing.h"
#include "model/transport/link.h"
#include "tests/model/transport/loopback.h"

namespace model {
namespace {

using namespace testing;

/// What both transports must do alike. The parameter is true for TCP.
class Transport : public Loopback, public WithParamInterface<bool> {
protected:
    // The last argument turns reconnecting off, so a lost connection reaches the recorder as a
    // disconnect.
    std::unique_ptr<IClientManager> Dial(Recorder& recorder, int32_t port, const char* host = "127.0.0.1") {
        const auto type = GetParam() ? ServerType::TcplinkClient : ServerType::UdplinkClient;
        return Factory::BuildClient(host, port, type, recorder, Key, false);
    }

    void SetUp() override {
        const auto type = GetParam() ? ServerType::TcplinkServer : ServerType::UdplinkServer;
        // Port 0 picks a free port, so the server has to exist before a client can be told where
        // to dial.
        Server = Factory::BuildServer(0, type, AtServer, Key, 4);
        Client = Dial(AtClient, Server->Port(), "localhost");
        ASSERT_TRUE(UntilConnected());
    }
};

INSTANTIATE_TEST_SUITE_P(, Transport, Bool(), [](const auto& info) { return info.param ? "Tcp" : "Udp"; });

TEST_P(Transport, CarriesTextsBothWaysToTheRightPeer) {
    Other = Dial(AtOther, Server->Port());
    // Waiting here settles the order of the peers: Client joined in SetUp and is entry 0, Other is
    // entry 1.
    ASSERT_TRUE(Until([&] { return AtServer.Peers.size() == 2; }));
    const TNetPeer peer = Client->FirstPeer();
    EXPECT_EQ(peer.Type(), GetParam() ? ServerType::TcplinkClient : ServerType::UdplinkServer);
    EXPECT_EQ(peer.Port, Server->Port());
    EXPECT_EQ(peer.EndPoint, GetParam() ? "" : "127.0.0.1:" + std::to_string(peer.Port));

    peer.Send("привет");
    peer.Send("");
    AtServer.Peers[1].Send("other");
    AtServer.Peers[0].Send("client");
    ASSERT_TRUE(Until([&] { return AtServer.Texts.size() + AtClient.Texts.size() + AtOther.Texts.size() == 4; }));
    EXPECT_THAT(AtServer.Texts, UnorderedElementsAre("привет", ""));
    EXPECT_THAT(AtClient.Texts, ElementsAre("client"));
    EXPECT_THAT(AtOther.Texts, ElementsAre("other"));
    EXPECT_THAT(AtClient.Requests, IsEmpty());
    EXPECT_THAT(Logged, IsEmpty());
}

TEST_P(Transport, ALastMessageOutlivesItsConnection) {
    // Too long for one UDP datagram, so it travels in pieces, and some may still be unsent when
    // the client closes.
    const std::string last(300000, 'x');
    Client->FirstPeer().Send(last);
    Client->Disconnect();
    // From here Until polls only the server, so the rest has to be delivered without the client
    // being polled.
    Client.reset();
    ASSERT_TRUE(Until([&] { return !AtServer.Reasons.empty(); }));
    EXPECT_TRUE(AtServer.Texts == std::vector{last});
}

TEST_P(Transport, WithNoPeerSendingAndDisconnectingAreOnlyLogged) {
    AtServer.Peers[0].Send("goodbye");
    Server.reset();
    ASSERT_TRUE(Until([&] { return !AtClient.Reasons.empty(); }));
    EXPECT_THAT(AtClient.Texts, ElementsAre("goodbye"));

    // These three calls act on a closed connection: each leaves one line in the log, without the
    // text of the message.
    Client->FirstPeer().Send("secret");
    Client->Disconnect();
    AtServer.Peers[0].Send("secret");
    EXPECT_THAT(Logged, AllOf(SizeIs(3), Each(Not(HasSubstr("secret")))));
}

TEST_P(Transport, AListenerMayThrowOrDestroyTheConnection) {
    for (const char* text : {"1", "2", "3"}) AtServer.Peers[0].Send(text);
    // The first text throws out of PollEvents and Until, the second destroys the client from
    // inside its own callback, and the third is never delivered.
    AtClient.AfterReceive = [&] {
        if (AtClient.Texts.size() == 1) throw std::runtime_error("bad message");
        Client.reset();
    };
    const auto gone = [&] { return !AtServer.Reasons.empty(); };
    EXPECT_THROW((void)Until(gone), std::runtime_error);
    ASSERT_TRUE(Until(gone));
    EXPECT_THAT(AtClient.Texts, SizeIs(2));
}

TEST_P(Transport, ReportsAServerThatCannotBeReached) {
    // Over UDP this socket is a server that never answers; over TCP one that refuses.
    const Descriptor deaf = BoundSocket(GetParam() ? SOCK_STREAM : SOCK_DGRAM);
    // The descriptor stays open to keep its port taken. 70000 lies above 65535, the highest port,
    // and must fail the same way, with one reason and no peer.
    for (const int32_t port : {LocalPort(deaf.Get()), 70000}) {
        AtOther = {};
        Other = Dial(AtOther, port);
        ASSERT_TRUE(Until([&] { return !AtOther.Reasons.empty(); }));
        EXPECT_THAT(AtOther.Reasons, ElementsAre(StartsWith(GetParam() ? "Disconnected" : "Message: ")));
        EXPECT_THAT(AtOther.Peers, IsEmpty());
    }
}

using Tcp = Loopback;

TEST_F(Tcp, JoinsSplitFramesAndDisconnectsOnAnOversizedOne) {
    const Descriptor listener = BoundSocket(SOCK_STREAM);
    listen(listener.Get(), 1);
    Client =
        Factory::BuildClient("127.0.0.1", LocalPort(listener.Get()), ServerType::TcplinkClient, AtClient, Key, false);
    Descriptor server;
    // The listener does not block, so accept fails until the client has arrived, and Until tries
    // again.
    ASSERT_TRUE(Until([&] { return bool(server = Descriptor(accept(listener.Get(), nullptr, nullptr))); }));

    // Each write ends one frame and breaks off the next, a byte further on than the write before.
    const std::string frame = WriteTcpFrame("héllo");
    std::string rest = frame;
    // The frame is 4 bytes of count and 6 of text, as é takes two. Round 0 sends it whole, round 1
    // a whole frame and 1 byte, round 2 the other 9 bytes and the first 2 of the next. Waiting for
    // each text keeps the writes from merging.
    for (size_t cut = 0; cut < frame.size(); ++cut) {
        const std::string bytes = std::exchange(rest, frame.substr(cut)) + frame.substr(0, cut);
        send(server.Get(), bytes.data(), bytes.size(), 0);
        ASSERT_TRUE(Until([&] { return AtClient.Texts.size() == cut + 1; }));
    }
    // Behind the last byte of a frame comes the count 0x00500001, or 5242881, one above the limit
    // named in the log. The loop gave 10 texts, and this write completes the eleventh.
    rest.append("\x00\x50\x00\x01", 4);
    send(server.Get(), rest.data(), rest.size(), 0);
    ASSERT_TRUE(Until([&] { return !AtClient.Reasons.empty(); }));
    EXPECT_THAT(AtClient.Texts, AllOf(SizeIs(frame.size() + 1), Each("héllo")));
    EXPECT_THAT(Logged, ElementsAre(HasSubstr("5242880")));
}

TEST_F(Tcp, SendsTheLargestMessageAndRefusesALargerOne) {
    Server = Factory::BuildServer(0, ServerType::TcplinkServer, AtServer, Key, 1);
    Client = Factory::BuildClient("127.0.0.1", Server->Port(), ServerType::TcplinkClient, AtClient, Key, false);
    ASSERT_TRUE(UntilConnected());
    // The refused message goes first, which shows that the connection survives the refusal.
    Client->FirstPeer().Send(std::string(MaxTcpMessageSize + 1, 'x'));
    Client->FirstPeer().Send(std::string(MaxTcpMessageSize, 'x'));
    ASSERT_TRUE(Until([&] { return !AtServer.Texts.empty(); }));
    EXPECT_EQ(AtServer.Texts[0].size(), MaxTcpMessageSize);
    EXPECT_THAT(Logged, ElementsAre(HasSubstr("too long")));
}

TEST_F(Tcp, ClosesAConnectionThatLeavesTooMuchUnread) {
    Server = Factory::BuildServer(0, ServerType::TcplinkServer, AtServer, Key, 1);
    const Descriptor deaf(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = LoopbackAddress(Server->Port());
    ASSERT_EQ(connect(deaf.Get(), AsSocketAddress(address), sizeof address), 0);
    ASSERT_TRUE(Until([&] { return !AtServer.Peers.empty(); }));

    const std::string megabyte(1 << 20, 'x');
    // Sends twice the limit, because the kernel's socket buffers take in part of the data.
    for (size_t i = 0; i < 2 * MaxUnsentBytes / megabyte.size(); ++i) AtServer.Peers[0].Send(megabyte);
    ASSERT_TRUE(Until([&] { return !AtServer.Reasons.empty(); }));
    EXPECT_THAT(Logged, ElementsAre(HasSubstr("unread")));
}

TEST_F(Tcp, ClosesWhoHoldsTheMostWhenManyLeaveTooMuchUnreadTogether) {
    constexpr int32_t deafCount = 12;
    Server = Factory::BuildServer(0, ServerType::TcplinkServer, AtServer, Key, deafCount + 1);
    Client = Factory::BuildClient("127.0.0.1", Server->Port(), ServerType::TcplinkClient, AtClient, Key, false);
    ASSERT_TRUE(UntilConnected());
    std::vector<Descriptor> deaf;
    for (int32_t i = 0; i < deafCount; ++i) {
        deaf.emplace_back(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address = LoopbackAddress(Server->Port());
        ASSERT_EQ(connect(deaf.back().Get(), AsSocketAddress(address), sizeof address), 0);
    }
    ASSERT_TRUE(Until([&] { return AtServer.Peers.size() == deafCount + 1; }));

    // Each stays below its own limit, and the kernel's buffers take only some of it.
    const std::string megabyte(1 << 20, 'x');
    // Each peer is sent at least one megabyte less than its own limit, so only the sum over the
    // silent peers can lead to a close.
    const size_t count = MaxUnsentBytes / megabyte.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        for (const TNetPeer& peer : AtServer.Peers) peer.Send(megabyte);
    }
    ASSERT_TRUE(Until([&] { return AtServer.Reasons.size() >= 3 && AtClient.Texts.size() == count; }));
    EXPECT_THAT(AtClient.Reasons, IsEmpty()) << "a peer that reads holds little";
    EXPECT_THAT(Logged, Each(HasSubstr("together")));
}

TEST(Factory, BuildsOnlyClientKinds) {
    Recorder recorder;
    EXPECT_THAT([&] { Factory::BuildClient("", 1, ServerType::UdplinkServer, recorder, "", false); },
                ThrowsMessage<std::exception>(StrEq("Cannot find client type UdplinkServer")));
}

TEST(NetPeer, SendsAndClosesAWebSocket) {
    struct Socket : IWebSocket {
        void SendTextFrame(std::string_view utf8) override { Calls.emplace_back(utf8); }
        void Close(int status, std::string_view reason) override {
            Calls.push_back(fmt::format("{} {}", status, reason));
        }
        std::vector<std::string> Calls;
    };
    const auto socket = std::make_shared<Socket>();
    const TNetPeer peer(socket, 1, 80);
    peer.Send("text");
    peer.Disconnect();
    // 1000 is the WebSocket status for a normal closure.
    EXPECT_THAT(socket->Calls, ElementsAre("text", "1000 Client requested disconnect"));
}

}  // namespace
}  // namespace model

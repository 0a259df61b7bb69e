/*
 * Measures how long a 5 MB message takes over loopback through the model's transport, as a ratio
 * to a bare pair of ENet hosts. The bare pair is serviced without a pause, while the transport's
 * two ends are polled only every 40 ms. Both sides connect before the clock starts and then send
 * the same text seven times, and the quickest transfer counts. RepeatUntil drives every wait and
 * gives up on one that stalls.
 */
#include "tools/bench/transport_figures.h"

#include <enet/enet.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "model/transport/socket.h"
#include "model/transport/transport.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr size_t TablesSize = 5'000'000;
constexpr int Runs = 7;

// The deadline is looked at only after a step has failed, so a late success still counts. Each
// call has its own 30 seconds.
void RepeatUntil(const std::function<bool()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a loopback transfer stalled");
    }
}

double BarePairSeconds(const std::string& tables) {
    using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
    enet_initialize();
    // Port 0 lets the system choose a free one, which is read back from the socket below before
    // the client connects.
    ENetAddress address{htonl(INADDR_LOOPBACK), 0};
    const Host server(enet_host_create(&address, 1, 1, 0, 0), enet_host_destroy);
    const Host client(enet_host_create(nullptr, 1, 1, 0, 0), enet_host_destroy);
    if (!server || !client) throw std::runtime_error("cannot open a UDP socket");
    address.port = static_cast<enet_uint16>(model::LocalPort(server->socket));
    enet_host_connect(client.get(), &address, 1, 0);

    ENetEvent atServer{};
    ENetEvent atClient{};
    // `event` refers to atServer or atClient, which each service call fills anew, so an event from
    // an earlier turn cannot end the wait. Both hosts are serviced in every turn because the
    // handshake and the acknowledgements need both ends.
    const auto serviceUntil = [&](const ENetEvent& event, ENetEventType type) {
        RepeatUntil([&] {
            enet_host_service(server.get(), &atServer, 0);
            enet_host_service(client.get(), &atClient, 0);
            return event.type == type;
        });
    };
    serviceUntil(atServer, ENET_EVENT_TYPE_CONNECT);
    // Kept apart, since the next service call overwrites atServer.
    ENetPeer* peer = atServer.peer;
    return BestSeconds(Runs, [&] {
        enet_peer_send(peer, 0, enet_packet_create(tables.data(), tables.size(), ENET_PACKET_FLAG_RELIABLE));
        serviceUntil(atClient, ENET_EVENT_TYPE_RECEIVE);
        // A received packet belongs to the receiver; without this each run would leave 5 MB
        // behind.
        enet_packet_destroy(atClient.packet);
    });
}

struct Endpoint : model::IEventListener {
    // Holds the size of the latest message, not a sum, so the wait below ends only when one
    // message has the full length.
    void OnNetworkReceive(const model::TNetPeer& /*peer*/, const std::string& data) override { Received = data.size(); }
    void OnPeerConnected(const model::TNetPeer& peer) override { Peer = peer; }
    void OnPeerDisconnected(const model::TNetPeer& /*peer*/, const std::string& data) override {
        throw std::runtime_error("the loopback connection was lost. " + data);
    }

    std::optional<model::TNetPeer> Peer;
    size_t Received = 0;
};

double PolledClientSeconds(const std::string& tables) {
    using model::Factory;
    using model::ServerType;
    // The listeners are declared before the server and client, and so are destroyed after them.
    Endpoint atServer;
    Endpoint atClient;
    const auto server = Factory::BuildServer(0, ServerType::UdplinkServer, atServer, "", 1);
    const auto client =
        Factory::BuildClient("127.0.0.1", server->Port(), ServerType::UdplinkClient, atClient, "", false);
    const auto pollUntil = [&](const std::function<bool()>& done) {
        RepeatUntil([&] {
            // The pause comes before every poll, so even an instant transfer takes 40 ms, and one
            // that needs three polls at least 120 ms.
            std::this_thread::sleep_for(40ms);
            server->PollEvents();
            client->PollEvents();
            return done();
        });
    };
    pollUntil([&] { return atServer.Peer && atClient.Peer; });
    return BestSeconds(Runs, [&] {
        // Without this the size left by the previous run would end the wait at the first poll.
        atClient.Received = 0;
        atServer.Peer->Send(tables);
        pollUntil([&] { return atClient.Received == tables.size(); });
    });
}

}  // namespace

void AddTransportFigures(Figures& figures) {
    figures.push_back({"udp-tables", 3, [] {
                           const std::string tables(TablesSize, 'x');
                           return PolledClientSeconds(tables) / BarePairSeconds(tables);
                       }});
}

}  // namespace bench

/*
 * Gives the transport tests a listener that records events and a fixture that owns a server and up
 * to two clients. Until drives a test: it polls the managers, whose events land in the Recorders,
 * and checks a condition between rounds. The test then compares the Recorders and Logged, which
 * collects the log lines.
 */
#pragma once

#include <gmock/gmock.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "model/log.h"
#include "model/transport/socket.h"
#include "model/transport/transport.h"

namespace model {

/// Remembers every event of one connection or server.
struct Recorder : IEventListener {
    void OnConnectionRequest(const std::string& data) override { Requests.push_back(data); }
    void OnNetworkError(const std::string& data) override { Errors.push_back(data); }
    void OnNetworkLatencyUpdate(int32_t latency) override { Latencies.push_back(latency); }
    void OnNetworkReceiveUnconnected(const std::string& data) override { Unconnected.push_back(data); }
    void OnPeerConnected(const TNetPeer& peer) override { Peers.push_back(peer); }
    void OnPeerDisconnected(const TNetPeer& /*peer*/, const std::string& data) override { Reasons.push_back(data); }
    void OnNetworkReceive(const TNetPeer& /*peer*/, const std::string& data) override {
        Texts.push_back(data);
        // Runs last, since it may throw or destroy the connection. The text is already recorded by
        // then, so the callback can count it.
        if (AfterReceive) AfterReceive();
    }

    std::vector<std::string> Requests, Errors, Unconnected, Reasons, Texts;
    std::vector<int32_t> Latencies;
    // Entries stay after a disconnect, so the size counts the connections reported so far, in
    // order.
    std::vector<TNetPeer> Peers;
    std::function<void()> AfterReceive;
};

/// A server and its clients on real loopback sockets.
class Loopback : public testing::Test {
protected:
    static constexpr const char* Key = "sesame7";

    // Port 0 lets the system pick a free port. The socket does not listen yet, and its
    // non-blocking mode lets accept be tried repeatedly inside Until.
    static Descriptor BoundSocket(int type) {
        Descriptor bound(socket(AF_INET, type | SOCK_NONBLOCK, 0));
        const sockaddr_in address = LoopbackAddress(0);
        EXPECT_EQ(bind(bound.Get(), AsSocketAddress(address), sizeof address), 0);
        return bound;
    }

    /// Polls everything until the condition holds; false if it never does.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Checked anew each round, because a listener may reset a manager during a poll.
            if (Server) Server->PollEvents();
            if (Client) Client->PollEvents();
            if (Other) Other->PollEvents();
        }
        return true;
    }

    [[nodiscard]] bool UntilConnected() {
        return Until([this] { return !AtClient.Peers.empty() && !AtServer.Peers.empty(); });
    }

    // Members are destroyed in reverse order: the managers go first, while the recorders they
    // report to, the redirect and this list still exist.
    std::vector<std::string> Logged;
    LogRedirect Redirect{[this](std::string_view line) { Logged.emplace_back(line); }};
    Recorder AtServer, AtClient, AtOther;
    std::unique_ptr<IServerManager> Server;
    std::unique_ptr<IClientManager> Client, Other;
};

}  // namespace model

#pragma once

#include <poll.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/transport/net_peer.h"
#include "model/transport/socket.h"

namespace model {

using LinkClock = std::chrono::steady_clock;

/// How long connecting may take, and how long an orderly disconnect may go without progress.
constexpr std::chrono::seconds HandshakeTimeout{5};

/// A connection whose output waits unsent beyond this many bytes is closed, since its peer is not reading. It is a few
/// times the largest message.
constexpr size_t MaxUnsentBytes = 16 << 20;
/// When a service's connections together hold more unsent output than this, the one that holds the most is closed, so
/// that many peers that do not read cannot add up to more.
constexpr size_t MaxTotalUnsentBytes = 64 << 20;

/// Something that happened on a socket thread.
struct LinkEvent {
    enum class Kind { Connected, Data, Disconnected, ConnectionRequest, Unconnected, Error, Latency, Warning };

    Kind What;
    int32_t PeerId = 0;
    std::string Text;
    std::string EndPoint;
    int32_t Latency = 0;
};

/// Work for a socket thread: framed bytes to send or, with none, a disconnect.
struct LinkCommand {
    int32_t PeerId = 0;
    std::string Frame;
    DeliveryMethod Method = DeliveryMethod::ReliableUnordered;
};

/// The queues between the polling thread and one socket thread; all that the two share.
class Link : public IPeerConnection {
public:
    /// Frames a text; returns no bytes, after logging why, if it cannot be sent.
    using Framer = std::string (*)(std::string_view);

    explicit Link(Framer framer);

    bool Send(int32_t peerId, std::string_view data, DeliveryMethod deliveryMethod) override;
    bool Disconnect(int32_t peerId) override;
    /// Hands over the events queued so far, stopping early if `deliver` closes the link.
    void Poll(const std::function<void(const LinkEvent&)>& deliver);
    void Close();

    // The rest is for the socket thread.
    void Post(LinkEvent event);
    /// Everything queued before `IsClosed` turned true is in the next batch.
    std::vector<LinkCommand> TakeCommands();
    bool IsClosed() const { return _closed; }
    /// Sleeps until a socket is ready, a command comes, the link is closed or the time is up.
    void Wait(std::vector<pollfd>& sockets, std::chrono::milliseconds limit);
    /// Nothing if the host is unknown, the look-up takes too long or the link is closed meanwhile.
    std::optional<sockaddr_in> Resolve(const std::string& host, int32_t port);

private:
    bool Queue(LinkCommand command);
    void Wake();

    const Framer _framer;
    const Descriptor _wake;
    std::atomic<bool> _closed = false;
    std::mutex _mutex;
    std::deque<LinkEvent> _events;
    std::vector<LinkCommand> _commands;
    /// As far as the polling thread has been told.
    std::set<int32_t> _connected;
};

/// The socket side of one transport. Apart from its constructor it runs on the socket thread only.
class LinkService {
public:
    virtual ~LinkService() = default;

    const std::shared_ptr<Link>& Queues() const { return _link; }
    /// Serves until nothing is left to serve, or the link is closed and the last messages have had time to leave.
    void Run();

protected:
    explicit LinkService(Link::Framer framer) : _link(std::make_shared<Link>(framer)) {}

    virtual void Open() = 0;
    virtual void Execute(LinkCommand command) = 0;
    /// Stops listening and begins an orderly disconnect of every peer.
    virtual void DisconnectAll() = 0;
    /// Waits a short while for the sockets, and serves them.
    virtual void Serve() = 0;
    virtual bool IsActive() const = 0;

    const std::shared_ptr<Link> _link;
};

/// Runs a service on its own thread. Destruction never waits: the thread finishes in the background.
class LinkThread {
public:
    explicit LinkThread(std::unique_ptr<LinkService> service);
    ~LinkThread() { _link->Close(); }
    LinkThread(const LinkThread&) = delete;
    LinkThread& operator=(const LinkThread&) = delete;

    /// A copy, so that it outlives a listener that destroys this object.
    std::shared_ptr<Link> Queues() const { return _link; }

private:
    std::shared_ptr<Link> _link;
};

}  // namespace model

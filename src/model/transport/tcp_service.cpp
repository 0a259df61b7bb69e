#include "model/transport/tcp_service.h"

#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <system_error>

#include "model/log.h"

namespace model {
namespace {

using namespace std::chrono_literals;
using Kind = LinkEvent::Kind;

std::string FrameIfItFits(std::string_view text) {
    std::string frame = WriteTcpFrame(text);
    if (frame.size() <= FrameHeaderSize + MaxTcpMessageSize) return frame;
    LogWarning(fmt::format("A message of {} bytes is too long for TCP and was not sent", text.size()));
    return {};
}

void TurnOn(const Descriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Get(), level, option, &on, sizeof on);
}

Descriptor NewSocket() {
    Descriptor created(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    TurnOn(created, IPPROTO_TCP, TCP_NODELAY);  // accepted sockets inherit it
    return created;
}

bool HasFailed(const Descriptor& socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

bool CanRetry() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

TcpService::TcpService(std::string host, int32_t port, std::chrono::milliseconds sendTimeout)
    : LinkService(FrameIfItFits), _host(std::move(host)), _port(port), _sendTimeout(sendTimeout) {}

TcpService::TcpService(int32_t port, int32_t userLimit, std::chrono::milliseconds sendTimeout)
    : LinkService(FrameIfItFits),
      _userLimit(std::max(userLimit, 0)),
      _sendTimeout(sendTimeout),
      _listener(NewSocket()) {
    const sockaddr_in address = LoopbackAddress(port);
    TurnOn(_listener, SOL_SOCKET, SO_REUSEADDR);
    if (bind(_listener.Get(), AsSocketAddress(address), sizeof address) != 0 ||
        listen(_listener.Get(), SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot listen on TCP port {}", port));
    }
    _port = LocalPort(_listener.Get());
}

void TcpService::Open() {
    if (_listener) return;
    const auto address = _link->Resolve(_host, _port);
    Descriptor socket = NewSocket();
    if (address && (connect(socket.Get(), AsSocketAddress(*address), sizeof *address) == 0 || errno == EINPROGRESS)) {
        _connections.emplace(
            0, Connection{std::move(socket), Connection::State::Connecting, LinkClock::now() + HandshakeTimeout});
    } else {
        _link->Post({Kind::Disconnected});
    }
}

void TcpService::Execute(LinkCommand command) {
    const auto found = _connections.find(command.PeerId);
    if (found == _connections.end() || found->second.Phase != Connection::State::Open) return;
    Connection& connection = found->second;
    if (command.Frame.empty()) {
        connection.Phase = Connection::State::Closing;
        connection.Deadline = LinkClock::now() + HandshakeTimeout;
        Flush(connection);  // a failure shows again at the next wait
    } else if (connection.Unsent + command.Frame.size() > MaxUnsentBytes) {
        _link->Post({Kind::Warning, command.PeerId, "Disconnecting: the peer has left too much unread"});
        _link->Post({Kind::Disconnected, command.PeerId});
        _connections.erase(found);
    } else {
        if (connection.Outgoing.empty()) connection.Deadline = LinkClock::now() + _sendTimeout;
        connection.Unsent += command.Frame.size();
        connection.Outgoing.push_back(std::move(command.Frame));
        LimitUnsent();
    }
}

void TcpService::LimitUnsent() {
    size_t total = 0;
    for (const auto& [id, connection] : _connections) total += connection.Unsent;
    while (total > MaxTotalUnsentBytes) {
        // Of equals, the oldest.
        const auto most =
            std::ranges::max_element(_connections, {}, [](const auto& entry) { return entry.second.Unsent; });
        total -= most->second.Unsent;
        _link->Post({Kind::Warning, most->first, "Disconnecting: the peers together have left too much unread"});
        _link->Post({Kind::Disconnected, most->first});
        _connections.erase(most);
    }
}

void TcpService::DisconnectAll() {
    _listener = Descriptor();
    std::erase_if(_connections, [](const auto& entry) { return entry.second.Phase == Connection::State::Connecting; });
    for (const auto& [id, connection] : _connections) Execute({id});
}

void TcpService::Serve() {
    std::vector<pollfd> sockets;
    for (const auto& [id, connection] : _connections) {
        const bool writes = connection.Phase == Connection::State::Connecting || !connection.Outgoing.empty();
        sockets.push_back({connection.Socket.Get(), static_cast<short>(writes ? POLLIN | POLLOUT : POLLIN), 0});
    }
    sockets.push_back({_listener.Get(), POLLIN, 0});
    _link->Wait(sockets, 50ms);

    auto socket = sockets.begin();
    for (auto entry = _connections.begin(); entry != _connections.end(); ++socket) {
        if (Advance(entry->first, entry->second, socket->revents)) {
            ++entry;
        } else {
            _link->Post({Kind::Disconnected, entry->first});
            entry = _connections.erase(entry);
        }
    }
    if (sockets.back().revents != 0) Accept();
}

void TcpService::Accept() {
    while (Descriptor socket{accept4(_listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)}) {
        // A connection that is closing has only seconds left, so it leaves its place to a new one.
        const auto open = std::ranges::count_if(
            _connections, [](const auto& entry) { return entry.second.Phase == Connection::State::Open; });
        if (static_cast<size_t>(open) >= _userLimit) continue;
        _connections.emplace(_nextId, Connection{std::move(socket), Connection::State::Open});
        _link->Post({Kind::Connected, _nextId++});
    }
}

bool TcpService::Advance(int32_t id, Connection& connection, short ready) {
    if (ready != 0 && connection.Phase == Connection::State::Connecting) {
        if (HasFailed(connection.Socket)) return false;
        connection.Phase = Connection::State::Open;
        connection.Deadline.reset();
        _link->Post({Kind::Connected, id});
    }
    if ((ready & ~POLLOUT) != 0 && !Receive(id, connection)) return false;
    if ((ready & POLLOUT) != 0 && !Flush(connection)) return false;
    return !connection.Deadline || LinkClock::now() < *connection.Deadline;
}

bool TcpService::Receive(int32_t id, Connection& connection) {
    char buffer[64 * 1024];
    const ssize_t count = recv(connection.Socket.Get(), buffer, sizeof buffer, 0);
    if (count <= 0) return count < 0 && CanRetry();
    // A closing side reads on to the end, since closing with unread bytes resets the stream and loses what it sent.
    if (connection.Phase == Connection::State::Closing) return true;

    std::string_view bytes(buffer, count);
    while (auto message = connection.Reader.Read(bytes)) _link->Post({Kind::Data, id, std::move(*message)});
    if (!connection.Reader.IsBroken()) return true;
    _link->Post({Kind::Warning, id, fmt::format("Disconnecting: a TCP frame is above {} bytes", MaxTcpMessageSize)});
    return false;
}

bool TcpService::Flush(Connection& connection) {
    const bool closing = connection.Phase == Connection::State::Closing;
    while (!connection.Outgoing.empty()) {
        const auto rest = std::string_view(connection.Outgoing.front()).substr(connection.SentOfFirst);
        const ssize_t count = send(connection.Socket.Get(), rest.data(), rest.size(), MSG_NOSIGNAL);
        if (count < 0) return CanRetry();
        connection.Deadline = LinkClock::now() + (closing ? HandshakeTimeout : _sendTimeout);
        connection.SentOfFirst += count;
        connection.Unsent -= count;
        if (static_cast<size_t>(count) == rest.size()) {
            connection.Outgoing.pop_front();
            connection.SentOfFirst = 0;
        }
    }
    if (closing) {
        shutdown(connection.Socket.Get(), SHUT_WR);
    } else {
        connection.Deadline.reset();
    }
    return true;
}

}  // namespace model

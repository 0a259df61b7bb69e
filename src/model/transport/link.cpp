#include "model/transport/link.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/eventfd.h>

#include <future>
#include <system_error>
#include <thread>

#include "model/log.h"

namespace model {
namespace {

using namespace std::chrono_literals;

constexpr auto LingerTime = 2s;

std::optional<in_addr> LookUp(const std::string& host) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

/// The process waits for these threads as it exits, so that its last messages still leave.
void RunInBackground(std::unique_ptr<LinkService> service) {
    static std::mutex mutex;
    static std::vector<std::future<void>> threads;
    const std::lock_guard lock(mutex);
    std::erase_if(threads, [](const auto& thread) { return thread.wait_for(0s) == std::future_status::ready; });
    threads.push_back(std::async(
        std::launch::async, [](std::unique_ptr<LinkService> owned) { owned->Run(); }, std::move(service)));
}

}  // namespace

Link::Link(Framer framer) : _framer(framer), _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!_wake) throw std::system_error(errno, std::generic_category(), "Cannot create a connection");
}

bool Link::Send(int32_t peerId, std::string_view data, DeliveryMethod deliveryMethod) {
    std::string frame = _framer(data);
    return frame.empty() || Queue({peerId, std::move(frame), deliveryMethod});
}

bool Link::Disconnect(int32_t peerId) {
    return Queue({peerId});
}

bool Link::Queue(LinkCommand command) {
    const std::lock_guard lock(_mutex);
    if (_closed || !_connected.contains(command.PeerId)) return false;
    if (command.Frame.empty()) _connected.erase(command.PeerId);
    _commands.push_back(std::move(command));
    Wake();
    return true;
}

void Link::Poll(const std::function<void(const LinkEvent&)>& deliver) {
    std::unique_lock lock(_mutex);
    for (size_t left = _events.size(); left > 0 && !_events.empty() && !_closed; --left) {
        const LinkEvent event = std::move(_events.front());
        _events.pop_front();
        if (event.What == LinkEvent::Kind::Connected) _connected.insert(event.PeerId);
        if (event.What == LinkEvent::Kind::Disconnected) _connected.erase(event.PeerId);
        lock.unlock();
        if (event.What == LinkEvent::Kind::Warning) {
            LogWarning(event.Text);
        } else {
            deliver(event);
        }
        lock.lock();
    }
}

void Link::Close() {
    _closed = true;
    Wake();
}

void Link::Post(LinkEvent event) {
    const std::lock_guard lock(_mutex);
    _events.push_back(std::move(event));
}

std::vector<LinkCommand> Link::TakeCommands() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_commands, {});
}

void Link::Wake() {
    eventfd_write(_wake.Get(), 1);
}

void Link::Wait(std::vector<pollfd>& sockets, std::chrono::milliseconds limit) {
    sockets.push_back({_wake.Get(), POLLIN, 0});
    poll(sockets.data(), sockets.size(), static_cast<int>(limit.count()));
    eventfd_t wakes = 0;
    if (sockets.back().revents != 0) eventfd_read(_wake.Get(), &wakes);
    sockets.pop_back();
}

std::optional<sockaddr_in> Link::Resolve(const std::string& host, int32_t port) {
    if (port <= 0 || port > UINT16_MAX) return std::nullopt;
    sockaddr_in address = LoopbackAddress(port);
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1) return address;

    // A look-up cannot be cancelled, so it gets a thread that nobody has to wait for.
    std::packaged_task<std::optional<in_addr>()> lookUp([host] { return LookUp(host); });
    auto result = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    const auto deadline = LinkClock::now() + 2 * HandshakeTimeout;  // long enough to try a second name server
    while (result.wait_for(20ms) != std::future_status::ready) {
        if (_closed || LinkClock::now() > deadline) return std::nullopt;
    }
    const auto found = result.get();
    if (!found) return std::nullopt;
    address.sin_addr = *found;
    return address;
}

void LinkService::Run() {
    Open();
    for (bool closed = false; !closed && IsActive();) {
        Serve();
        closed = _link->IsClosed();
        for (auto& command : _link->TakeCommands()) Execute(std::move(command));
    }
    DisconnectAll();
    const auto deadline = LinkClock::now() + LingerTime;
    while (IsActive() && LinkClock::now() < deadline) Serve();
}

LinkThread::LinkThread(std::unique_ptr<LinkService> service) : _link(service->Queues()) {
    RunInBackground(std::move(service));
}

}  // namespace model

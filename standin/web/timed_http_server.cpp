#include "standin/web/timed_http_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

/// Beyond this many requests arriving at once, or answers leaving, the one that has taken longest is dropped, as the
/// game servers do.
constexpr size_t MaxArriving = 256;
/// Beyond this many bytes of requests arriving at once, the one that holds the most is dropped, so that many that never
/// finish cannot add up to more. It is many times the largest request that the library takes.
constexpr size_t MaxArrivingBytes = 32 << 20;
/// The headers that the library takes, and a little room for a request line.
constexpr size_t MaxHeadBytes = CPPHTTPLIB_HEADER_MAX_LENGTH + CPPHTTPLIB_REQUEST_URI_MAX_LENGTH;

bool IsSameText(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The whole line of a header of the head, which ends with a line break.
std::optional<std::string_view> HeaderLine(std::string_view head, std::string_view name) {
    for (size_t at = head.find("\r\n"); at != head.npos && at + 2 < head.size();) {
        const size_t end = head.find("\r\n", at + 2);
        const std::string_view line = head.substr(at + 2, end - at - 2);
        at = end;
        const size_t colon = line.find(':');
        if (colon != line.npos && IsSameText(Trimmed(line.substr(0, colon)), name)) return line;
    }
    return std::nullopt;
}

std::optional<std::string_view> HeaderOf(std::string_view head, std::string_view name) {
    const auto line = HeaderLine(head, name);
    if (!line) return std::nullopt;
    return Trimmed(line->substr(line->find(':') + 1));
}

/// The head of a request, up to and with the line break of its last header, once it has come.
std::optional<std::string_view> HeadOf(std::string_view bytes) {
    const size_t end = bytes.find("\r\n\r\n");
    if (end == bytes.npos) return std::nullopt;
    return bytes.substr(0, end + 2);
}

/// Whether a chunked body has come to its end; a malformed one counts as whole, for the library to refuse.
bool IsWholeChunked(std::string_view body) {
    for (;;) {
        const size_t line = body.find("\r\n");
        if (line == body.npos) return false;
        size_t size = 0;
        const std::string_view digits = Trimmed(body.substr(0, std::min(line, body.find(';'))));
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size()) return true;
        body.remove_prefix(line + 2);
        // The last chunk is followed by trailers, if any, and an empty line.
        if (size == 0) return body.starts_with("\r\n") || body.find("\r\n\r\n") != body.npos;
        if (body.size() < size + 2) return false;
        body.remove_prefix(size + 2);
    }
}

/// Whether the bytes hold a whole request, or as much as the library would take of one.
bool IsWhole(std::string_view bytes, size_t maxBody) {
    const auto found = HeadOf(bytes);
    if (!found) return bytes.size() > MaxHeadBytes;
    const std::string_view head = *found;
    const std::string_view body = bytes.substr(head.size() + 2);
    if (body.size() > maxBody) return true;
    if (const auto coding = HeaderOf(head, "Transfer-Encoding")) {
        return !IsSameText(*coding, "chunked") || IsWholeChunked(body);
    }
    const auto length = HeaderOf(head, "Content-Length");
    if (!length) return true;
    size_t size = 0;
    const auto parsed = std::from_chars(length->data(), length->data() + length->size(), size);
    return parsed.ec != std::errc{} || size > maxBody || body.size() >= size;
}

/// A request that has arrived whole, to read, and its answer, which is kept for the gathering thread to send.
class AnsweringStream final : public httplib::Stream {
public:
    AnsweringStream(socket_t socket, std::string request) : _socket(socket), _request(std::move(request)) {}

    bool is_readable() const override { return _read < _request.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        const size_t count = std::min(size, _request.size() - _read);
        std::copy_n(_request.data() + _read, count, bytes);
        _read += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        Answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

    std::string Answer;

private:
    void Name(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (ask(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(address.sin_port);
    }

    const socket_t _socket;
    const std::string _request;
    size_t _read = 0;
};

}  // namespace

TimedHttpServer::TimedHttpServer(std::chrono::milliseconds limit, size_t workers)
    : _limit(limit),
      _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      _workers(std::make_unique<httplib::ThreadPool>(workers)) {
    if (!_wake) throw std::system_error(errno, std::generic_category(), "The web host cannot start");
    _gatherer = std::jthread([this](const std::stop_token& stop) { Gather(stop); });
}

void TimedHttpServer::Finish() {
    if (std::exchange(_isFinished, true)) return;
    _gatherer.request_stop();
    eventfd_write(_wake.Get(), 1);
    _gatherer.join();
    _workers->shutdown();
}

bool TimedHttpServer::process_and_close_socket(socket_t sock) {
    const std::lock_guard lock(_mutex);
    _accepted.emplace_back(sock);
    eventfd_write(_wake.Get(), 1);
    return true;
}

void TimedHttpServer::Gather(const std::stop_token& stop) {
    std::vector<pollfd> sockets;
    std::vector<Departing> answered;
    while (!stop.stop_requested()) {
        {
            const std::lock_guard lock(_mutex);
            for (model::Descriptor& socket : std::exchange(_accepted, {})) {
                _arriving.emplace(_nextId++, Arriving{std::move(socket), Clock::now() + _limit});
                if (_arriving.size() > MaxArriving) _arriving.erase(_arriving.begin());
            }
            answered.swap(_answered);
        }
        for (Departing& answer : answered) {
            if (!Write(answer)) continue;
            _departing.emplace(_nextId++, std::move(answer));
            if (_departing.size() > MaxArriving) _departing.erase(_departing.begin());
        }
        answered.clear();
        auto wait = _limit;
        sockets.assign(1, {_wake.Get(), POLLIN, 0});
        const auto watch = [&](const model::Descriptor& socket, short events, Clock::time_point deadline) {
            sockets.push_back({socket.Get(), events, 0});
            wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
        };
        for (const auto& [id, request] : _arriving) watch(request.Socket, POLLIN, request.Deadline);
        for (const auto& [id, answer] : _departing) watch(answer.Socket, POLLOUT, answer.Deadline);
        poll(sockets.data(), sockets.size(), static_cast<int>(std::max(wait.count(), int64_t{0})));
        if (sockets.front().revents != 0) {
            eventfd_t wakes = 0;
            eventfd_read(_wake.Get(), &wakes);
        }

        const auto now = Clock::now();
        auto socket = sockets.begin() + 1;
        for (auto entry = _arriving.begin(); entry != _arriving.end(); ++socket) {
            Arriving& request = entry->second;
            const bool goesOn = (socket->revents == 0 || Read(request)) && now < request.Deadline;
            entry = goesOn ? std::next(entry) : _arriving.erase(entry);
        }
        for (auto entry = _departing.begin(); entry != _departing.end(); ++socket) {
            Departing& answer = entry->second;
            const bool goesOn = (socket->revents == 0 || Write(answer)) && now < answer.Deadline;
            entry = goesOn ? std::next(entry) : _departing.erase(entry);
        }
        LimitBytes();
    }
}

void TimedHttpServer::LimitBytes() {
    size_t total = 0;
    for (const auto& [id, request] : _arriving) total += request.Bytes.size();
    while (total > MaxArrivingBytes) {
        // Of equals, the oldest.
        const auto most =
            std::ranges::max_element(_arriving, {}, [](const auto& entry) { return entry.second.Bytes.size(); });
        total -= most->second.Bytes.size();
        _arriving.erase(most);
    }
}

bool TimedHttpServer::Read(Arriving& request) {
    char buffer[16 * 1024];
    const ssize_t count = recv(request.Socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (count < 0) return errno == EAGAIN || errno == EINTR;
    if (count == 0) return false;
    request.Bytes.append(buffer, count);
    const auto head = HeadOf(request.Bytes);
    const auto expectation = head ? HeaderLine(*head, "Expect") : std::nullopt;
    if (!IsWhole(request.Bytes, payload_max_length_)) {
        // A client that asks may wait a while for leave to send its body.
        if (expectation && !std::exchange(request.HasContinued, true)) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            send(request.Socket.Get(), goOn.data(), goOn.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        return true;
    }
    // The library would give leave again.
    if (expectation && request.HasContinued) {
        request.Bytes.erase(expectation->data() - request.Bytes.data(), expectation->size() + 2);
    }
    // The function that the queue takes must be copied, and a descriptor cannot be.
    _workers->enqueue([this, socket = std::make_shared<model::Descriptor>(std::move(request.Socket)),
                       bytes = std::make_shared<std::string>(std::move(request.Bytes))] {
        Answer(std::move(*socket), std::move(*bytes));
    });
    return false;
}

void TimedHttpServer::Answer(model::Descriptor socket, std::string request) {
    AnsweringStream stream(socket.Get(), std::move(request));
    bool closedByClient = false;
    process_request(stream, true, closedByClient, nullptr);
    {
        const std::lock_guard lock(_mutex);
        _answered.push_back({std::move(socket), Clock::now() + _limit, std::move(stream.Answer)});
    }
    eventfd_write(_wake.Get(), 1);
}

bool TimedHttpServer::Write(Departing& answer) {
    while (answer.Sent < answer.Bytes.size()) {
        const ssize_t count = send(answer.Socket.Get(), answer.Bytes.data() + answer.Sent,
                                   answer.Bytes.size() - answer.Sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno == EAGAIN;
        answer.Sent += static_cast<size_t>(count);
    }
    shutdown(answer.Socket.Get(), SHUT_RDWR);
    return false;
}

}  // namespace standin

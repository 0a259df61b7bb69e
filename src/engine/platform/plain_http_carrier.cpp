/*
 * Carries plain HTTP/1.1 over non-blocking sockets, all on one thread. `Add` queues a transfer and
 * wakes the thread through an eventfd; `Run` makes an `Exchange` of it, polls the sockets and
 * calls `Advance` on each exchange. An exchange looks up the server, connects, sends and receives,
 * going back to the start for a redirect, and ends with a response or an error. A redirect that
 * leaves plain HTTP is given to the `secure` callback. Every wait has a deadline, which `Run` uses
 * to limit its sleep.
 */
#include "engine/platform/plain_http_carrier.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <future>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/http.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// As long as a server may stay silent, also while a connection is made.
constexpr auto Silence = 20s;
/// How long one of a server's addresses may take to accept before the next is tried.
constexpr auto AttemptPatience = 5s;
constexpr int MostRedirects = 5;
// Checked while the head's end has not been found.
constexpr size_t LongestHead = 64 << 10;
constexpr size_t LongestChunkLine = 1 << 10;
constexpr size_t ReadSize = 64 << 10;
/// How often a name look-up, which cannot be polled, is looked at.
constexpr auto LookUpCheck = 20ms;
// An abandoned transfer is noticed after a sleep, so this bounds the delay.
constexpr auto LongestWait = 1000ms;

/// The parts of an http:// address.
struct Address {
    // As written in the address, port and brackets included: the Host header and redirects use it.
    std::string Authority;
    // Without the brackets of an IPv6 address.
    std::string Host;
    std::string Port;
    /// With its query; "/" at the least.
    std::string Target;
};

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Address> ParseAddress(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme)) return std::nullopt;
    url.remove_prefix(scheme.size());
    url = url.substr(0, url.find('#'));
    const size_t end = std::min(url.find_first_of("/?"), url.size());
    std::string_view authority = url.substr(0, end);
    const std::string_view target = url.substr(end);
    Address address{.Authority = std::string{authority},
                    .Target = target.starts_with('/') ? std::string{target} : "/" + std::string{target}};
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    // The colons within the brackets belong to the address, so the port is looked for behind them.
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        address.Host = authority.substr(1, close - 1);
        authority.remove_prefix(close + 1);
    } else {
        const size_t colon = std::min(authority.find(':'), authority.size());
        address.Host = authority.substr(0, colon);
        authority.remove_prefix(colon);
    }
    if (authority.empty()) {
        address.Port = "80";
    } else if (authority.starts_with(':') && IsDigits(authority.substr(1)) && authority.size() <= 6) {
        address.Port = authority.substr(1);
    } else {
        return std::nullopt;
    }
    if (address.Host.empty()) return std::nullopt;
    return address;
}

/// Where a redirect from `from`, an http:// address, leads.
std::string Redirected(const Address& from, std::string_view location) {
    // A colon ahead of any slash, question mark or hash ends a scheme, so the location is a whole
    // address.
    const size_t colon = location.find(':');
    if (colon != std::string_view::npos && colon < location.find_first_of("/?#")) return std::string{location};
    if (location.starts_with("//")) return "http:" + std::string{location};
    if (location.starts_with('/')) return "http://" + from.Authority + std::string{location};
    // The query is cut off first, as it may hold slashes too. From "/a/b?x=1", "?y=2" leads to
    // "/a/b?y=2" and "c" leads to "/a/c".
    const std::string_view path = std::string_view{from.Target}.substr(0, from.Target.find('?'));
    if (location.starts_with('?')) return "http://" + from.Authority + std::string{path} + std::string{location};
    return "http://" + from.Authority + std::string{path.substr(0, path.rfind('/') + 1)} + std::string{location};
}

// `name` must be in lower case, since the letters of the line are lowered and those of `name` are
// not.
bool IsNamed(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::ranges::equal(line.substr(0, name.size()), name,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Expects a line with a colon, as `IsNamed` has found. Spaces around the value are dropped.
std::string_view ValueOf(std::string_view line) {
    line.remove_prefix(line.find(':') + 1);
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

/// What the head of an answer says.
struct Head {
    int Status = 0;
    bool IsChunked = false;
    std::optional<uint64_t> Length;
    std::string Location;
};

/// The head without its blank last line; null if it is not HTTP/1.
std::optional<Head> ReadHead(std::string_view text) {
    Head head;
    const size_t lineEnd = text.find("\r\n");
    const std::string_view status = text.substr(0, lineEnd);
    // "HTTP/1.1 200" is the shortest status line, with 12 characters: the space is at 8 and the
    // digits from 9 to 11. A reason may follow after another space.
    if (!status.starts_with("HTTP/1.") || status.size() < 12 || status[8] != ' ' || !IsDigits(status.substr(9, 3)) ||
        (status.size() > 12 && status[12] != ' '))
        return std::nullopt;
    head.Status = (status[9] - '0') * 100 + (status[10] - '0') * 10 + (status[11] - '0');
    // `start` stands at a line end on each turn, and the 2 steps over it. With no header lines,
    // `lineEnd` is `npos` and the loop does not run.
    for (size_t start = lineEnd; start < text.size();) {
        start += 2;
        const size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end;
        if (IsNamed(line, "transfer-encoding")) {
            std::string coding{ValueOf(line)};
            std::ranges::transform(coding, coding.begin(), [](unsigned char c) { return std::tolower(c); });
            // The last coding named decides how the body is framed.
            head.IsChunked = coding.ends_with("chunked");
        } else if (IsNamed(line, "content-length")) {
            uint64_t length = 0;
            const std::string_view value = ValueOf(line);
            // An empty, signed or overflowing length makes the whole head unreadable.
            if (!IsDigits(value) || std::from_chars(value.begin(), value.end(), length).ec != std::errc{})
                return std::nullopt;
            head.Length = length;
        } else if (IsNamed(line, "location")) {
            head.Location = ValueOf(line);
        }
    }
    return head;
}

// A copy of one found address, so that the system's list can be freed and the result can pass
// between threads.
struct Endpoint {
    sockaddr_storage Address{};
    socklen_t Size = 0;
    int Family = 0;
};

std::vector<Endpoint> EndpointsOf(const addrinfo* found) {
    std::vector<Endpoint> endpoints;
    for (; found; found = found->ai_next) {
        Endpoint& endpoint = endpoints.emplace_back();
        endpoint.Size = found->ai_addrlen;
        endpoint.Family = found->ai_family;
        std::copy_n(reinterpret_cast<const std::byte*>(found->ai_addr), found->ai_addrlen,
                    reinterpret_cast<std::byte*>(&endpoint.Address));
    }
    return endpoints;
}

// Returns nothing on failure. With `AI_NUMERICHOST` it reads a literal address without asking a
// name server; otherwise it may block.
std::vector<Endpoint> LookUp(const std::string& host, const std::string& port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return {};
    std::vector<Endpoint> endpoints = EndpointsOf(found);
    freeaddrinfo(found);
    return endpoints;
}

/// One transfer, from its address to its answer.
class Exchange {
public:
    Exchange(std::shared_ptr<HttpTransfer> transfer, const PlainHttpCarrier::HandOn& secure)
        : _transfer(std::move(transfer)), _secure(secure) {
        // This may fail at once. `Run` sweeps after adding, so such an exchange is never polled.
        Begin(_transfer->Request.Url);
    }

    ~Exchange() { Close(); }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool IsOver() const { return _isOver || _transfer->IsAbandoned; }
    bool IsLookingUp() const { return _lookUp.valid(); }
    Clock::time_point Due() const {
        // The shorter deadline counts while another endpoint is left to try. The last one may use
        // all that remains of `_due`.
        return _socket >= 0 && !_isConnected && _nextEndpoint < _endpoints.size() ? std::min(_due, _attemptDue) : _due;
    }

    /// Null while it waits for no socket.
    std::optional<pollfd> Wanted() const {
        if (_socket < 0) return std::nullopt;
        // A socket that is still connecting becomes writable when the attempt ends, well or badly.
        const bool isSending = !_isConnected || _sent < _request.size();
        return pollfd{_socket, static_cast<short>(isSending ? POLLOUT : POLLIN), 0};
    }

    /// Moves on after a wait, with what the socket showed.
    void Advance(short shown) {
        // The steps below follow the order of a transfer, so one call can pass through several: a
        // finished connection sends its request straight away. Each step checks the state anew,
        // since the one before may have failed or changed the socket.
        if (IsOver()) return;
        if (_lookUp.valid() && _lookUp.wait_for(0s) == std::future_status::ready) {
            // Taking the result makes the future invalid, so this happens once for each look-up.
            _endpoints = _lookUp.get();
            if (_endpoints.empty()) return Fail("cannot find the server " + _address.Host);
            Connect();
        }
        if (IsOver()) return;
        if (_socket >= 0 && !_isConnected && shown != 0) Connected();
        if (_socket >= 0 && !_isConnected && _nextEndpoint < _endpoints.size() && Clock::now() > _attemptDue) Connect();
        // `poll` reports errors and hang-ups unasked. They lead into `Send` or `Receive`, where
        // the system call tells what happened.
        if (_socket >= 0 && _isConnected && _sent < _request.size() && (shown & (POLLOUT | POLLERR | POLLHUP))) Send();
        if (_socket >= 0 && _isConnected && _sent == _request.size() && (shown & (POLLIN | POLLERR | POLLHUP)))
            Receive();
        if (!IsOver() && Clock::now() > _due) Fail("the server fell silent");
    }

private:
    // Starts the first request and each one after a redirect, so it resets all that belongs to a
    // single request. `_redirects` is left alone, because it counts over the whole transfer.
    void Begin(const std::string& url) {
        Close();
        const std::optional<Address> address = ParseAddress(url);
        if (!address) return Fail("an address that cannot be read: " + url);
        _address = *address;
        _nextEndpoint = 0;
        _head.reset();
        _received.clear();
        _body.clear();
        _chunkLeft = 0;
        _isAfterChunk = false;
        _isComplete = false;
        _transfer->BytesReceived = 0;
        // Covers the look-up and all connection attempts together; later progress renews it.
        _due = Clock::now() + Silence;
        const HttpRequest& request = _transfer->Request;
        // Each request has its own connection, and asking the server to close it lets an answer
        // without a length end.
        _request = fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\nAccept: */*\r\nConnection: close\r\n",
                               request.JsonBody.empty() ? "GET" : "POST", _address.Target, _address.Authority);
        if (!request.JsonBody.empty()) {
            _request +=
                fmt::format("Content-Type: application/json\r\nContent-Length: {}\r\n\r\n", request.JsonBody.size());
            _request += request.JsonBody;
        } else {
            _request += "\r\n";
        }
        _sent = 0;
        // A literal address needs no look-up and so no thread.
        _endpoints = LookUp(_address.Host, _address.Port, AI_NUMERICHOST);
        if (!_endpoints.empty()) return Connect();
        // A look-up cannot be cancelled, so it gets a thread that nobody has to wait for.
        std::packaged_task<std::vector<Endpoint>()> lookUp{
            [host = _address.Host, port = _address.Port] { return LookUp(host, port, 0); }};
        _lookUp = lookUp.get_future();
        std::thread{std::move(lookUp)}.detach();
    }

    /// To the next of the server's endpoints.
    void Connect() {
        Close();
        // Endpoints that fail at once are passed over here; those that fail later come back
        // through `Connected` or the attempt's deadline. `_nextEndpoint` moves on before each
        // attempt, so none is tried twice.
        while (_nextEndpoint < _endpoints.size()) {
            const Endpoint& endpoint = _endpoints[_nextEndpoint++];
            _socket = socket(endpoint.Family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (_socket < 0) continue;
            _attemptDue = Clock::now() + AttemptPatience;
            // `EINPROGRESS` is the usual result for a non-blocking socket. Even an immediate
            // success waits for `poll` and is confirmed in `Connected`.
            if (connect(_socket, reinterpret_cast<const sockaddr*>(&endpoint.Address), endpoint.Size) == 0 ||
                errno == EINPROGRESS)
                return;
            Close();
        }
        Fail("cannot connect to " + _address.Authority);
    }

    void Connected() {
        int error = 0;
        socklen_t size = sizeof error;
        // `SO_ERROR` holds the outcome of the attempt; on an error the next endpoint gets its
        // turn.
        if (getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return Connect();
        _isConnected = true;
        _due = Clock::now() + Silence;
    }

    void Send() {
        // The kernel may take a part: of 1000 bytes it takes 600, and the next call begins at 600.
        // `MSG_NOSIGNAL` turns a closed connection into an error instead of a signal that would
        // end the program.
        const ssize_t sent = send(_socket, _request.data() + _sent, _request.size() - _sent, MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) return Fail("the connection broke");
        if (sent <= 0) return;
        _sent += static_cast<size_t>(sent);
        _due = Clock::now() + Silence;
    }

    // Reads once per call. What remains makes the next `poll` return at once, so a fast server
    // does not hold up the other exchanges.
    void Receive() {
        char bytes[ReadSize];
        const ssize_t count = recv(_socket, bytes, sizeof bytes, 0);
        if (count < 0) {
            if (errno != EAGAIN && errno != EINTR) Fail("the connection broke");
            return;
        }
        _due = Clock::now() + Silence;
        // Zero bytes mean that the server has closed its side.
        if (count == 0) return Ended();
        _received.append(bytes, static_cast<size_t>(count));
        if (!_head && !ReadHeads()) return;
        // Also called when nothing follows the head, so an answer of length 0 completes without
        // another read.
        if (_head) TakeBody();
    }

    /// Whether the head has come, skipping interim answers.
    bool ReadHeads() {
        while (!_head) {
            const size_t end = _received.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (_received.size() > LongestHead) Fail("the answer's head is too long");
                return false;
            }
            // The head may come in pieces, so it is read once its blank line is there. `Head`
            // holds copies, which is why the text can be erased afterwards.
            const std::optional<Head> head = ReadHead(std::string_view{_received}.substr(0, end));
            if (!head) {
                Fail("the server's answer is not HTTP");
                return false;
            }
            _received.erase(0, end + 4);
            // Statuses below 200 are interim: after a 100, the loop looks for the next head in the
            // same bytes.
            if (head->Status >= 200) _head = head;
        }
        return true;
    }

    void TakeBody() {
        if (_head->IsChunked) {
            TakeChunks();
            // A failure has already set the response, which must not be overwritten below.
            if (_isOver) return;
        } else {
            // With a length of 10, 7 bytes in the body and 5 received, 3 are taken and the other 2
            // dropped. Without a length everything is taken until the server closes.
            const uint64_t wanted = _head->Length.value_or(UINT64_MAX) - _body.size();
            _body.append(_received, 0, std::min<uint64_t>(wanted, _received.size()));
            _received.clear();
            if (_head->Length && _body.size() == *_head->Length) _isComplete = true;
        }
        // Checked before the answer is handed over, so a body above the cap is not delivered.
        if (_body.size() > _transfer->Request.MaxBytes) return Fail("the answer is too long");
        _transfer->BytesReceived = _body.size();
        if (_isComplete) Answered();
    }

    // Takes as much as has come and can stop anywhere: `_chunkLeft` and `_isAfterChunk` carry the
    // position to the next call. From "5\r\nhel" it takes three bytes and leaves 2; "lo\r\n0\r\n"
    // then ends the chunk and the body.
    void TakeChunks() {
        size_t read = 0;
        while (!_isComplete && !_isOver) {
            if (_chunkLeft > 0) {
                const size_t taken = std::min<uint64_t>(_chunkLeft, _received.size() - read);
                _body.append(_received, read, taken);
                read += taken;
                _chunkLeft -= taken;
                // All the received bytes are used up, and the chunk goes on in the next ones.
                if (_chunkLeft > 0) break;
                _isAfterChunk = true;
            }
            if (_isAfterChunk) {
                // The two characters of the line end may come apart.
                if (_received.size() - read < 2) break;
                if (_received.compare(read, 2, "\r\n") != 0) return Fail("a broken chunk");
                read += 2;
                _isAfterChunk = false;
            }
            const size_t lineEnd = _received.find("\r\n", read);
            if (lineEnd == std::string::npos) {
                if (_received.size() - read > LongestChunkLine) Fail("a broken chunk");
                break;
            }
            const std::string_view line = std::string_view{_received}.substr(read, lineEnd - read);
            // A chunk's extensions follow a semicolon and are ignored.
            const std::string_view digits = line.substr(0, std::min(line.find(';'), line.size()));
            uint64_t size = 0;
            // Chunk sizes are hexadecimal: "1a" is 26.
            const auto [end, error] = std::from_chars(digits.begin(), digits.end(), size, 16);
            if (digits.empty() || error != std::errc{} || end != digits.end()) return Fail("a broken chunk");
            read = lineEnd + 2;
            // Refuses an oversized chunk before any of it is gathered. `TakeBody` checks the sum
            // of the chunks.
            if (size > _transfer->Request.MaxBytes) return Fail("the answer is too long");
            _chunkLeft = size;
            // What follows the last chunk is left unread.
            _isComplete = size == 0;
        }
        // Erased once, at the end, rather than after each chunk. An unfinished size line stays for
        // the next call.
        _received.erase(0, read);
    }

    void Ended() {
        // An answer with neither a length nor chunks ends when the connection closes. In the other
        // cases a close at this point has cut it short.
        if (_head && !_head->IsChunked && !_head->Length) return Answered();
        Fail(_head ? "the answer ended early" : "the server closed the connection without an answer");
    }

    void Answered() {
        Close();
        const bool isRedirect = std::ranges::count(std::array{301, 302, 303, 307, 308}, _head->Status) > 0;
        // A redirect without a location, or in answer to a POST, is given back as it is, with its
        // status.
        if (!isRedirect || _head->Location.empty() || !_transfer->Request.JsonBody.empty()) {
            _transfer->Response = {.Status = _head->Status, .Body = std::move(_body)};
            return Over();
        }
        // Five redirects are followed; the sixth fails.
        if (++_redirects > MostRedirects) return Fail("too many redirects");
        const std::string next = Redirected(_address, _head->Location);
        // What the server names goes into the next request's first line.
        if (!IsWebUrl(next)) return Fail("a redirect to what is not a web address");
        // `Begin` takes the same exchange through another request, so `IsDone` stays unset.
        if (next.starts_with("http://")) return Begin(next);
        _transfer->Request.Url = next;
        // Ends this exchange without setting `IsDone`, because the transfer goes on elsewhere. If
        // the callback throws, `Fail` finishes it here.
        _isOver = true;
        try {
            _secure(_transfer);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    void Fail(std::string why) {
        Close();
        // Replaces the whole response, so no status or partial body stays beside the error.
        _transfer->Response = {.Error = std::move(why)};
        Over();
    }

    // The response must be filled in before this call, since `IsDone` announces it.
    void Over() {
        _isOver = true;
        _transfer->IsDone = true;
    }

    // May be called again without harm, as the socket is set to -1.
    void Close() {
        if (_socket >= 0) close(_socket);
        _socket = -1;
        _isConnected = false;
    }

    std::shared_ptr<HttpTransfer> _transfer;
    // Refers to the carrier's own member, which outlives the exchanges because the destructor
    // joins the thread first.
    const PlainHttpCarrier::HandOn& _secure;
    Address _address;
    int _redirects = 0;
    std::future<std::vector<Endpoint>> _lookUp;
    std::vector<Endpoint> _endpoints;
    size_t _nextEndpoint = 0;
    int _socket = -1;
    bool _isConnected = false;
    std::string _request;
    size_t _sent = 0;
    /// What came and is not yet read: the head, then pieces of the body.
    std::string _received;
    std::optional<Head> _head;
    std::string _body;
    /// Of the chunk being read, and whether the line end after one is due.
    uint64_t _chunkLeft = 0;
    bool _isAfterChunk = false;
    bool _isComplete = false;
    bool _isOver = false;
    // When the server counts as silent, and when the current connection attempt gives way to the
    // next.
    Clock::time_point _due;
    Clock::time_point _attemptDue;
};

}  // namespace

PlainHttpCarrier::PlainHttpCarrier(HandOn secure)
    : _secure(std::move(secure)), _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // Checked before the thread starts, so a throw leaves none running.
    if (_wake < 0) throw std::system_error(errno, std::generic_category(), "cannot carry HTTP");
    _thread = std::thread{[this] { Run(); }};
}

PlainHttpCarrier::~PlainHttpCarrier() {
    {
        const std::scoped_lock lock{_mutex};
        _isEnding = true;
    }
    Wake();
    // The thread polls `_wake`, so it must have ended before that is closed.
    _thread.join();
    close(_wake);
}

void PlainHttpCarrier::Add(std::shared_ptr<HttpTransfer> transfer) {
    {
        const std::scoped_lock lock{_mutex};
        _added.push_back(std::move(transfer));
    }
    Wake();
}

void PlainHttpCarrier::Wake() const {
    // The count stays readable until `Run` reads it, so a wake-up sent before `poll` is not lost.
    eventfd_write(_wake, 1);
}

void PlainHttpCarrier::Run() {
    std::list<Exchange> exchanges;
    std::vector<pollfd> sockets;
    std::vector<Exchange*> owners;
    while (true) {
        {
            const std::scoped_lock lock{_mutex};
            if (_isEnding) break;
            // `_secure` is called on this thread. The list keeps each exchange in place, so the
            // pointers in `owners` stay good.
            for (auto& transfer : std::exchange(_added, {})) exchanges.emplace_back(std::move(transfer), _secure);
        }
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });

        // The first entry is for waking and has no owner. Both vectors grow together, so an index
        // means the same in each.
        sockets.assign(1, {_wake, POLLIN, 0});
        owners.assign(1, nullptr);
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(LongestWait);
        for (Exchange& exchange : exchanges) {
            if (const auto wanted = exchange.Wanted()) {
                sockets.push_back(*wanted);
                owners.push_back(&exchange);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(exchange.Due() - Clock::now());
            // A deadline that has passed gives 0, not a negative wait, which `poll` would take as
            // endless.
            wait = std::clamp(left, 0ms, wait);
            if (exchange.IsLookingUp()) wait = std::min<std::chrono::milliseconds>(wait, LookUpCheck);
        }
        // The cast drops fractions: with 4.7 ms left, `wait` is 4 and `poll` gets 5. Without the
        // extra one it would wake just early and spin until the deadline.
        poll(sockets.data(), sockets.size(), static_cast<int>(wait.count()) + 1);
        eventfd_t wakes = 0;
        // Sets the count back to zero; otherwise `poll` would return at once from then on.
        if (sockets.front().revents != 0) eventfd_read(_wake, &wakes);

        for (Exchange& exchange : exchanges) {
            const auto shown = std::ranges::find(owners, &exchange);
            // Exchanges without a socket are advanced as well, with 0, so that finished look-ups
            // and passed deadlines are noticed.
            exchange.Advance(shown == owners.end() ? 0 : sockets[shown - owners.begin()].revents);
        }
    }
}

}  // namespace engine

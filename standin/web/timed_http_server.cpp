#include "standin/web/timed_http_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

/// A socket whose reads and writes give up at a deadline. Writing starts the clock again, once.
class TimedStream final : public httplib::Stream {
public:
    TimedStream(socket_t socket, std::chrono::milliseconds limit)
        : _socket(socket), _limit(limit), _deadline(Clock::now() + limit) {}

    bool is_readable() const override { return Await(POLLIN); }
    bool is_writable() const override { return Await(POLLOUT); }

    ssize_t read(char* bytes, size_t size) override {
        return Retry(POLLIN, [&] { return recv(_socket, bytes, size, MSG_DONTWAIT); });
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!std::exchange(_isAnswering, true)) _deadline = Clock::now() + _limit;
        return Retry(POLLOUT, [&] { return send(_socket, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    /// False once the deadline has passed.
    bool Await(short event) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd ready{_socket, event, 0};
            const int count = poll(&ready, 1, static_cast<int>(left));
            if (count > 0) return true;
            if (count < 0 && errno != EINTR) return false;
        }
    }

    template <class Call>
    ssize_t Retry(short event, const Call& call) const {
        for (;;) {
            const ssize_t count = call();
            if (count >= 0 || (errno != EAGAIN && errno != EINTR)) return count;
            if (!Await(event)) return -1;
        }
    }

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
    const std::chrono::milliseconds _limit;
    Clock::time_point _deadline;
    bool _isAnswering = false;
};

}  // namespace

bool TimedHttpServer::process_and_close_socket(socket_t sock) {
    TimedStream stream(sock, _limit);
    bool closedByClient = false;
    const bool served = process_request(stream, true, closedByClient, nullptr);
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return served;
}

}  // namespace standin

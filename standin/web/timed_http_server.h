#pragma once

#include <httplib.h>

#include <chrono>

namespace standin {

/// An HTTP server that serves one request a connection and gives it a time limit as a whole: the request must have
/// arrived within `limit`, and the answer must have left within `limit` after it. The library's own time-outs count
/// only the silence between bytes, so a client that sends one byte at a time could hold a thread for ever.
class TimedHttpServer : public httplib::Server {
public:
    explicit TimedHttpServer(std::chrono::milliseconds limit) : _limit(limit) {}

private:
    bool process_and_close_socket(socket_t sock) override;

    const std::chrono::milliseconds _limit;
};

}  // namespace standin

#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/transport/socket.h"

namespace standin {

/// An HTTP server that serves one request a connection and gives it a time limit as a whole: the request must have
/// arrived within `limit`, and the answer must have left within `limit` after it. The library's own time-outs count
/// only the silence between bytes, so a client that sends one byte at a time could hold a thread for ever.
///
/// One thread reads every request as it arrives, however slowly, and only a request that has arrived whole goes to one
/// of the `workers`, which the library parses from memory and answers into memory. The same thread sends the answer as
/// the client takes it. A slow client, or one that does not read, therefore holds no worker.
class TimedHttpServer : public httplib::Server {
public:
    TimedHttpServer(std::chrono::milliseconds limit, size_t workers);
    ~TimedHttpServer() override { Finish(); }

    /// Drops the requests that are arriving, and waits for the workers. Call it once the server has stopped listening,
    /// before anything that the handlers use has gone.
    void Finish();

private:
    using Clock = std::chrono::steady_clock;

    struct Arriving {
        model::Descriptor Socket;
        Clock::time_point Deadline;
        std::string Bytes;
        bool HasContinued = false;
    };

    struct Departing {
        model::Descriptor Socket;
        Clock::time_point Deadline;
        std::string Bytes;
        size_t Sent = 0;
    };

    /// Called by the library for each accepted connection; it only hands the socket over.
    bool process_and_close_socket(socket_t sock) override;
    void Gather(const std::stop_token& stop);
    /// False once the connection is over, whether or not its request has gone to a worker.
    bool Read(Arriving& request);
    /// Drops the requests that hold the most until those arriving together hold no more than a bound.
    void LimitBytes();
    void Answer(model::Descriptor socket, std::string request);
    /// Sends what the socket takes now. False once the connection is over.
    bool Write(Departing& answer);

    const std::chrono::milliseconds _limit;
    const model::Descriptor _wake;
    std::mutex _mutex;
    std::vector<model::Descriptor> _accepted;
    /// From the workers.
    std::vector<Departing> _answered;
    /// By the order in which they came, oldest first. Only the gathering thread touches it.
    std::map<uint64_t, Arriving> _arriving;
    std::map<uint64_t, Departing> _departing;
    uint64_t _nextId = 0;
    std::unique_ptr<httplib::TaskQueue> _workers;
    std::jthread _gatherer;
    bool _isFinished = false;
};

}  // namespace standin

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct HttpTransfer;

/// The thread that carries http:// transfers over the system's sockets. libcurl and the TLS libraries beneath it hold
/// some 9 MB once loaded, which a game on a local server, whose web host speaks plain HTTP, never needs. A redirect to
/// an https address is handed on to `secure`, from this thread.
class PlainHttpCarrier {
public:
    using HandOn = std::function<void(std::shared_ptr<HttpTransfer>)>;

    explicit PlainHttpCarrier(HandOn secure);
    ~PlainHttpCarrier();

    void Add(std::shared_ptr<HttpTransfer> transfer);

private:
    void Run();
    void Wake() const;

    HandOn _secure;
    std::mutex _mutex;
    std::vector<std::shared_ptr<HttpTransfer>> _added;
    bool _isEnding = false;
    int _wake;
    std::thread _thread;
};

}  // namespace engine

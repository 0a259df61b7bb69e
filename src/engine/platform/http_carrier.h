#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct HttpTransfer;

/// The thread that carries HTTP transfers through libcurl, so that neither their speed nor their set-up depends on the
/// frames.
class HttpCarrier {
public:
    HttpCarrier();
    ~HttpCarrier();

    void Add(std::shared_ptr<HttpTransfer> transfer);

private:
    void Run();

    std::mutex _mutex;
    std::vector<std::shared_ptr<HttpTransfer>> _added;
    void* _multi = nullptr;  // set while the thread can be woken
    bool _isEnding = false;
    std::thread _thread;
};

}  // namespace engine

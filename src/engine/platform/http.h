#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class HttpCarrier;

struct HttpRequest {
    std::string Url;
    /// With a body the request is a POST of JSON; without, a GET.
    std::string JsonBody{};
    /// A longer answer fails the request.
    uint64_t MaxBytes = 16 << 20;
};

struct HttpResponse {
    /// 0 when no whole answer came: no connection, a bad certificate, a server that fell silent.
    int Status = 0;
    std::string Body{};
    /// For the log: why there was no answer.
    std::string Error{};

    bool IsConnectionError() const { return Status == 0; }
    bool IsSuccess() const { return Status >= 200 && Status < 300; }
    /// For the log: the error, or the status.
    std::string Describe() const;
};

/// One request under way, shared with whatever carries it.
struct HttpTransfer {
    HttpRequest Request;
    /// Written before `IsDone` is raised, and read only after.
    HttpResponse Response;
    std::atomic<uint64_t> BytesReceived = 0;
    std::atomic<bool> IsDone = false;
    std::atomic<bool> IsAbandoned = false;
};

/// Asynchronous HTTP(S), with certificates checked and at most five redirects followed, for a GET. Every request ends,
/// at the latest once less than a byte a second has come for twenty seconds. Its callback runs in a later frame, and
/// not at all once its owner has gone.
class Http : public Service {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http() override;

    std::shared_ptr<const HttpTransfer> Send(const Object& owner, HttpRequest request, Callback done);
    void Get(const Object& owner, std::string url, Callback done);
    void PostJson(const Object& owner, std::string url, std::string json, Callback done);

    /// Whether no request awaits its answer.
    bool IsIdle() const { return _pending.empty(); }

    void OnFrame() override;

protected:
    /// Puts the request on the network. Tests override it to answer from a script.
    virtual void Carry(const std::shared_ptr<HttpTransfer>& transfer);

private:
    struct Pending {
        std::shared_ptr<HttpTransfer> Transfer;
        std::shared_ptr<const bool> IsOwnerAlive;
        Callback Done;
    };

    std::vector<Pending> _pending;
    std::unique_ptr<HttpCarrier> _carrier;
};

/// Whether the text is an http or https address, free of blanks and control characters.
bool IsWebUrl(std::string_view text);
/// The text as a JSON string, with its quotes.
std::string QuoteJson(std::string_view text);

}  // namespace engine

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

struct WebRequest {
    std::string Body;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
};

struct WebResponse {
    std::string Body;
    std::string ContentType = "application/json";
    int Status = 200;
};

/// The HTTP server, on a free loopback port. Its threads only carry: handlers run inside `Poll`. A handler that throws
/// is answered with status 400.
class WebHost {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;
    /// Runs a handler, and returns a text if it failed.
    using Boundary = std::function<std::optional<std::string>(const std::function<void()>&)>;

    /// A request that takes longer than `deadline` to arrive, or its answer to leave, is dropped.
    explicit WebHost(std::chrono::milliseconds deadline);
    ~WebHost();

    void Get(const std::string& path, Handler handler) { _handlers["GET " + path] = std::move(handler); }
    void Post(const std::string& path, Handler handler) { _handlers["POST " + path] = std::move(handler); }
    /// The whole address of a path, which starts with a slash.
    std::string Url(std::string_view path = {}) const;

    void Poll(const Boundary& boundary);

private:
    struct Carrier;

    std::map<std::string, Handler> _handlers;
    std::unique_ptr<Carrier> _carrier;
};

}  // namespace standin

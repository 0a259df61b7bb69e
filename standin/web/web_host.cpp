/*
 * Carries HTTP requests from the server's threads to whichever thread calls `Poll`, and the
 * answers back. A server thread queues a call that holds a promise and then blocks on its future;
 * `Poll` takes the queue, runs the handler of the route and fulfils the promise. One mutex guards
 * the queue together with its closed flag. Destruction closes the queue before it stops the
 * server, so that no worker is left waiting for an answer.
 */
#include "standin/web/web_host.h"

#include <fmt/format.h>

#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "standin/web/timed_http_server.h"

namespace standin {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t MaxBodySize = 1 << 20;
/// They only wait for the polling thread, since the requests are read and the answers sent for them.
constexpr size_t Workers = 4;

struct Call {
    std::string Route;
    WebRequest Request;
    std::promise<WebResponse> Answer;
};

WebResponse Failure(int status, std::string text) {
    return {std::move(text), "text/plain; charset=utf-8", status};
}

}  // namespace

/// Hands calls from the server's threads to the polling thread.
struct WebHost::Carrier {
    explicit Carrier(std::chrono::milliseconds deadline) : Http(deadline, Workers) {}

    void Carry(const httplib::Request& request, httplib::Response& response) {
        // The route has the form of the keys in `_handlers`: a GET of "/state" becomes "GET
        // /state".
        Call call{request.method + ' ' + request.path, {request.body}};
        for (const auto& [name, value] : request.headers) {
            std::string lower = name;
            // `std::tolower` is undefined for a negative `char`, hence the cast to unsigned first.
            for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            call.Request.Headers[lower] = value;
        }
        // The future must be taken before the call, and the promise in it, is moved into the
        // queue.
        auto answer = call.Answer.get_future();
        {
            const std::lock_guard lock(Mutex);
            // Checked under the lock that guards the push, so a call is either queued in time for
            // the closing `Take` or refused here.
            if (IsClosed) {
                call.Answer.set_value(Failure(503, "Closing"));
            } else {
                Calls.push_back(std::move(call));
            }
        }
        // Waits with the mutex released; otherwise `Take` could never fetch the call.
        const WebResponse given = answer.get();
        response.status = given.Status;
        response.set_content(given.Body, given.ContentType);
    }

    std::vector<Call> Take(bool close) {
        const std::lock_guard lock(Mutex);
        IsClosed = close;
        return std::exchange(Calls, {});
    }

    TimedHttpServer Http;
    int Port = 0;
    std::mutex Mutex;
    std::vector<Call> Calls;
    bool IsClosed = false;
    std::jthread Thread;
};

WebHost::WebHost(std::chrono::milliseconds deadline) : _carrier(std::make_unique<Carrier>(deadline)) {
    httplib::Server& http = _carrier->Http;
    const auto carry = [carrier = _carrier.get()](const httplib::Request& request, httplib::Response& response) {
        carrier->Carry(request, response);
    };
    // The length is bounded because the library matches paths recursively.
    http.Get(".{1,200}", carry).Post(".{1,200}", carry);
    // Each accepted connection is only handed over.
    http.new_task_queue = [] { return new httplib::ThreadPool(1); };
    http.set_payload_max_length(MaxBodySize);
    http.set_socket_options([](socket_t) {});  // by default another process could share the port
    _carrier->Port = http.bind_to_any_port(Loopback);
    if (_carrier->Port < 0) throw std::runtime_error("The web host cannot listen");
    _carrier->Thread = std::jthread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();  // stopping earlier would do nothing
}

WebHost::~WebHost() {
    // `Finish` waits for the workers, so those blocked in `Carry` must get their answers first.
    for (Call& call : _carrier->Take(true)) call.Answer.set_value(Failure(503, "Closing"));
    _carrier->Http.stop();
    _carrier->Thread.join();
    _carrier->Http.Finish();
}

std::string WebHost::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", Loopback, _carrier->Port, path);
}

void WebHost::Poll(const Boundary& boundary) {
    for (Call& call : _carrier->Take(false)) {
        WebResponse response = Failure(404, "Not found");
        if (const auto handler = _handlers.find(call.Route); handler != _handlers.end()) {
            const auto failure = boundary([&] { response = handler->second(call.Request); });
            // Replaces whatever the handler may have assigned before it failed.
            if (failure) response = Failure(400, *failure);
        }
        call.Answer.set_value(std::move(response));
    }
}

}  // namespace standin

/*
 * Checks the HTTP client against real servers on the loopback address. HttpClient runs a
 * well-behaved httplib server on its own thread, with a handler for each situation, while
 * RawServer sends bytes as given, so that broken or endless answers can be tested. Fetch sends a
 * request and steps the world until the answer arrives, since callbacks run during a step. A
 * request that brings no whole answer is expected to report a connection error with an empty body.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <future>

namespace engine {
namespace {

struct HttpClient : testing::Test {
    HttpClient() {
        Server.Get("/news", [](const auto&, auto& answer) { answer.set_content("fresh", "text/plain"); });
        Server.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/news"); });
        // Base is read when the request comes, by which time it is set. Dropping its first five
        // characters, "http:", lets the scheme be put back in capitals.
        Server.Get("/shouted",
                   [this](const auto&, auto& answer) { answer.set_redirect("HTTP:" + Base.substr(5) + "/news"); });
        Server.Get("/empty", [](const auto&, auto& answer) { answer.status = 204; });
        Server.Get("/local", [](const auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
        // Holds its server thread until the fixture's destructor releases it.
        Server.Get("/silent", [this](const auto&, auto&) { Released.wait(); });
        Server.Post("/echo", [](const auto& request, auto& answer) { answer.set_content(request.body, "text/plain"); });
        Server.Get("/loop", [](const auto&, auto& answer) { answer.set_redirect("/loop"); });
        Server.Get("/dir/file", [](const auto& request, auto& answer) {
            // The redirect gives a query alone, so the client has to keep the path "/dir/file"
            // when it resolves it.
            request.has_param("q") ? answer.set_content("asked", "text/plain") : answer.set_redirect("?q=1");
        });
        Server.Get("/secure", [](const auto&, auto& answer) { answer.set_redirect("https://127.0.0.1:1/"); });
        Server.Get("/pieces", [](const auto&, auto& answer) {
            answer.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // The first call is at offset 0 and sends 70000 bytes, the second at 70000 sends
                // 130000, and the third at 200000 ends the answer.
                if (offset >= 200000) return sink.done(), true;
                const std::string piece(offset == 0 ? 70000 : 130000, offset == 0 ? 'a' : 'b');
                return sink.write(piece.data(), piece.size());
            });
        });
        Base = "http://127.0.0.1:" + std::to_string(Server.bind_to_any_port("127.0.0.1"));
        Serving = std::jthread{[this] { Server.listen_after_bind(); }};
        while (!Server.is_running()) std::this_thread::yield();
    }

    // The silent handler is released first, because the server cannot finish while one of its
    // threads waits. Stopping the server then lets listen_after_bind return, so that Serving can
    // be joined.
    ~HttpClient() override {
        Release.set_value();
        TheWorld.reset();
        Server.stop();
    }

    HttpResponse Fetch(HttpRequest request) {
        // Must live until the answer comes, as a request whose owner is gone is never answered.
        const Object owner;
        std::optional<HttpResponse> response;
        World::Get<Http>().Send(owner, std::move(request), [&](const HttpResponse& given) { response = given; });
        EXPECT_FALSE(response) << "the answer comes in a later frame";
        while (!response) TheWorld->Step(0.01f);
        return *response;
    }

    std::promise<void> Release;
    std::shared_future<void> Released = Release.get_future();
    httplib::Server Server;
    // Declared after Server so that it is destroyed, and thereby joined, first.
    std::jthread Serving;
    std::string Base;
    std::optional<World> TheWorld{std::in_place};
};

TEST_F(HttpClient, GetsPostsAndFollowsRedirects) {
    EXPECT_EQ(Fetch({Base + "/news"}).Body, "fresh");
    EXPECT_EQ(Fetch({Base + "/moved"}).Body, "fresh");
    EXPECT_EQ(Fetch({Base + "/shouted"}).Body, "fresh");
    EXPECT_EQ(Fetch({Base + "/empty"}).Status, 204);
    EXPECT_EQ(Fetch({Base + "/dir/file"}).Body, "asked");
    // The second field is a body, which makes the request a POST.
    EXPECT_EQ(Fetch({Base + "/echo", "{}"}).Body, "{}");
    EXPECT_EQ(Fetch({Base + "/absent"}).Status, 404);
}

TEST_F(HttpClient, ReadsAnAnswerInChunks) {
    const HttpResponse response = Fetch({Base + "/pieces"});
    EXPECT_EQ(response.Body, std::string(70000, 'a') + std::string(130000, 'b'));
    // The first piece fits within the limit and the second goes past it, and the result is an
    // error, not a shortened body.
    EXPECT_TRUE(Fetch({.Url = Base + "/pieces", .MaxBytes = 100000}).IsConnectionError());
}

TEST_F(HttpClient, ReportsWhatGaveNoWholeAnswer) {
    // In turn: a port where nothing is expected to listen, a scheme that is not HTTP, a malformed
    // host, redirects to a file, to itself and to an HTTPS address that does not answer, and a
    // body of 5 bytes where 4 are allowed.
    for (const HttpRequest& request : {HttpRequest{"http://127.0.0.1:1/"},
                                       {"file:///etc/passwd"},
                                       {"http://[::1/"},
                                       {Base + "/local"},
                                       {Base + "/loop"},
                                       {Base + "/secure"},
                                       {.Url = Base + "/news", .MaxBytes = 4}}) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsConnectionError()) << request.Url;
        EXPECT_EQ(response.Body, "");
    }
}

TEST_F(HttpClient, ASilentServerHoldsNothingUpAndAGoneOwnerHearsNothing) {
    auto& http = World::Get<Http>();
    // The service is its own owner here, so the owner is still alive while the request hangs.
    http.Get(http, Base + "/silent", [](const HttpResponse&) { FAIL(); });
    // The owner is a temporary that dies at the end of this statement, before any step could
    // deliver the answer.
    http.Get(Object{}, Base + "/news", [](const HttpResponse&) { FAIL(); });
    EXPECT_EQ(Fetch({Base + "/news"}).Body, "fresh");
    // The silent handler has not been released yet, so this returns only if the client gives up
    // its open request.
    TheWorld.reset();
}

/// What a raw server says on one connection: its text, and then `Piece` after every `Pause` until the client hangs up.
struct RawAnswer {
    // Implicit so that a list of plain strings can serve as a list of answers.
    RawAnswer(const char* text) : Text(text) {}  // NOLINT(google-explicit-constructor)
    RawAnswer(std::string text, std::string piece, std::chrono::milliseconds pause)
        : Text(std::move(text)), Piece(std::move(piece)), Pause(pause) {}

    std::string Text;
    std::string Piece;
    std::chrono::milliseconds Pause{};
};

/// Answers each connection with the next of its answers, whatever was asked, and then hangs up.
class RawServer {
public:
    explicit RawServer(std::vector<RawAnswer> answers) : _answers(std::move(answers)) {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free one, which getsockname reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
        listen(_socket, 4);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        Base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        _serving = std::jthread{[this] {
            // A test must connect once for each answer: with fewer connections the thread stays in
            // accept and the destructor waits for it.
            for (const RawAnswer& answer : _answers) {
                const int client = accept(_socket, nullptr, nullptr);
                std::string asked;
                char bytes[4096];
                // Reads up to the blank line that ends the request's headers. Closing a socket
                // with unread input can reset the connection and lose the answer.
                while (asked.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t count = recv(client, bytes, sizeof bytes, 0);
                    if (count <= 0) break;
                    asked.append(bytes, static_cast<size_t>(count));
                }
                // Without this flag, writing to a client that has hung up would raise SIGPIPE and
                // end the process.
                send(client, answer.Text.data(), answer.Text.size(), MSG_NOSIGNAL);
                pollfd hangUp{client, POLLIN, 0};
                // The poll is also the pause: it returns 0 when the time runs out, and anything
                // else, such as the client closing, ends the loop.
                while (!answer.Piece.empty() && poll(&hangUp, 1, static_cast<int>(answer.Pause.count())) == 0 &&
                       send(client, answer.Piece.data(), answer.Piece.size(), MSG_NOSIGNAL) > 0) {
                }
                close(client);
            }
        }};
    }

    ~RawServer() {
        // Joined before the socket is closed, since the thread accepts on it.
        _serving.join();
        close(_socket);
    }

    std::string Base;

private:
    std::vector<RawAnswer> _answers;
    int _socket;
    std::jthread _serving;
};

TEST_F(HttpClient, ReadsWhatAPlainServerSaysUntilItHangsUpAndNoMore) {
    // Served in this order: three good answers, eight broken ones, and a good one to show that the
    // client still works after them.
    const RawServer server{{
        "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\nServer: old\r\n\r\nall of it",
        "HTTP/1.1 201 Created\r\ncontent-length: 4\r\n\r\nfourgarbage",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\nzz\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello",
        "HTTP/1.1 20",
        "SSH-2.0-OpenSSH\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n",
        "HTTP/1.1 302 Found\r\nLocation: http://[::1/\r\n\r\n",
        "HTTP/1.1 302 Found\r\nLocation: /a\001b\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
    }};
    // The interim 100 answer is skipped. With no length given, the body runs until the server
    // hangs up.
    const HttpResponse whole = Fetch({server.Base + "/"});
    EXPECT_EQ(whole.Status, 200);
    EXPECT_EQ(whole.Body, "all of it");
    const HttpResponse counted = Fetch({server.Base + "/"});
    EXPECT_EQ(counted.Status, 201);
    // The stated length of 4 cuts off what follows.
    EXPECT_EQ(counted.Body, "four");
    EXPECT_EQ(Fetch({server.Base + "/"}).Body, "hello");
    for (int broken = 0; broken < 8; ++broken) {
        const HttpResponse response = Fetch({server.Base + "/"});
        EXPECT_TRUE(response.IsConnectionError()) << broken;
        EXPECT_EQ(response.Body, "") << broken;
    }
    EXPECT_EQ(Fetch({server.Base + "/"}).Body, "ok");
}

TEST_F(HttpClient, AHostThatSendsNextToNothingFailsWithinTwentySeconds) {
    using namespace std::chrono_literals;
    // Never gets past interim answers, so no final status arrives.
    const RawServer flood{{{"", "HTTP/1.1 100 Continue\r\n\r\n", 1s}}};
    // Would need 300 seconds for its 100 bytes, yet is never quiet for much more than 3, so a
    // limit on silence alone could miss it.
    const RawServer trickle{{{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", "x", 3s}}};
    const std::array hosts{&flood, &trickle};
    const Object owner;
    std::vector<std::optional<HttpResponse>> responses(hosts.size());
    // Both requests run at once, so the test waits for one time limit and not for two in a row.
    for (size_t host = 0; host < hosts.size(); ++host) {
        World::Get<Http>().Get(owner, hosts[host]->Base + "/",
                               [&, host](const HttpResponse& response) { responses[host] = response; });
    }
    const auto start = std::chrono::steady_clock::now();
    const auto isWaiting = [&] { return std::ranges::any_of(responses, [](const auto& given) { return !given; }); };
    // Allows 10 seconds of slack, and ends the loop even if an answer never comes.
    while (isWaiting() && std::chrono::steady_clock::now() - start < 20s + 10s) {
        TheWorld->Step(0.01f);
        std::this_thread::sleep_for(10ms);
    }
    for (size_t host = 0; host < hosts.size(); ++host) {
        const HttpResponse response = responses[host].value_or(HttpResponse{.Status = -1});
        EXPECT_TRUE(response.IsConnectionError()) << host;
        EXPECT_EQ(response.Body, "") << host;
    }
    // Which hangs up on the hosts, should they still be heard.
    TheWorld.reset();
}

}  // namespace
}  // namespace engine

#include "engine/platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

namespace engine {
namespace {

struct HttpClient : testing::Test {
    HttpClient() {
        Server.Get("/news", [](const auto&, auto& answer) { answer.set_content("fresh", "text/plain"); });
        Server.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/news"); });
        Server.Get("/local", [](const auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
        Server.Get("/silent", [this](const auto&, auto&) { Released.wait(); });
        Server.Post("/echo", [](const auto& request, auto& answer) { answer.set_content(request.body, "text/plain"); });
        Base = "http://127.0.0.1:" + std::to_string(Server.bind_to_any_port("127.0.0.1"));
        Serving = std::jthread{[this] { Server.listen_after_bind(); }};
        while (!Server.is_running()) std::this_thread::yield();
    }

    ~HttpClient() override {
        Release.set_value();
        TheWorld.reset();
        Server.stop();
    }

    HttpResponse Fetch(HttpRequest request) {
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
    std::jthread Serving;
    std::string Base;
    std::optional<World> TheWorld{std::in_place};
};

TEST_F(HttpClient, GetsPostsAndFollowsRedirects) {
    EXPECT_EQ(Fetch({Base + "/news"}).Body, "fresh");
    EXPECT_EQ(Fetch({Base + "/moved"}).Body, "fresh");
    EXPECT_EQ(Fetch({Base + "/echo", "{}"}).Body, "{}");
    EXPECT_EQ(Fetch({Base + "/absent"}).Status, 404);
}

TEST_F(HttpClient, ReportsWhatGaveNoWholeAnswer) {
    for (const HttpRequest& request : {HttpRequest{"http://127.0.0.1:1/"},
                                       {"file:///etc/passwd"},
                                       {Base + "/local"},
                                       {.Url = Base + "/news", .MaxBytes = 4}}) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsConnectionError()) << request.Url;
        EXPECT_EQ(response.Body, "");
    }
}

TEST_F(HttpClient, ASilentServerHoldsNothingUpAndAGoneOwnerHearsNothing) {
    auto& http = World::Get<Http>();
    http.Get(http, Base + "/silent", [](const HttpResponse&) { FAIL(); });
    http.Get(Object{}, Base + "/news", [](const HttpResponse&) { FAIL(); });
    EXPECT_EQ(Fetch({Base + "/news"}).Body, "fresh");
    TheWorld.reset();
}

}  // namespace
}  // namespace engine

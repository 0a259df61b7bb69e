/*
 * Checks the command line, the deployment file and the services that the platform provides:
 * device, browser, locales, sign-in and purchase backend. The fixture's Start writes a deployment
 * file, makes a fresh world and fills it from the options, so it comes before any lookup in the
 * world. HTTP answers are scripted by URL, and the tests step the world before they look at what a
 * callback received.
 */
#include "engine/platform/platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/browser.h"
#include "engine/platform/deployment.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/locales.h"
#include "engine/platform/purchase_backend.h"
#include "engine/platform/sign_in.h"
#include "tests/support/scripted_http.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Arguments = std::vector<const char*>;

TEST(ProgramOptions, ReadsGoodOnesAndNamesBadOnes) {
    const Options options = ParseOptions(Arguments{"--size", "800x600", "--data-dir", "d", "--speed", "2.5"}, true);
    EXPECT_EQ(std::tuple(options.Width, options.Height, options.Speed), std::tuple(800, 600, 2.5f));
    // With no deployment file named, it is looked for in the data folder.
    EXPECT_EQ(options.DeploymentFile, "d/deployment.json");

    // The message must name the option at fault, which is the first argument of each case.
    for (const Arguments& bad : {Arguments{"--size"},
                                 {"--size", "800"},
                                 {"--size", "0x600"},
                                 {"--size", "800x600x"},
                                 {"--speed", "0"},
                                 {"--speed", "nan"},
                                 {"--data-dir", ""},
                                 {"--colour", "red"}}) {
        EXPECT_THAT([&] { ParseOptions(bad, true); }, ThrowsMessage<StartError>(HasSubstr(bad[0])));
    }
    // The same option is accepted above, where the second argument is true; left at its default,
    // the option is refused.
    EXPECT_THROW(ParseOptions(Arguments{"--speed", "2"}), StartError);
}

struct Platform : testing::Test {
    // Can be called again in one test: emplace destroys the old world first, while the folder and
    // options stay, which amounts to a restart on the same data.
    void Start(std::string_view deployment = R"({"NewsUrl":"http://news.test/"})") {
        WritePrivateFile(Given.DeploymentFile, deployment);
        TheWorld.emplace();
        ProvidePlatform(Given);
    }

    // The order of the members matters: the options take their paths from the folder, and the
    // world, declared last, is destroyed while the folder still exists.
    TemporaryFolder Folder;
    Options Given{.DeploymentFile = Folder.Path() / "d.json", .DataFolder = Folder.Path() / "data", .IsDriven = true};
    std::optional<World> TheWorld;
};

TEST_F(Platform, ReadsAnyKeyOfTheDeployment) {
    Start(R"({"NewsUrl":"https://a.test/n","Site":"http://b.test/","Port":9080,"Ids":["x","y"],"None":null})");
    const auto& deployment = World::Get<Deployment>();
    EXPECT_EQ(deployment.Int("Port"), 9080);
    // A dot steps into a list, counting from 0, so "Ids.1" is the second entry.
    EXPECT_EQ(deployment.Text("Ids.1"), "y");
    // A null reads as if the key were absent, so the fallback is given.
    EXPECT_EQ(deployment.Text("None", "absent"), "absent");
    // The slash that ends the site and the one that begins the path become a single slash.
    EXPECT_EQ(deployment.Url("Site", "/tos"), "http://b.test/tos");
    // A missing base gives an empty address, not the bare path.
    EXPECT_EQ(deployment.Url("Other", "/tos"), "");
}

TEST_F(Platform, RefusesABadDeploymentOrDataFolder) {
    // Each deployment text is paired with words that the error must contain.
    for (const auto& [text, fault] :
         std::map<std::string, std::string>{{"", "not a JSON object"},
                                            {"[]", "not a JSON object"},
                                            {"{}", "NewsUrl"},
                                            {R"({"NewsUrl":"file:///etc/passwd"})", "NewsUrl"},
                                            {R"({"NewsUrl":"http://a.test","ContentUrl":7})", "ContentUrl"}}) {
        // Gives the lambda below an ordinary variable to capture instead of a structured binding.
        const std::string& deployment = text;
        EXPECT_THAT([&] { Start(deployment); }, ThrowsMessage<StartError>(HasSubstr(fault)));
    }
    // The path is that of a folder, which exists but cannot be read as a file.
    EXPECT_THAT([&] { Deployment{Folder.Path()}; }, ThrowsMessage<StartError>(HasSubstr("cannot be read")));
    // Start writes the deployment to this path first, so a regular file stands where the data
    // folder should be made.
    Given.DataFolder = Given.DeploymentFile;
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<StartError>(HasSubstr("data folder")));
}

TEST_F(Platform, TheIdentifierIsRandomPrivateAndLasting) {
    Start();
    const std::string identifier = World::Get<Device>().UniqueIdentifier();
    // A device made on its own gets another identifier, so the value does not come from the
    // machine.
    EXPECT_NE(identifier, Device{}.UniqueIdentifier());
    EXPECT_EQ(std::filesystem::status(Given.DataFolder).permissions(), std::filesystem::perms::owner_all);
    // The new world can know the old identifier only from the data folder.
    Start();
    EXPECT_EQ(World::Get<Device>().UniqueIdentifier(), identifier);
}

TEST_F(Platform, OpensOnlyWebPages) {
    Start();
    // The good address has to come first: each later one is refused, which shows in the last
    // opened page staying the same.
    for (const char* url : {"https://a.test/tos", "file:///etc/passwd", "--help", "http://a.test/ b", ""}) {
        World::Get<Browser>().Open(url);
        EXPECT_EQ(World::Get<Browser>().LastOpened(), "https://a.test/tos");
    }
}

TEST_F(Platform, AnUnknownLocaleSelectsTheFirst) {
    Start();
    auto& locales = World::Get<Locales>();
    std::vector<std::string> changes;
    locales.Changed.Add(locales, [&](const Locale& locale) { changes.push_back(locale.Code); });
    // Index 0 is already selected and reports nothing, 1 reports "ru", the second 1 nothing, 99
    // falls back to the first and reports "en", and -1 falls back to the same one and reports
    // nothing.
    for (const int index : {0, 1, 1, 99, -1}) locales.Select(index);
    EXPECT_THAT(changes, ElementsAre("ru", "en"));
}

TEST_F(Platform, SignInSucceedsOnlyWithACodeFromTheService) {
    Start();
    auto& http = ScriptedHttp::Install();
    const Object owner;
    const auto anotherCode = [&](bool reauthenticate) {
        // Stays as it is if the callback never runs, which tells silence from a refusal, given as
        // an empty code.
        std::string code = "no answer";
        SignIn::Current().GetAnotherServerAuthCode(owner, reauthenticate,
                                                   [&](const std::string& given) { code = given; });
        TheWorld->Step(0.01f);
        return code;
    };
    EXPECT_EQ(anotherCode(true), "") << "the deployment names no service";

    const std::string url = "http://sign-in.test/";
    World::Get<Deployment>().Set("SignInUrl", url);
    // A code in a refused answer does not count, nor does a good status without a code or with a
    // body that is not JSON.
    for (const HttpResponse& refusal : {HttpResponse{403, R"({"AuthCode":"c"})"}, {200, "{}"}, {200, "<html>"}}) {
        http.Answers[url] = refusal;
        EXPECT_EQ(anotherCode(true), "");
    }

    http.Answers[url] = {200, R"({"AuthCode":"c"})"};
    SignIn::Current().Configure("a\"b");
    // Has to run before the next call, which passes true and thereby signs in; after that, false
    // is enough until SignOut.
    EXPECT_EQ(anotherCode(false), "") << "nobody is signed in";
    EXPECT_EQ(anotherCode(true), "c");
    EXPECT_EQ(http.Requests.back().JsonBody,
              R"({"DeviceId":")" + World::Get<Device>().UniqueIdentifier() + R"(","Scope":"a\u0022b"})");
    EXPECT_EQ(anotherCode(false), "c");
    SignIn::Current().SignOut();
    EXPECT_EQ(anotherCode(false), "");
}

TEST_F(Platform, TheBackendTellsARefusedReceiptFromOneThatMayYetBeCredited) {
    Start();
    World::Get<Deployment>().Set("PurchaseBackendUrl", "http://backend.test");
    auto& http = ScriptedHttp::Install();
    // NotKnown stands for answers that settle nothing, after which the purchase may still be
    // credited.
    enum Outcome { Credited, CreditedBefore, Refused, NotKnown };
    // Only a 400 or 404 with a JSON error counts as a refusal here. The other error statuses leave
    // the matter open even when they carry such an error, and so does a 400 in plain text.
    const std::vector<std::pair<HttpResponse, Outcome>> answers{
        {{200, R"({"Credited":true})"}, Credited},
        {{400, R"({"Error":"AlreadyRedeemed","Message":"Redeemed before."})"}, CreditedBefore},
        {{400, R"({"Error":"InvalidReceipt","Message":"The receipt is not valid."})"}, Refused},
        {{404, R"({"Error":"UnknownProduct"})"}, Refused},
        {{.Error = "connection reset"}, NotKnown},
        {{200, ""}, NotKnown},
        {{200, R"({"Credited":false})"}, NotKnown},
        {{502, "<html>Bad gateway</html>"}, NotKnown},
        {{503, R"({"Error":"Maintenance"})"}, NotKnown},
        {{429, R"({"Error":"Throttled"})"}, NotKnown},
        {{401, R"({"Error":"SessionExpired"})"}, NotKnown},
        {{403, R"({"Error":"Forbidden"})"}, NotKnown},
        {{400, "Sign in first."}, NotKnown},
    };
    const Object owner;
    for (const auto& [answer, expected] : answers) {
        http.Answers["http://backend.test/validate"] = answer;
        // Empty for each answer, so a callback that never runs fails the comparison instead of
        // passing on the previous outcome.
        std::optional<Outcome> outcome;
        // An empty failure means success, so it is tested before its fields are read.
        PurchaseBackend::Current().ValidatePurchase(owner, {}, [&](const PurchaseBackend::Failure& failure) {
            outcome = !failure                     ? Credited
                      : failure->IsAlreadyRedeemed ? CreditedBefore
                      : failure->IsRefused         ? Refused
                                                   : NotKnown;
        });
        TheWorld->Step(0.01f);
        EXPECT_EQ(outcome, expected) << answer.Status << " " << answer.Body;
    }
}

TEST_F(Platform, TheBackendTakesNothingButItsReportFromAFailedAnswer) {
    Start();
    World::Get<Deployment>().Set("PurchaseBackendUrl", "http://backend.test");
    auto& http = ScriptedHttp::Install();
    const Object owner;
    // A body that would be a good login and a good catalog, sent with status 500 so that nothing
    // in it may be used.
    const std::string catalog = R"({"Session":"s","Catalog":[{"ItemId":"vyr_iap_300d"}]})";
    http.Answers["http://backend.test/login"] = {500, catalog};
    http.Answers["http://backend.test/catalog"] = {500, catalog};
    PurchaseBackend::Failure loggedIn;
    PurchaseBackend::Current().LogIn(owner, "code", [&](const auto& failure) { loggedIn = failure; });
    // Tells a callback that never ran from one that was given an empty list.
    std::optional<size_t> items;
    PurchaseBackend::Current().GetCatalogItems(owner, [&](const auto& failure, std::vector<CatalogItem> given) {
        EXPECT_TRUE(failure);
        items = given.size();
    });
    TheWorld->Step(0.01f);
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(loggedIn->Report, "HTTP status 500");
    EXPECT_EQ(items, 0u);

    // The login's effect cannot be seen directly, so another request is made to show which session
    // it carries.
    PurchaseBackend::Current().ValidatePurchase(owner, {}, [](const auto&) {});
    TheWorld->Step(0.01f);
    EXPECT_THAT(http.Requests.back().JsonBody, testing::StartsWith(R"({"Session":"",)")) << "no session was had";
}

}  // namespace
}  // namespace engine

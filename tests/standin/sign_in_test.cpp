/*
 * Follows a player's way in: the deployment file leads to the web pages and server ports, the
 * login server checks versions and gives a token, and the main server opens the account for that
 * token. The tests of OverEitherTransport run once over UDP and once over TCP. The later ones
 * cover which token counts, and the short-lived codes of the platform sign-in, which log a device
 * in or link it to an account.
 */
#include <fstream>

#include "model/json/json.h"
#include "model/rules/helpers.h"
#include "standin/core/digest.h"
#include "standin/tables/tables.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;
using namespace testing;

class OverEitherTransport : public WithParamInterface<Protocol>, public StandinTest {
public:
    OverEitherTransport() : StandinTest(false, GetParam()) {}
};

// Names each run after its transport, so that a failure shows which of the two broke.
INSTANTIATE_TEST_SUITE_P(, OverEitherTransport, Values(Protocol::Udp, Protocol::Tcp),
                         [](const auto& info) { return info.param == Protocol::Tcp ? "Tcp" : "Udp"; });

TEST_P(OverEitherTransport, TheDeploymentLeadsToTheNewsAndTheServers) {
    // Reads the file from disk, as a program outside the server would, instead of asking the realm
    // for its values.
    std::ifstream file(Realm().Options.DataDir / "deployment.json");
    const auto deployment = FromJson<Map<std::string>>(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_EQ(deployment.Get("ConnectionKey"), Realm().ConnectionKey);
    // The news page carries the connection settings: the protocol as a number, 1 for TCP and 0 for
    // UDP, and the ports that the servers really listen on.
    EXPECT_THAT(Get(deployment.Get("NewsUrl")).Body,
                AllOf(HasSubstr(GetParam() == Protocol::Tcp ? "\"Protocol\":1" : "\"Protocol\":0"),
                      HasSubstr(fmt::format("\"LoginPort\":{}", Realm().Login.Port())),
                      HasSubstr(fmt::format("\"MainPort\":{}", Realm().Main.Port()))));
    EXPECT_THAT(Get(Realm().Web.Url("/api/vyr/news.html")).Body, StartsWith("Welcome"));

    const std::string content = deployment.Get("ContentUrl");
    const std::string pack = Get(content + "/packs/banners.xml").Body;
    // The manifest has to describe the very bytes that are served, so size and hash are worked out
    // from the downloaded pack.
    EXPECT_THAT(Get(content + "/manifest.json").Body,
                HasSubstr(fmt::format(R"("Size":{},"Sha256":"{}")", pack.size(), Sha256(pack))));
    // A path that climbs out of the content must not reach the account database.
    EXPECT_EQ(Get(content + "/../accounts.sqlite").Status, 404);
}

TEST_P(OverEitherTransport, TablesAreSentOnlyToACurrentClientThatLacksThem) {
    // The client checks once a connection.
    EXPECT_TRUE(Connect(ServerKind::Login).Ask(VersionCheckModel{.ClientBuildVersionCode = 55}).IsUpdateClient);
    TestClient& current = Connect(ServerKind::Login);
    // Build 56 with the current table version lacks nothing, so no tables may follow.
    EXPECT_FALSE(current.Ask(VersionCheckModel{.ClientBuildVersionCode = 56, .ClientBigDataVersion = Tables::Version})
                     .IsUpdateBigData);
    // The login carries a version code of its own, and 55 is turned away even though this
    // connection passed its version check with 56.
    EXPECT_TRUE(current.Ask(LoginModels::LoginModel{.Auth = "device", .LoginType = 1, .VersionCode = 55}).Update);
    EXPECT_FALSE(current.HasReceived(ModelType::BigDataCard));

    TestClient& client = Connect(ServerKind::Login);
    // Reports no table version, which counts as lacking the tables.
    EXPECT_TRUE(client.Ask(VersionCheckModel{.ClientBuildVersionCode = 56}).IsUpdateBigData);
    EXPECT_THAT(client.Await<BigDataCardModel>().List, Not(IsEmpty()));
    EXPECT_THAT(client.Await<BigDataEquipModel>().List, SizeIs(198));
    EXPECT_THAT(client.Await<BigDataHeroModel>().CostumeList, Not(IsEmpty()));
    EXPECT_THAT(client.Await<BigDataNpcModel>().List, Not(IsEmpty()));
    // The version sent with the tables is the one that spared the client above from receiving
    // them.
    EXPECT_EQ(client.Await<BigDataQuestModel>().Version, Tables::Version);
}

TEST_P(OverEitherTransport, AnAccountSurvivesARestart) {
    TestClient& client = SignIn();
    // Quotes, SQL and Cyrillic letters in one name: it has to be stored as plain text, byte for
    // byte.
    client.Send(ChangeUsernameModel{.NewName = "Ро'); DROP"});
    client.Send(TutorialSaveModel{.Key = "FirstBattle"});
    client.Send(CutsceneSaveModel{.Key = "1-1"});
    const Map<ColumnValue> before = client.Reload().QueryParams();

    Restart();
    // Logs in and resumes in two steps, because only the login's answer tells whether the account
    // is new.
    const auto login = LogIn("device");
    EXPECT_FALSE(login.NewPlayer);
    const Player& after = *Resume(login.Token).Account;
    EXPECT_EQ(after.PlayerName, "Ро'); DROP");
    EXPECT_TRUE(after.GetTutorialComplete("FirstBattle") && after.GetCutsceneComplete("1-1"));
    // Compares column by column, so that a field which is not saved or loaded properly is named in
    // the failure.
    for (const auto& [column, value] : after.QueryParams()) EXPECT_TRUE(value == before.Get(column)) << column;
    EXPECT_NE(SignIn("another device").Account->PlayerId, after.PlayerId);
}

TEST_F(StandinTest, OnlyTheLatestTokenOpensAnAccount) {
    const std::string stale = LogIn("device").Token;
    // This second login of the same device gives a new token, which makes the one above stale.
    TestClient& first = SignIn("device");
    // Neither an old token, nor an empty one, nor the account's own PlayerId may open it.
    for (const std::string& token : {stale, std::string(), first.Account->PlayerId.Text()}) {
        TestClient& stranger = Connect(ServerKind::Main);
        // Naming the player in the request is not enough on a connection that has not signed in.
        EXPECT_EQ(stranger.Refused(ChangeUsernameModel{.PlayerId = first.Account->PlayerId, .NewName = "Mallory"}),
                  "You are not signed in.");
        stranger.Send(IdleModels::LoginModel{.LoginId = token});
        EXPECT_FALSE(stranger.Await<ConnectionStateModel>().IsConnected);
    }

    TestClient& other = SignIn("another device");
    // The server goes by the connection and not by the PlayerId in the request, so this renames
    // the sender's own account.
    other.Send(ChangeUsernameModel{.PlayerId = first.Account->PlayerId, .NewName = "Mallory"});
    EXPECT_EQ(other.Reload().PlayerName, "Mallory");
    EXPECT_EQ(first.Reload().PlayerName, "");

    TestClient& second = SignIn("device");
    // The newer connection pushes the older one out, which is told why before it is closed.
    EXPECT_EQ(first.Await<ErrorModel>().Message, Helpers::DisconnectMessage);
    Until([&] { return first.IsClosed; });
    EXPECT_EQ(second.Reload().PlayerId, first.Account->PlayerId);
}

class PlatformSignInTest : public StandinTest {
public:
    // Stands in for the platform's sign-in: posts the device's id and takes the one-time code from
    // the answer.
    std::string CodeFor(const std::string& device) {
        const auto answer = Post(Realm().Deployment.Get("SignInUrl"), ToJson(Map<std::string>{{"DeviceId", device}}));
        return FromJson<Map<std::string>>(answer.Body).Get("AuthCode");
    }

    // Gives the bare return code: 200 when linked, 400 for a code that is not known, 1011 when the
    // device already belongs to another account.
    int32_t Link(TestClient& client, const std::string& code, bool overwrite = false) {
        return client.Ask(LinkAccountModel{.AccountType = 2, .LinkAccountAuth = code, .Overwrite = overwrite})
            .ReturnCode;
    }
};

TEST_F(PlatformSignInTest, ACodeWorksOnceAndNotForLong) {
    const std::string code = CodeFor("phone");
    EXPECT_TRUE(LogIn(code, 2).Success);
    EXPECT_FALSE(LogIn(code, 2).Success);
    // The device's id is not itself a code, so knowing it does not log anyone in.
    EXPECT_FALSE(LogIn("phone", 2).Success);
    EXPECT_FALSE(LogIn("", 1).Success);
    const std::string late = CodeFor("phone");
    // An unused code has run out after an hour.
    Clock.Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(LogIn(late, 2).Success);
    EXPECT_EQ(Post(Realm().Deployment.Get("SignInUrl"), "{}").Status, 400);
}

TEST_F(PlatformSignInTest, LinkingTakesOverOnlyWhenAskedTo) {
    TestClient& first = SignIn("first");
    TestClient& second = SignIn("second");
    EXPECT_EQ(Link(first, "guess"), 400);
    // Each attempt fetches a fresh code, since a used one would fail for that reason alone.
    EXPECT_EQ(Link(first, CodeFor("phone")), 200);
    EXPECT_EQ(Link(second, CodeFor("phone")), 1011);
    EXPECT_TRUE(first.Reload().IsLinkedAccount());
    // With Overwrite the link moves: the first account loses it, and the phone's next login opens
    // the second.
    EXPECT_EQ(Link(second, CodeFor("phone"), true), 200);
    EXPECT_FALSE(first.Reload().IsLinkedAccount());
    EXPECT_EQ(Resume(LogIn(CodeFor("phone"), 2).Token).Account->PlayerId, second.Account->PlayerId);
}

}  // namespace
}  // namespace standin

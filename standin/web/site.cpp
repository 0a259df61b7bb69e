/*
 * Tells clients where the game servers listen, and serves a few pages of plain text. The
 * configuration is made from the realm anew for each request, while the pages are constants. The
 * addresses of both go into the realm's deployment settings, from which other parts can learn
 * them.
 */
#include "model/json/json.h"
#include "standin/core/realm.h"
#include "standin/features.h"

namespace standin {
namespace {

// The loopback address: a client that is given it looks for the servers on its own machine.
constexpr const char* Host = "127.0.0.1";
// Despite its ending, this path answers with the configuration as JSON. The news as readable text
// is at PlainNewsPath.
constexpr const char* NewsPath = "/api/vyr/newsv2.html";
constexpr const char* PlainNewsPath = "/api/vyr/news.html";
constexpr const char* StorePath = "/store";

constexpr const char* NewsText =
    "Welcome to Dunmarrow!\n\n"
    "Five chapters of adventure are open, each on three difficulties. The hunts, the Void and the world boss are "
    "renewed every day, and the arena awaits those who would rather cross swords with each other.\n\n"
    "You are playing on servers that run on your own machine. Your progress is kept between games.";

constexpr std::pair<const char*, const char*> Pages[] = {
    {PlainNewsPath, NewsText},
    {"/privacy-policy", "Privacy policy\n\nThese servers run on your own machine. Nothing that they store leaves it."},
    {"/tos", "Terms of service\n\nThese servers are for development and testing. No real money moves on them."},
    {StorePath, "This is where a deployment names the game's page in its app store."},
};

// Describes four servers, each with an address and a port of its own. The addresses default to
// Host, while the ports stay 0 until ConfigurationOf fills them in.
struct ServerEntry {
    int32_t Id = 0;
    std::string ServerLocation;
    bool IsOnline = true;
    std::string BattleIPAddress = Host, LoginIPAddress = Host, MainIPAddress = Host, ChatIPAddress = Host;
    int32_t BattlePort = 0, LoginPort = 0, MainPort = 0, ChatPort = 0;

    FIELDS(Id, ServerLocation, IsOnline, BattleIPAddress, LoginIPAddress, MainIPAddress, ChatIPAddress, BattlePort,
           LoginPort, MainPort, ChatPort)
};

struct Configuration {
    std::string News = NewsText;
    int32_t Protocol = 0;
    model::List<ServerEntry> Servers;
    std::string Announcement = "The gates of Dunmarrow stand open.";

    FIELDS(News, Protocol, Servers, Announcement)
};

/// Both entries lead to the same servers; there are two so that one can be chosen.
Configuration ConfigurationOf(const Realm& realm) {
    // Protocol is 1 for TCP and 0 for any other transport. The members not named here keep their
    // defaults, which is how the news and the announcement get their text.
    Configuration configuration{.Protocol = realm.Options.Transport == Protocol::Tcp ? 1 : 0};
    for (const char* location : {"Highmoor", "Saltmarsh"}) {
        // The count is read before the entry is added, so Highmoor gets the id 0 and Saltmarsh 1.
        configuration.Servers.Add({.Id = configuration.Servers.Count(),
                                   .ServerLocation = location,
                                   .BattlePort = realm.Battle.Port(),
                                   .LoginPort = realm.Login.Port(),
                                   .MainPort = realm.Main.Port(),
                                   .ChatPort = realm.Chat.Port()});
    }
    return configuration;
}

}  // namespace

void AddSite(Realm& realm) {
    // Built on request and not here, so the ports are those the servers have when a client asks.
    realm.Web.Get(NewsPath, [&realm](const WebRequest&) { return WebResponse{model::ToJson(ConfigurationOf(realm))}; });
    for (const auto& page : Pages) {
        // The reference stays good after the loop because Pages has static storage.
        realm.Web.Get(page.first, [&page](const WebRequest&) {
            return WebResponse{page.second, "text/plain; charset=utf-8"};
        });
    }
    realm.Deployment["NewsUrl"] = realm.Web.Url(NewsPath);
    realm.Deployment["SiteUrl"] = realm.Web.Url();
    realm.Deployment["StoreUrl"] = realm.Web.Url(StorePath);
    realm.Deployment["GameServerHost"] = Host;
    realm.Deployment["TestServerIp"] = Host;
}

}  // namespace standin

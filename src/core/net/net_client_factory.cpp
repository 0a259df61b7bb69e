/*
 * Finds the address, port, protocol and key for a connection, and builds its client through the
 * world's registered factory, so a replaced service changes what GetClient returns. The server
 * entry is looked up anew for each client, so a changed login choice takes effect from the next
 * connection.
 */
#include "core/net/net_client_factory.h"

#include "core/net/news_server_result.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/platform/deployment.h"

namespace game {

const ServerResult& NewsServerResult::ChosenServer() const {
    // With ids 3 and 5 in the list, a saved 5 picks the second entry, while a saved 9 matches
    // nothing and falls back to the first.
    const auto chosen = std::ranges::find(Servers, Prefs::LoginServer.Get(), &ServerResult::Id);
    return chosen != Servers.end() ? *chosen : Servers.front();
}

NetClientFactory::ServerData::ServerData(ClientServerType type) : Key(ConnectionKey()) {
    const NewsServerResult& configuration = *Globals::Get().NewsServerResult;
    const ServerResult& server = configuration.ChosenServer();
    if (configuration.Protocol == 1) Protocol = ServerType::TcplinkClient;
    std::tie(Ip, Port) = [&] {
        switch (type) {
            case ClientServerType::Main: return std::pair{server.MainIPAddress.Text(), server.MainPort};
            case ClientServerType::Login: return std::pair{server.LoginIPAddress.Text(), server.LoginPort};
            case ClientServerType::Battle: return std::pair{server.BattleIPAddress.Text(), server.BattlePort};
            // Chat is the one type that lands here; a type added later would get the chat address
            // too.
            default: return std::pair{server.ChatIPAddress.Text(), server.ChatPort};
        }
    }();
}

std::unique_ptr<IClientManager> NetClientFactory::GetClient(ClientServerType type, IEventListener& listener) {
    return World::Get<NetClientFactory>().Build(type, listener);
}

std::string NetClientFactory::ConnectionKey() {
    return World::Get<Deployment>().Text("ConnectionKey");
}

std::unique_ptr<IClientManager> NetClientFactory::Build(ClientServerType type, IEventListener& listener) {
    const ServerData server{type};
    return Factory::BuildClient(server.Ip, server.Port, server.Protocol, listener, server.Key, false);
}

}  // namespace game

#pragma once

#include "core/net/news_server_result.h"

namespace game {

/// Restarts the start scene on another server, where the player chooses a sign-in method afresh.
void SwitchServer(int32_t id);

/// One row of the server list. A server that is offline can still be chosen.
class ServerObject : public Component {
public:
    void Show(const ServerResult& entry);
    void Click() const { SwitchServer(_id); }

    Handle<Label> Title, Status;
    Handle<engine::Button> Button;
    WIRED(Title, Status, Button)
    Color OnlineColor, OfflineColor;
    CONFIGURED(OnlineColor, OfflineColor)

private:
    int32_t _id = 0;
};

/// Lists the servers by id, for the player to choose one. A row shows one server after another as the list scrolls.
class ServerPanel : public Component {
public:
    /// `onExit` runs if the player leaves without choosing.
    void Show(const List<ServerResult>& servers, Action onExit = {});
    void Close() { SetActive(false); }

    Handle<Button> ExitBtn;
    Handle<VirtualList> Holder;
    WIRED(ExitBtn, Holder)

private:
    std::vector<ServerResult> _servers;
};

}  // namespace game

#pragma once

#include "core/start/start_manager_base.h"

namespace game {

/// The earlier start screen, which needs no configuration: plain news, and two fixed servers over reliable UDP.
class StartGameManager : public StartManagerBase {
public:
    Handle<Node> ServerPanel;
    Handle<Button> ExitServerPanelBtn, EastUSServerBtn, TestDevServerBtn, ServersBtn;
    WIRED(ServerPanel, ExitServerPanelBtn, EastUSServerBtn, TestDevServerBtn, ServersBtn)
    int LoginPort = 9080;
    CONFIGURED(LoginPort)

private:
    void OnCreate() override;
    void OnStart() override;
    std::unique_ptr<IClientManager> OpenConnection() override;
    void OnTableReceived(std::string_view name) override;
    void ShowFault(ConnectionFault fault, const std::string& detail) override;

    void ChooseFirstRunDisplay();
    void GetNewsRequest();
    void ShowServers();
};

}  // namespace game

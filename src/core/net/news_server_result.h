#pragma once

#include "core/prelude.h"

namespace game {

/// One entry of the server list.
struct ServerResult {
    int32_t Id = 0;
    String ServerLocation;
    /// False during maintenance.
    bool IsOnline = false;
    String BattleIPAddress, LoginIPAddress, MainIPAddress, ChatIPAddress;
    int32_t BattlePort = 0, LoginPort = 0, MainPort = 0, ChatPort = 0;

    FIELDS(Id, ServerLocation, IsOnline, BattleIPAddress, LoginIPAddress, MainIPAddress, ChatIPAddress, BattlePort,
           LoginPort, MainPort, ChatPort)
};

/// The configuration that the news endpoint gives.
struct NewsServerResult {
    String News;
    /// 1 is TCP, anything else reliable UDP.
    int32_t Protocol = 0;
    List<ServerResult> Servers;
    String Announcement;

    FIELDS(News, Protocol, Servers, Announcement)

    /// The entry that the player chose, or else the first. Throws if there is none.
    const ServerResult& ChosenServer() const;
};

}  // namespace game

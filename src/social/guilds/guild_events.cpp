/*
 * Applies the server's guild replies to the home screen: each handler lifts the loading screen,
 * then opens, redraws or closes the guild panels.
 */
#include "social/guilds/guild_events.h"

#include "core/home/main_screen_manager.h"
#include "core/state/globals.h"
#include "social/chat/chat_manager.h"
#include "social/guilds/guild_list_panel.h"
#include "social/guilds/guild_panel.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

void CloseGuild(MainScreenManager& manager) {
    manager.UiContainer->GuildPanel->Close();
    manager.SetLoadingScreen(false);
}

}  // namespace

void GetAllGuildsEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    manager.UiContainer->GuildListPanel->Show(manager, reply.Result);
}

void GetGuildEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    // The refreshed player must reach Globals before the chat call below, which compares the guild
    // there with the one it follows.
    if (reply.Refresh) {
        manager.SetPlayer(reply.Refresh);
        Globals::Get().SetPlayer(*reply.Refresh);
    }
    manager.ChatPersistor->NetworkPersistor->EnsureGuildChannel();
    // A reply without a guild still updates the player and the chat channel, but leaves the panels
    // as they are.
    if (!reply.Result) return;
    manager.UiContainer->GuildListPanel->Close();
    manager.UiContainer->GuildPanel->Show(manager, reply);
}

void LeaveGuildEvent::OnHome(const Model&, const Sender&, MainScreenManager& manager) {
    CloseGuild(manager);
}

void DisbandGuildEvent::OnHome(const Model&, const Sender&, MainScreenManager& manager) {
    CloseGuild(manager);
}

}  // namespace game

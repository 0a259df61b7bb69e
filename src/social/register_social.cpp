/*
 * Enters the chat, guild, leaderboard and player-viewing components, together with the handlers of
 * their events, in the registrar that the caller passes in.
 */
#include "core/registrar.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_manager.h"
#include "social/chat/party_chat_bar.h"
#include "social/guilds/guild_events.h"
#include "social/guilds/guild_icons.h"
#include "social/guilds/guild_list_panel.h"
#include "social/guilds/guild_panel.h"
#include "social/players/player_lists.h"
#include "social/players/player_viewer_panel.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/navigation/navigation_panel.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/shell_widgets.h"

namespace game {

// The types go in as template arguments and no instance is passed. A new type of this area is
// named in one of these lists, and its header included above. Components and event handlers go to
// two separate members of the registrar.
void RegisterSocial(Registrar& add) {
    add.Components.Add<ChatManager, ChatLine, ChatPlayerObj, LineChatOnClickListener, PartyChatBar>();
    add.Components.Add<GuildListPanel, GuildListObject, CloseablePopup, GuildIconHolder, GuildIcon>();
    add.Components.Add<GuildPanel, GuildPlayerObject, GuildSocialObject>();
    add.Components.Add<SocialPanel, LeaderboardPanel, SocialObject, PlayerViewerPanel>();
    add.Components.Add<SocialAdapter, LeaderboardAdapter, SocialListAdapter>();
    add.Components.Add<PlayerViewerPopup, NavigationPanel>();
    add.Handlers.Add<GetAllGuildsEvent, GetGuildEvent, LeaveGuildEvent, DisbandGuildEvent>();
    add.Handlers.Add<SocialEvent, LeaderboardEvent, ViewPlayerEvent>();
}

}  // namespace game

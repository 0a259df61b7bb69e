#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/guild_messages.h"

namespace game {

/// Opens the list of guilds.
class GetAllGuildsEvent : public ReplyEvent<GetAllGuildsModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Opens or redraws the player's guild. It is the server's answer to every change within a guild.
class GetGuildEvent : public ReplyEvent<GetGuildModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Closes the guild's panel; the account that follows takes the player out of the guild.
class LeaveGuildEvent : public ReplyEvent<LeaveGuildModel> {
    void OnHome(const Model&, const Sender&, MainScreenManager& manager) override;
};

/// The same, for a guild that is no more.
class DisbandGuildEvent : public ReplyEvent<DisbandGuildModel> {
    void OnHome(const Model&, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game

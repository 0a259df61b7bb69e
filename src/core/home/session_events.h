#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/battle_messages.h"
#include "model/messages/chat_messages.h"
#include "model/messages/session_messages.h"

namespace game {

/// Answers a server that greets the client again after the scene has started.
class ConnectionStateEvent : public ReplyEvent<ConnectionStateModel> {
    void OnHome(const Model& state, const Sender& peer, MainScreenManager&) override { Answer(state, peer); }
    void OnBattle(const Model& state, const Sender& peer, GameManager&) override { Answer(state, peer); }
    static void Answer(const Model& state, const Sender& peer);
};

/// A lobby's battle is ready: leaves for it.
class CreateGameEvent : public ReplyEvent<CreateGameModel> {
    void OnHome(const Model& game, const Sender&, MainScreenManager&) override;
};

/// Shows the server's refusal.
class ErrorEvent : public ReplyEvent<ErrorModel> {
    void OnHome(const Model& error, const Sender&, MainScreenManager& manager) override;
};

/// Tells the player of a new level.
class LevelUpEvent : public ReplyEvent<LevelUpModel> {
    void OnHome(const Model&, const Sender&, MainScreenManager& manager) override;
};

/// Only the start scene checks versions.
using VersionCheckEvent = ReplyEvent<VersionCheckModel>;
using ClearPlayerEventsEvent = IgnoredEvent<ClearPlayerEventsModel>;
/// Invitations that count come through the chat server.
using InvitePlayerToPartyEvent = IgnoredEvent<InvitePlayerToPartyModel>;

}  // namespace game

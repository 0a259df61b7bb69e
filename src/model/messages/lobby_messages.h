#pragma once

#include "model/messages/message.h"

namespace model {

/// Queues for a duel; the client does not use it.
struct QueueForPvpModel : Message<QueueForPvpModel> {
    BattleMode Mode{};
    String PlayerId;

    FIELDS(Mode, PlayerId)
};

/// The state of the lobby that the player is in.
struct MultiplayerLobbyModel : Message<MultiplayerLobbyModel> {
    List<Shared<Hero>> ActiveHeroes;
    List<Shared<SimplePlayer>> Players;
    String BattleData;
    model::BattleMode BattleMode{};
    int64_t LobbyId = 0;
    model::LobbyLimit LobbyLimit{};

    FIELDS(ActiveHeroes, Players, BattleData, BattleMode, LobbyId, LobbyLimit)
};

/// Puts a hero into the lobby or takes it out.
struct MultiplayerLobbyChangeHeroModel : Message<MultiplayerLobbyChangeHeroModel> {
    Shared<model::Hero> Hero;
    int64_t LobbyId = 0;
    String PlayerId;
    bool Add = false;

    FIELDS(Hero, LobbyId, PlayerId, Add)
};

/// Enters or leaves a lobby, or changes the ready state. Its text begins with "Heroes".
struct MultiplayerLobbyChangePlayerModel : Message<MultiplayerLobbyChangePlayerModel> {
    List<Shared<Hero>> Heroes;
    int64_t LobbyId = 0;  // 0 asks for a new lobby, -1 for any open one
    String PlayerId;
    MultiplayerChangePlayerStatus Status{};
    String BattleData;
    model::BattleMode BattleMode{};
    DeckId Deck{};

    static constexpr size_t KeysBeforeType = 1;
    FIELDS(Heroes, LobbyId, PlayerId, Status, BattleData, BattleMode, Deck)
};

/// A lobby's refusal; the client does not handle it.
struct MultiplayerLobbyErrorModel : Message<MultiplayerLobbyErrorModel> {
    String Message;

    FIELDS(Message)
};

}  // namespace model

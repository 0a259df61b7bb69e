#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/lobby_messages.h"
#include "screens/campaign/preparation/preparation_panel.h"

namespace game {

/// The lobby of a co-op dungeon, a duel or a world-boss fight. The server owns it: every change is a request, and
/// every lobby message redraws the screen.
class DungeonPrepPanel : public PreparationPanel {
public:
    /// `refresh` keeps the portraits that are already there.
    void Show(MainScreenManager& manager, const MultiplayerLobbyModel& lobby, bool refresh);
    int HeroLimitPerPlayer() const;

    /// Each seat's occupant, and its number.
    Handle<Label> Player1, Player2, Player3, Player4, P1, P2, P3, P4;
    Handle<Label> WaitTime, HeroCount;
    Handle<Node> ActiveHeroes;
    WIRED(Player1, Player2, Player3, Player4, P1, P2, P3, P4, WaitTime, HeroCount, ActiveHeroes)

private:
    class PopupListener;

    void OnFrame() override;
    void OnClose() override;

    void ShowOwnHeroes(bool refresh);
    void Refresh();
    void ShowSeats();
    void ShowEntryCost() const;
    /// The lobby's hero of that kind, whoever brought it; or null.
    Shared<Hero> FindInLobby(int32_t identifier) const;
    bool IsOwn(const Hero& hero) const;
    int GetSelected() const;

    void NavigationOnClick(HeroProfile& portrait);
    void PlayerOnClick(const SimplePlayer& player) const;
    void SetActiveDeck(int32_t deckId) const;
    void OnStartTapped();
    void SendReady() const;

    MultiplayerLobbyModel _model;
    std::vector<Handle<HeroProfile>> _portraits;
    bool _isReady = false;
    float _waitTime = 0;
};

/// Opens or redraws the lobby screen, and joins the party's chat.
class MultiplayerLobbyEvent : public ReplyEvent<MultiplayerLobbyModel> {
    void OnHome(const Model& lobby, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game

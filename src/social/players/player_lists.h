#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/social_messages.h"
#include "social/players/player_adapters.h"

namespace game {

class LargeButtonNavigationButton;

/// The players of level 5 and up, the most recently active first. The server is asked once in a home scene.
class SocialPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    void Refresh(const List<Shared<Social>>& socialList, MainScreenManager& manager);

    Handle<SocialAdapter> Holder;
    WIRED(Holder)
};

/// The best players in the story, the hard story and the arena. The server is asked once in a home scene.
class LeaderboardPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    /// Ranks the manager's list in the view that was last chosen, or in that one.
    void Refresh(MainScreenManager& manager) { Refresh(manager, _state); }
    void Refresh(MainScreenManager& manager, ViewType type);

    Handle<LeaderboardAdapter> Holder;
    Handle<LargeButtonNavigationButton> AdventureView, AdventureHardView, ArenaView;
    WIRED(Holder, AdventureView, AdventureHardView, ArenaView)

private:
    void SetListeners(MainScreenManager& manager);

    ViewType _state = ViewType::Adventure;
};

/// Keeps the social list and fills its panel.
class SocialEvent : public ReplyEvent<SocialModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Keeps the leaderboard and fills its panel.
class LeaderboardEvent : public ReplyEvent<LeaderboardModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game

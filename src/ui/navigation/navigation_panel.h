#pragma once

#include "core/panels/panel_base.h"

namespace game {

class LockableButton;

/// Shortcuts to the home screen's main buttons, for use from inside any panel. A tap beside them closes it.
class NavigationPanel : public PanelBase, public PointerHandler {
public:
    void Show(MainScreenManager& manager) override;

    Handle<Button> AdventureBtn, BattleBtn, DecksBtn, QuestsBtn, StoreBtn, HeroesBtn, SocialBtn, LeaderboardBtn;
    Handle<LockableButton> GuildBtn;
    WIRED(AdventureBtn, BattleBtn, DecksBtn, QuestsBtn, StoreBtn, HeroesBtn, SocialBtn, LeaderboardBtn, GuildBtn)

private:
    void OnPointerClick(const Press&) override { Close(); }
};

}  // namespace game

#pragma once

#include "core/net/reply_handlers.h"
#include "core/panels/panel_base.h"
#include "model/messages/social_messages.h"

namespace game {

class HeroSpawner;
class StatPanelHelper;
class TabsSelector;

/// Another player's heroes, with their stats and what they wear. It changes nothing.
class PlayerViewerPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager, const PlayerViewer& player);

    Handle<Label> PlayerName, HeroName, XPPercent, LvlTxt, TotalExpText;
    Handle<FillBar> XPBar;
    /// `HeroDetails` is hidden for a player who has no heroes.
    Handle<Node> HeroesHolder, HeroDetails, RenderTexture, HeroRenderTextureCamera;
    /// Each slot's first child is its placeholder.
    Handle<Node> WeaponXform, OffhandXform, HelmXform, ArmorXform, GlovesXform, BootsXform;
    Handle<HeroSpawner> HeroStand;
    Handle<TabsSelector> Tabs;
    Handle<StatPanelHelper> StatsText;
    void WireFields(Wirer& wirer);

    Shared<Hero> SelectedHero;

private:
    void OnClose() override;
    void ResetNavigator(const List<Shared<Hero>>& collection);
    /// Taps the first tile once the panel has settled, which also lets a running tutorial go on.
    void InvokeCheat() const;
    void ClickHero(const Shared<Hero>& hero);
    void ShowEquipment(const Hero& hero);
    /// In the order of `EquipType`.
    std::array<Node*, 6> Slots() const;
};

/// Opens the profile that was asked for.
class ViewPlayerEvent : public ReplyEvent<ViewPlayerModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game

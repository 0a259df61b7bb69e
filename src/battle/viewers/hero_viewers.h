#pragma once

#include "core/panels/panel_base.h"

namespace game {

class BaseHero;
class CardBasic;
class GameManager;
class StatPanelHelper;

/// A share of full health as a whole percentage, the rest cut off.
std::string HealthText(float fraction);

/// Fills the holder with the unit's statuses. A tap on one shows its card, unless it stands for a hero's skill.
void ShowStatusIcons(Node& holder, const Prefab<CardBasic>& icon, const BaseHero& unit, GameManager& manager);

/// Tells a physical attacker from a magical one.
class AttackTypeIndicatorIcon : public Component {
public:
    void ShowMagic(bool isMagic) { GetNode().Get<Image>().SetPicture(isMagic ? MagicIcon : PhysicalIcon); }

    /// Picture keys.
    std::string PhysicalIcon, MagicIcon;
    CONFIGURED(PhysicalIcon, MagicIcon)
};

/// A unit on the field in full: its stats, cards and statuses. A press on it closes it.
class HeroViewerComplex : public Component, public PointerHandler {
public:
    /// Does nothing while another viewer is open.
    void Show(const BaseHero& unit, GameManager& manager);
    /// Fills it again if it is showing this unit.
    void Refresh(const BaseHero& unit, GameManager& manager);
    /// Shows the latest stats, if it is open.
    void Refresh(GameManager& manager);

    Handle<Image> HeroImg;
    Handle<Label> HeroName, HeroLevel;
    Handle<Node> ActiveCards, StatusEffects;
    Handle<StatPanelHelper> StatPanel;
    Handle<AttackTypeIndicatorIcon> AttackTypeIndicator;
    void WireFields(Wirer& wirer);

private:
    static bool CheckForDisruptivePanels(const GameManager& manager);
    void OnPointerDown(const Press&) override { SetActive(false); }

    int32_t _heroId = 0;
};

/// A side's bar at the top of the screen, for the health of its commanders together. It can follow one unit instead.
class InBattleHeroViewerSimple : public PanelBase, public PointerHandler {
public:
    void Show(float hpPercent);
    void Show(const BaseHero* unit, GameManager& manager);
    /// Shows the same unit again, if it is still on the field.
    void Refresh(GameManager& manager);

    /// Whether it is following a unit.
    bool IsShown = false;

    Handle<Label> HeroName, HeroLevel, HeroHpTxt;
    Handle<FillBar> HeroHp;
    Handle<Image> Avatar;
    Handle<Node> UnitDetails, CardHolder, StatusHolder;
    Handle<AttackTypeIndicatorIcon> AttackTypeIndicator;
    WIRED(HeroName, HeroLevel, HeroHpTxt, HeroHp, Avatar, UnitDetails, CardHolder, StatusHolder, AttackTypeIndicator)

private:
    void OnClose() override { IsShown = false; }
    void OnPointerClick(const Press&) override;
    StatPanelHelper& StatViewer() const;

    Handle<GameManager> _battle{SetInCode};
    int32_t _heroId = 0;
    bool _isLeft = true;
};

}  // namespace game

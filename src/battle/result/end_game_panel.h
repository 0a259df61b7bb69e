#pragma once

#include "core/panels/panel_base.h"

namespace model {
struct GameEndElementExperienceObject;
struct GameEndModel;
}  // namespace model

namespace game {

class CurrencyHolder;
class GameManager;
class RewardHolder;

/// What the result screen calls the level of a battle key.
std::string BattleDataToString(const std::string& key, int32_t worldBossDamage);

/// The result screen: stars and experience, and after a tap the rewards and the ways on.
class EndGamePanel : public PanelBase, public PointerHandler {
public:
    void Show(const GameEndModel& model, GameManager& manager);
    /// Turns to the second page, once.
    void ShowRewards();
    /// The server has answered a use of an item: starts the next battle, if this screen spent a void key pack for it.
    void OnItemUsed();

    Handle<Label> Victory, CurrentBattleData, PlayerLevel, XPGain, XPPercent;
    Handle<Node> TapToContinue, VictoryStarHolder, HeroHolder, SecondPage;
    std::vector<Handle<Node>> Stars;
    Handle<FillBar> XPBar;
    /// Holds the player's level, gain and bar.
    Handle<Node> Experience;
    Handle<game::RewardHolder> RewardHolder;
    Handle<Button> ShowStats, ExitBtn, NextBattle, ReplayBattle;
    Handle<game::CurrencyHolder> CurrencyHolder, NextBattleCurrencyHolder;
    void WireFields(Wirer& wirer);

private:
    void OnPointerClick(const Press&) override { ShowRewards(); }
    void WireButtons();
    void ShowExperience(const GameEndElementExperienceObject& experience);
    Routine FillExperience(float target);
    void ShowCosts();
    bool IsRewardHeroOwned() const;
    void StartNextBattle();
    void StartNextBattleFinal();

    Handle<GameManager> _battle{SetInCode};
    Shared<GameEndModel> _model;
    bool _onRewards = false;
    bool _awaitsVoidKeys = false;
};

}  // namespace game

#pragma once

#include "model/messages/message_enums.h"
#include "screens/campaign/map/level_ids.h"
#include "screens/campaign/preparation/preparation_panel.h"

namespace game {

class LockableToggle;
class RewardHolder;

/// Where every battle that is fought alone begins: it shows the stage, and lets the player choose a deck and heroes.
class StoryPrepPanel : public PreparationPanel {
public:
    void Show(MainScreenManager& manager, std::string_view plainId, Difficulty difficulty);
    /// For a book hunt; `weekday` counts from Sunday.
    void Show(MainScreenManager& manager, std::string_view plainId, int weekday);

    Handle<Label> MyTeamPower, EnemyTeamPower, Challenges;
    Handle<Node> ChallengeSection, SelectedHeroHolder, EnemyHolder;
    Handle<LockableToggle> AutoRepeatCheckbox;
    Handle<game::RewardHolder> RewardHolder;
    void WireFields(Wirer& wirer);

private:
    void OnClose() override;
    void OnHelp() override;

    void ShowAutoRepeat() const;
    void ShowStage(const Player& stage) const;
    /// False if the hero table lacks one of them.
    bool ShowEnemies(const Player& stage) const;
    void SetCurrencyHolder(const Player& stage);

    void SetDeck(int32_t deckId);
    HeroProfile& AddChoice(const Shared<Hero>& hero);
    /// The hero that the inn lends for this stage, or null.
    Shared<Hero> InnHelper() const;
    void Select(HeroProfile& portrait, bool isSelected);
    int GetSelected() const;
    void SetPower() const;

    void SaveData();
    void StartGame();
    void StartGameFinal();

    /// With its difficulty suffix.
    std::string _storyModeLevel;
    BattleMode _battleMode = BattleMode::Story;
    int _weekday = 0;
    int32_t _activeDeck = 0;
    /// The heroes to choose from, by power, and then the inn's helper.
    std::vector<Handle<HeroProfile>> _portraits;
    Handle<HeroProfile> _helper{SetInCode};
};

}  // namespace game

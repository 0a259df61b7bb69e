#pragma once

#include <deque>

#include "core/scenes/connected_manager.h"
#include "model/messages/message_enums.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace model {
struct StartTurnModel;
}

namespace game {

class AutoRepeatBattlePanel;
class BaseHero;
class BasePlayer;
class BtnToggle;
class CameraAccelerometer;
class CameraAnimator;
class CardBasic;
class CardDescriptive;
class CardFull;
class CardGlow;
class EndGamePanel;
class EndGameStats;
class EndGameStatsPanel;
class FloatingCardsPool;
class FloatingNumbersPool;
class FloorBlock;
class FloorBlockHolder;
class HeroDescriptive;
class HeroDetailedFrame;
class HeroFrameHolder;
class HeroProfileXpbar;
class HeroResourcesPool;
class HeroViewerComplex;
class InBattleCardViewer;
class InBattleHeroViewerSimple;
class StatPanelHelper;
class TerrainBuilder;
class TurnAnnounce;

/// The battle scene's manager. The server decides everything: this shows what it reports, and sends the player's
/// choices.
class GameManager : public ConnectedManager {
public:
    /// A floor block that can be tapped, and one that is empty.
    static constexpr Color Yellow = Color::Bytes(255, 255, 4, 30);
    static constexpr Color White = Color::Bytes(4, 222, 255, 0);

    GameManager();
    ~GameManager() override;

    /// While a unit's model loads, messages wait in their order, so that none misses its unit.
    void OnNetworkReceive(const TNetPeer& peer, const std::string& data) override;

    // The animation lock. It counts the units' running presentations; only the turn changes wait for it.
    void AddGameplayEvent() { ++_gameplayEvents; }
    void RemoveGameplayEvent() { _gameplayEvents = std::max(_gameplayEvents - 1, 0); }
    bool IsGameplayHappening() const { return _gameplayEvents > 0; }

    // The opening.
    /// The battlefield is in place.
    void TerrainBuildCallback();
    /// Starts the turn, or holds it until the battlefield is built and the opening dialogue is over.
    void OfferStartTurn(const StartTurnModel& turn);
    /// The opening dialogue is over.
    void EndStartDelay();

    // The field.
    void SpawnPlayer(const Shared<SimplePlayer>& player, FloorBlock& block);
    void SpawnHero(const Shared<Hero>& hero, FloorBlock& block) { Spawn(hero, block, false); }
    void SpawnSummon(const Shared<Hero>& hero, FloorBlock& block) { Spawn(hero, block, true); }
    /// Takes the unit off its block and out of `Heroes`. One that despawns may come back from the hand.
    void KillHero(BaseHero& unit, bool despawn);
    void MoveHero(BaseHero& unit, FloorBlock& target, bool isPushback);
    void KillPlayer(BasePlayer& player);
    /// Each gives null for what is not on the field.
    BaseHero* FindHero(int32_t elementId) const;
    BasePlayer* FindPlayer(std::string_view playerId) const;
    /// Throws for coordinates that are off the grid.
    FloorBlock& BlockAt(int32_t x, int32_t y) const;

    // The frames and viewers.
    HeroDetailedFrame* GetHeroFrame(int32_t elementId, Team team) const;
    HeroViewerComplex& HeroViewerOf(Team team) const;
    void RefreshHeroPanels();
    void RefreshPlayerFrames();
    void UpdateHeroViewer(BaseHero* unit);
    static float GetHpPercent(float hp, float baseHp) { return hp > 0 && baseHp > 0 ? hp / baseHp : 0; }
    /// Slides the hand out of the way, or back.
    void ToggleBottomUi();

    // The player's turn.
    bool IsMyTurn() const { return TeamTurn == MyTeam; }
    AutoBattleToggleValue AutoPlay() const;
    /// Whether the player may play the card by hand now.
    bool CanPlay(const Card& card) const;
    /// Each replaces a hand and shows it. One that holds a null throws, and changes nothing.
    void SetHand(const List<Shared<Card>>& hand);
    void SetHeroHand(const List<Shared<Hero>>& hand);
    void PopulateHand();
    void PopulateHeroHand();
    void CardOnClickDelegate(const Shared<Card>& card);
    /// The card's view in the hand, or null.
    CardFull* HandViewOf(const Card& card) const;
    /// Ends a choice of floor block.
    void ClearFloor();
    void EndTurn();
    /// Ends the turn if the auto-play mode leaves the player nothing to do.
    void ProcessAutoPlayCommand();
    void ToggleAutoPlay();
    /// Starts the turn's 30 seconds.
    void IsTimer();
    /// With its glow; hiding it also stops the timer.
    void ToggleEndTurnButtonVisibility(bool visible);
    bool IsEndTurnButtonVisible() const { return EndTurnButton->IsActive(); }

    int64_t GameId = 0;
    /// The pending game's, such as "2-5-h".
    std::string BattleKey;
    /// The local player's.
    String PlayerId;
    Team MyTeam{};
    /// The side whose turn it is, as of the last end of a turn.
    Team TeamTurn{};
    /// 0 once the battlefield is built, then the number of the latest turn.
    int32_t Turn = 1;
    DateTime GameStartTime;
    /// The commanders and the living units, in the order of their arrival.
    std::vector<Handle<BasePlayer>> Players;
    std::vector<Handle<BaseHero>> Heroes;
    List<Shared<Card>> Hand;
    List<Shared<Hero>> HeroHand;
    /// The hero hand that the battle began with.
    List<Shared<Hero>> UsedHeroCollection;
    List<Shared<SimpleHeroStats>> HeroStats;
    Handle<FloorBlockHolder> Floor{SetInCode};
    /// Whether the battlefield is built.
    bool IsLoaded = false;
    /// Whether an opening dialogue is holding the first turn back.
    bool IsStartDelayed = false;
    std::unique_ptr<game::EndGameStats> EndGameStats;
    /// Each line of the battle log, with its `<Hero=...>` and other tokens.
    Event<const std::string&> BattleLog;

    // The world.
    Handle<engine::Camera> Camera;
    Handle<game::CameraAnimator> CameraAnimator;
    Handle<game::CameraAccelerometer> CameraAccelerometer;
    Handle<game::TerrainBuilder> TerrainBuilder;
    Handle<Animator> TerrainLoadCover;
    Handle<Node> DarkeningTerrain;
    Prefab<FloorBlockHolder> Floor1LaneTemplate, Floor2LaneTemplate, Floor3LaneTemplate, Floor4LaneTemplate;
    Handle<game::FloatingCardsPool> FloatingCardsPool;
    Handle<game::FloatingNumbersPool> FloatingNumbersPool;
    Handle<game::HeroResourcesPool> HeroResourcesPool;

    // The screen.
    Handle<Node> HandHolder, TimeHolder;
    Handle<Label> HandCount, DeckCount, TurnNumber, TimeText;
    Handle<Button> EndTurnButton, SettingsButton, HelpButton, BottomUiButton;
    Handle<Animator> BottomBar;
    Handle<CardGlow> EndTurnGlow;
    Handle<BtnToggle> AutoPlayToggle;
    Handle<InBattleCardViewer> CardViewer;
    Handle<HeroViewerComplex> LeftHeroViewer, RightHeroViewer;
    Handle<InBattleHeroViewerSimple> PlayerLeftViewer, PlayerRightViewer;
    Handle<StatPanelHelper> HeroStatViewerLeft, HeroStatViewerRight;
    Handle<HeroFrameHolder> PlayerTeamHolder, EnemyTeamHolder;
    Handle<game::EndGamePanel> EndGamePanel;
    Handle<game::EndGameStatsPanel> EndGameStatsPanel;
    Handle<game::TurnAnnounce> TurnAnnounce;
    Handle<game::AutoRepeatBattlePanel> AutoRepeatBattlePanel;
    Prefab<CardBasic> CardIconTemplate, CardBasicTemplate;
    Prefab<CardDescriptive> CardDescriptiveTemplate;
    Prefab<HeroDescriptive> HeroDescriptiveTemplate;
    Prefab<HeroProfileXpbar> HeroProfileXpbarTemplate;
    void WireFields(Wirer& wirer);

private:
    void OnStart() override;
    void OnFrame() override;
    void Dispatch(IEventFactory& handler, const BaseModel2& message, const Sender& peer) override;
    void WireButtons();
    Routine StartTurn(StartTurnModel turn);
    void AdvanceOpening();
    /// Lights the block in the colour of the side.
    void FloorBlockActive(FloorBlock& block, Team team) const;
    void Vacate(int32_t elementId) const;
    void Spawn(const Shared<Hero>& hero, FloorBlock& block, bool isSummon);
    void LoadUnit(int32_t heroId, FloorBlock& block, std::function<void(BaseHero&)> setUp, Action onFailure);
    void ReceiveWaiting();
    void StopTimer();
    void OfferSummonBlocks(const Shared<Card>& card);

    int _gameplayEvents = 0;
    int _loadingUnits = 0;
    int _turnsOffered = 0, _turnsStarted = 0;
    std::deque<std::pair<TNetPeer, std::string>> _waitingMessages;
    Shared<StartTurnModel> _heldStartTurn;
    bool _isAcknowledged = false;
    bool _isTimer = false;
    float _timeRemaining = 0;
};

/// Adds a line to the battle log. Nothing is sent.
inline void UpdateChat(GameManager& manager, const std::string& text) {
    manager.BattleLog(text);
}

}  // namespace game

#pragma once

#include "core/scenes/connected_manager.h"

namespace engine {
class Animator;
}

namespace game {

class CardFull;
class HeroProfile;
class HeroSpawner;
class IntroCameraCallbackListener;
class LoadingScreen;
class NotificationPanel;
class PanelBase;
class PlayerViewerPopup;
class ShowCardPackPanel;
class UiContainer;
class UpgradeEquipmentNotificationPanel;

/// The home scene's manager: it holds the client's copy of the player, and all that the home screens share.
class MainScreenManager : public ConnectedManager {
public:
    /// Sends a request that has an answer, and shows the overlay until its handler closes it. A request that cannot
    /// be sent throws and shows nothing, so that the player never waits for an answer that cannot come.
    template <class Model>
    void Request(const Model& request) {
        Send(request);
        SetLoadingScreen(true);
    }
    /// Either way the overlay's 30 s time-out starts again.
    void SetLoadingScreen(bool isOn);
    /// Dims the home screen behind a panel. Panels leave it to `DimBehind` and their `Close`.
    void SetPanelScreenFadeout(bool isOn);
    /// Dims the home screen until the panel's `Close` takes its dimming away again, as the last one open to do so. A
    /// panel that is hidden without its `Close` is logged at the end of the frame, and its dimming taken away.
    void DimBehind(PanelBase& panel);
    void Undim(const PanelBase& panel);
    /// Takes away every panel's dimming, for a panel with a stage of its own.
    void ClearBackdrop();
    void DialogActivation(bool isOn) override;

    /// Applies the account that the loading scene held.
    void Load();
    /// Replaces the client's copy and redraws the header and the counters. A null player is logged and ignored.
    void SetPlayer(const Shared<model::Player>& player);
    /// Stands the active deck's heroes on the home screen, in random order.
    void SetMainScreenHeroes();
    /// Shows one hero in the first place; 0 is the player's main hero.
    void SetMainHero(bool casual, int32_t hero, int32_t costume);
    /// Starts whichever tutorial the player is due.
    void CheckForMainScreenTutorialEvents();
    void ChangePPBasedOnQuality();

    static const List<Shared<Hero>>& HeroDb();
    static const List<Shared<Card>>& CardDb();
    static const List<Shared<model::Player>>& StoryModeList();

    Handle<game::UiContainer> UiContainer;
    Handle<game::LoadingScreen> LoadingScreen;
    Handle<game::NotificationPanel> NotificationPanel, LevelNotificationPanel;
    Handle<game::UpgradeEquipmentNotificationPanel> UpgradeEquipmentNotificationPanel;
    Handle<game::ShowCardPackPanel> ShowCardPackPanel;
    Handle<game::PlayerViewerPopup> PlayerViewerPopup;
    Handle<game::IntroCameraCallbackListener> IntroCameraCallbackListener;
    Handle<Node> PanelScreenFadeOut, SeasonalEventBackground, ModelHolder, ShopKeeperHolder;
    /// The four stands, `HeroPlace` to `HeroPlace4`.
    std::vector<Handle<HeroSpawner>> HeroPlaces;
    Prefab<CardFull> CardFullTemplate;
    Prefab<HeroProfile> HeroProfileTemplate;
    void WireFields(Wirer& wirer);

    /// Whether the account that the loading scene held has been applied.
    bool IsLoaded = false;
    /// The co-op lobby that the player is in, or 0.
    int64_t LobbyId = 0;
    /// Each is run, and cleared, by the next account load.
    Action ResumePlayerProgressCallback;
    std::function<void(MainScreenManager&)> ResumePlayerProcessCallbackNewManager;
    /// Run when the server confirms the deck for a battle.
    Action StartBattleCallback;
    /// Raised by each account load once the client's copy is replaced; the shell, the panels and the chat follow it.
    Event<> AccountChanged;
    /// Raised when the server has made the game of a battle, just before the home scene is left.
    Event<> LeavingForBattle;
    /// Whether a panel, a dialogue or a tutorial is greeting the player, which the level notice waits for.
    std::function<bool()> IsGreeting = [] { return false; };
    /// From a level-up until the player has closed its notice, which the tutorials wait for.
    TaskHandle LevelNotice;
    /// Run, and cleared, when the level-up notice closes.
    Action AfterLevelNotice;

    // The last lists received.
    List<Shared<Social>> SocialList;
    List<Shared<Leaderboard>> LeaderboardList;

    // The store's banner, as of the last account load.
    int32_t CardPackBannerType = 0;
    List<int32_t> CardPackBannerHeroes;
    String CardPackBannerIcon;
    bool SeasonalEventActive = false;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Dispatch(IEventFactory& handler, const BaseModel2& message, const Sender& peer) override;
    void RejoinLobby();

    bool _firstLoad = true;
    /// The open panels that dim the home screen, in the order opened.
    std::vector<Handle<PanelBase>> _dimmedBy;
};

}  // namespace game

/*
 * Sets up the battle scene, wires its buttons, and decides when messages and the first turn get
 * through. Network messages enter a queue that is drained in order, and only while no unit is
 * loading. A turn needs a built battlefield and a held start message, and it begins only when no
 * opening dialogue delays it. Whichever of these events comes last, each leads to the same check,
 * so their order does not matter.
 */
#include "battle/game_manager.h"

#include "battle/camera/camera_animator.h"
#include "battle/field/terrain_builder.h"
#include "battle/frames/hero_frames.h"
#include "battle/result/auto_repeat_battle_panel.h"
#include "battle/result/end_game_panel.h"
#include "battle/result/end_game_stats.h"
#include "battle/result/end_game_stats_panel.h"
#include "battle/result/turn_announce.h"
#include "battle/units/unit_pools.h"
#include "battle/viewers/hero_viewers.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/audio/audio_manager.h"
#include "core/net/network_persistor.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/render3d/figure/animator.h"
#include "engine/render3d/view/camera.h"
#include "model/messages/battle_messages.h"
#include "social/chat/chat_manager.h"
#include "ui/cards/card_glow.h"
#include "ui/help/help_panel.h"
#include "ui/heroes/stat_panel_helper.h"
#include "ui/settings/settings_panel.h"
#include "ui/touch/btn_toggle.h"

namespace game {

GameManager::GameManager() : EndGameStats(std::make_unique<game::EndGameStats>()) {}

// Defined here because the header only declares the type of EndGameStats, and the unique_ptr needs
// the complete type to delete it.
GameManager::~GameManager() = default;

void GameManager::WireFields(Wirer& wirer) {
    WIRE(Camera, CameraAnimator, CameraAccelerometer, TerrainBuilder, TerrainLoadCover, DarkeningTerrain);
    WIRE(Floor1LaneTemplate, Floor2LaneTemplate, Floor3LaneTemplate, Floor4LaneTemplate);
    WIRE(FloatingCardsPool, FloatingNumbersPool, HeroResourcesPool);
    WIRE(HandHolder, HandCount, DeckCount, TurnNumber, TimeHolder, TimeText, BottomBar);
    WIRE(EndTurnButton, EndTurnGlow, AutoPlayToggle, SettingsButton, HelpButton, BottomUiButton);
    WIRE(CardViewer, LeftHeroViewer, RightHeroViewer, PlayerLeftViewer, PlayerRightViewer);
    WIRE(HeroStatViewerLeft, HeroStatViewerRight, PlayerTeamHolder, EnemyTeamHolder);
    WIRE(CardIconTemplate, CardBasicTemplate, CardDescriptiveTemplate, HeroDescriptiveTemplate);
    WIRE(HeroProfileXpbarTemplate, TurnAnnounce);
    WIRE(EndGamePanel, EndGameStatsPanel, AutoRepeatBattlePanel);
}

void GameManager::OnStart() {
    const Globals& globals = Globals::Get();
    AudioManager->Load("BattleScene");
    PlayerId = globals.GameModel->PlayerId;
    BattleKey = globals.GameModel->BattleData.Text();
    Listen();
    // Setting the battle up may switch auto-play off, so it comes before the stored mode is read.
    Receive(std::nullopt, NetworkPersistor->GameCreatedModel.value());
    // A turn that is already stored goes through after the game's creation. Both are handed over
    // directly, not through the waiting queue, so units that are still loading do not hold them
    // back.
    if (const auto& early = NetworkPersistor->StartTurnModel) Receive(std::nullopt, *early);
    WireButtons();

    // The clamp turns a stored number outside the enum's range into a valid mode: 7 becomes 2. A
    // repeating battle uses full auto-play whatever is stored.
    const auto stored = static_cast<AutoBattleToggleValue>(std::clamp(Prefs::AutoBattle.Get(), 0, 2));
    AutoPlayToggle->Toggle(globals.AutoRepeatBattle ? AutoBattleToggleValue::Full : stored);
    if (globals.AutoRepeatBattle) AutoRepeatBattlePanel->Show();
    if (Player) ChatPersistor->UpdatePlayerState(*Player, PlayerStatus::Battle, GameId);
}

void GameManager::WireButtons() {
    SettingsButton->SetAction(*this, [this] {
        AudioManager->MenuSFX->PlayButton1();
        SettingsPanel->Show(*this);
    });
    HelpButton->SetAction(*this, [this] {
        AudioManager->MenuSFX->PlayButton1();
        HelpPanel->Show("Battle");
    });
    EndTurnButton->SetAction(*this, [this] {
        AudioManager->MenuSFX->PlayButton2();
        if (!IsMyTurn()) return;
        EndTurn();
        PopulateHand();
        PopulateHeroHand();
    });
    AutoPlayToggle->OnClick = [this] {
        AudioManager->MenuSFX->PlayBackButton();
        ToggleAutoPlay();
    };
    BottomUiButton->SetAction(*this, [this] { ToggleBottomUi(); });
}

void GameManager::OnNetworkReceive(const TNetPeer& peer, const std::string& data) {
    // Even when nothing is loading, a message goes through the queue, so it cannot overtake those
    // that still wait.
    _waitingMessages.emplace_back(peer, data);
    ReceiveWaiting();
}

void GameManager::ReceiveWaiting() {
    // The count is checked again before each message, because handling one may start a load. If
    // the first of three spawns a unit, the other two stay until LoadUnit's callback calls this
    // again.
    while (_loadingUnits == 0 && !_waitingMessages.empty()) {
        const auto [peer, text] = std::move(_waitingMessages.front());
        // Removed before it is handled, so it is not delivered twice if its handling leads back
        // here or throws.
        _waitingMessages.pop_front();
        Receive(peer, text);
    }
}

void GameManager::Dispatch(IEventFactory& handler, const BaseModel2& message, const Sender& peer) {
    handler.Construct(message, peer, *this);
}

void GameManager::TerrainBuildCallback() {
    TurnAnnounce->Show(MyTeam == Team::Left);
    RefreshPlayerFrames();
    TurnNumber->SetText("0");
    // The zeros are set before the opening advances, since a held turn may then start and write
    // its own number over them.
    Turn = 0;
    IsLoaded = true;
    AdvanceOpening();
}

void GameManager::OfferStartTurn(const StartTurnModel& turn) {
    // Keeps a copy, so the caller's message need not outlive the wait. A newer turn replaces one
    // that is still held.
    _heldStartTurn = Make<StartTurnModel>(turn);
    AdvanceOpening();
}

void GameManager::EndStartDelay() {
    IsStartDelayed = false;
    AdvanceOpening();
}

void GameManager::AdvanceOpening() {
    if (!IsLoaded || !_heldStartTurn) return;
    // The flag lets this be sent once, the first time that both the battlefield and a turn are
    // there, even if the dialogue still holds the turn back.
    if (!std::exchange(_isAcknowledged, true)) Send(GameCreatedModel{.GameId = GameId});
    // Taking the turn out of its slot keeps a later call from starting it again. StartTurn
    // receives its own copy, so the emptied pointer does no harm.
    if (!IsStartDelayed) StartRoutine(StartTurn(*std::exchange(_heldStartTurn, nullptr)));
}

void GameManager::ToggleBottomUi() {
    BottomBar->SetBool("Close", !BottomBar->GetBool("Close"));
}

}  // namespace game

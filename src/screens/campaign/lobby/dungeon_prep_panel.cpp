/*
 * Shows a multiplayer lobby and turns taps into requests. Each lobby message reaches
 * MultiplayerLobbyEvent, which calls Show; that stores the message in `_model` and redraws the
 * heroes, seats, cost and ready state from it. Taps on portraits and the start button send
 * requests, and the next message settles what is shown. `_portraits` holds the player's own
 * heroes, whose selected marks GetSelected counts against the limit. Closing the panel leaves the
 * lobby and its party chat.
 */
#include "screens/campaign/lobby/dungeon_prep_panel.h"

#include "core/helpers/shown.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/records/simple_player.h"
#include "screens/campaign/lobby/lobby_requests.h"
#include "screens/heroes/decks/decks_panel.h"
#include "social/chat/chat_manager.h"
#include "ui/heroes/hero_profile.h"
#include "ui/player_popup/player_viewer_popup.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/ui_container.h"
#include "ui/touch/ui_event_handler.h"

namespace game {
namespace {

using Status = MultiplayerChangePlayerStatus;

// GetSelected counts the selected mark, so mark and glow change together to keep the count equal
// to what is lit.
void MarkChosen(HeroProfile& portrait, bool isChosen) {
    portrait.SetSelected(isChosen);
    isChosen ? portrait.SetGlow() : portrait.StopGlow();
}

}  // namespace

/// For those who are in the lobby already, and so need no invitation.
class DungeonPrepPanel::PopupListener : public PlayerPopupListener {
public:
    using PlayerPopupListener::PlayerPopupListener;

    bool Invite() const override { return false; }
};

void DungeonPrepPanel::Show(MainScreenManager& manager, const MultiplayerLobbyModel& lobby, bool refresh) {
    _manager = manager;
    // Stored before anything is drawn, since the helpers below read `_model` rather than the
    // argument. The portraits must also exist before Refresh, which marks them.
    _model = lobby;
    manager.SetLoadingScreen(false);
    ShowOwnHeroes(refresh);
    ShowArea(lobby.BattleData);
    ShowTitle(ResourceConsts::GetAreaTitleById(lobby.BattleData));
    StartButton->SetAction(*this, [this] { OnStartTapped(); });
    Refresh();
    if (!IsActive()) PanelBase::Show(manager);
}

// The lobby's size is tested before the mode, so a world-boss fight gets 8 only when the limit is
// neither Two nor Four.
int DungeonPrepPanel::HeroLimitPerPlayer() const {
    if (_model.LobbyLimit == LobbyLimit::Two) return 3;
    if (_model.LobbyLimit == LobbyLimit::Four) return 2;
    return _model.BattleMode == BattleMode::WorldBoss ? 8 : 4;
}

void DungeonPrepPanel::ShowOwnHeroes(bool refresh) {
    if (!refresh) {
        HeroHolder->DestroyChildren();
        _portraits.clear();
    }
    for (const auto& hero : HeroesByPower()) {
        // Matching by Identifier updates a portrait in place and keeps its click action. After a
        // full rebuild the list is empty, so every hero gets a new one.
        const auto shown = std::ranges::find(_portraits, hero->Identifier,
                                             [](const auto& portrait) { return portrait->Data->Identifier; });
        if (shown != _portraits.end()) {
            (*shown)->RefreshData(hero, *_manager, /*refresh=*/true);
            continue;
        }
        HeroProfile& portrait = AddPortrait(*HeroHolder, hero);
        portrait.OnClick = [this, &portrait] { NavigationOnClick(portrait); };
        _portraits.emplace_back(portrait);
    }
}

void DungeonPrepPanel::Refresh() {
    ShowDecks([this](int32_t deckId) { SetActiveDeck(deckId); });
    ActiveHeroes->DestroyChildren();
    // Four seats, each with its share of heroes.
    const size_t mostInLobby = 4 * static_cast<size_t>(HeroLimitPerPlayer());
    for (const auto& hero : Shown(_model.ActiveHeroes, mostInLobby, "heroes of the lobby")) {
        AddPortrait(*ActiveHeroes, hero);
    }
    ShowSeats();

    for (const auto& portrait : _portraits) {
        // Three cases: the player's own hero in the lobby glows, one that only another member
        // brought is darkened, and one that nobody brought is plain. The marks follow the message,
        // so a choice that the server did not accept is undone here.
        const Shared<Hero> taken = FindInLobby(portrait->Data->Identifier);
        MarkChosen(*portrait, taken && IsOwn(*taken));
        portrait->Darken(taken && !IsOwn(*taken));
    }
    HeroCount->SetText(fmt::format("{} / {}", GetSelected(), HeroLimitPerPlayer()));
    ShowEntryCost();
    // Comes after ShowEntryCost, which is handed the same button, so that an empty selection has
    // the last word.
    if (GetSelected() == 0) StartButton->SetInteractable(false);

    // Readiness is taken from the message and not from the tap, so SendReady toggles the state
    // that the server last reported.
    _isReady = _model.Players.Any([this](const auto& player) {
        return player->PlayerId == _manager->Player->AccountId && player->ReadyCheck == MultiplayerReady::Ready;
    });
    StartButton->SetText(Translate::String(_isReady ? "CANCEL" : "READY"));
    WaitTime->SetActive(_isReady && _model.BattleMode == BattleMode::Duel);
    // Each redraw starts the waiting time again from zero.
    _waitTime = 0;
}

void DungeonPrepPanel::ShowSeats() {
    constexpr float fadedOpacity = 0.3f;
    const std::array occupants{Player1, Player2, Player3, Player4};
    const std::array numbers{P1, P2, P3, P4};
    const bool isSmall = _model.LobbyLimit == LobbyLimit::One || _model.LobbyLimit == LobbyLimit::Two;

    for (size_t seat = 0; seat < occupants.size(); ++seat) {
        Label& occupant = *occupants.at(seat);
        // In a small lobby the limit's value is used as the number of seats, so with a value of 2
        // the indexes 0 and 1 are usable. Larger limits open all four.
        const bool isUsable = !isSmall || seat < static_cast<size_t>(_model.LobbyLimit);
        occupant.SetOpacity(isUsable ? 1 : fadedOpacity);
        numbers.at(seat)->SetOpacity(isUsable ? 1 : fadedOpacity);

        Action& onClick = occupant.GetNode().Get<ClickableObject>().OnClick;
        // Cleared before the early `continue`, or a seat whose player has left would still open
        // that player's popup.
        onClick = nullptr;
        if (!isUsable || seat >= _model.Players.size()) {
            occupant.SetText(Translate::String(isUsable ? "EMPTY" : "NOT AVAILABLE"));
            continue;
        }
        const Shared<SimplePlayer> player = _model.Players[seat];
        const char* state = player->ReadyCheck == MultiplayerReady::Ready ? "READY" : "NOT READY";
        occupant.SetText(ToUpper(player->PlayerName) + " - " + Translate::String(state));
        onClick = [this, player] { PlayerOnClick(*player); };
    }
}

void DungeonPrepPanel::ShowEntryCost() const {
    const BattleMode mode = _model.BattleMode;
    const bool costsKeys = mode == BattleMode::Duel || mode == BattleMode::Duel2s || mode == BattleMode::WorldBoss;
    const Shared<Player> storyPlayer = ResourceConsts::FindOpponent(_model.BattleData);
    // Duels and world-boss fights are priced by the level id, even if the level has a story
    // opponent. Other modes use the opponent where there is one.
    if (costsKeys || !storyPlayer) {
        CurrencyHolderSetup(_model.BattleData, *_manager->Player, *CurrencyHolder, *StartButton);
    } else {
        CurrencyHolderSetup(*storyPlayer, *_manager->Player, *CurrencyHolder, *StartButton);
    }
}

Shared<Hero> DungeonPrepPanel::FindInLobby(int32_t identifier) const {
    const auto alike = _model.ActiveHeroes.Where([&](const auto& hero) { return hero->Identifier == identifier; });
    // Should two members have brought the same hero, the player's own must still be removable.
    const auto own = alike.Find([this](const auto& hero) { return IsOwn(*hero); });
    // If nothing matched, `own` is null and is returned, which keeps front() away from an empty
    // list.
    return own || alike.empty() ? own : alike.front();
}

bool DungeonPrepPanel::IsOwn(const Hero& hero) const {
    const Player& player = *_manager->Player;
    const String& owner = hero.PlayerId;
    // The owner may be given as any of these three ids. An empty owner is ruled out first, as it
    // would equal an id that is itself empty.
    return !owner.empty() && (owner == player.PlayerId || owner == player.AccountId || owner == Globals::Get().Token);
}

int DungeonPrepPanel::GetSelected() const {
    return static_cast<int>(std::ranges::count_if(_portraits, [](const auto& each) { return each->IsSelected; }));
}

void DungeonPrepPanel::NavigationOnClick(HeroProfile& portrait) {
    const Shared<Hero> taken = FindInLobby(portrait.Data->Identifier);
    // A hero that another member brought is not the player's to remove, nor can it be added twice.
    if (taken && !IsOwn(*taken)) return;

    const bool isRemoved = taken && portrait.IsSelected;
    // With a limit of 3 and three portraits selected, a tap on a fourth changes nothing and sends
    // nothing.
    const bool isAdded = !taken && !portrait.IsSelected && GetSelected() < HeroLimitPerPlayer();
    // Marked before the server answers, so that GetSelected already counts this hero if another is
    // tapped at once.
    MarkChosen(portrait, isAdded);
    if (!isAdded && !isRemoved) return;
    _manager->Request(MultiplayerLobbyChangeHeroModel{
        .Hero = portrait.Data, .LobbyId = _model.LobbyId, .PlayerId = _manager->Player->PlayerId, .Add = isAdded});
}

void DungeonPrepPanel::PlayerOnClick(const SimplePlayer& player) const {
    _manager->PlayerViewerPopup->Show(player, std::make_shared<PopupListener>(*_manager, player.PlayerId));
}

void DungeonPrepPanel::SetActiveDeck(int32_t deckId) const {
    // The exchange stores the new deck and yields the old one, so choosing the active deck again
    // sends nothing.
    if (std::exchange(_manager->Player->ActiveDeck, deckId) == deckId) return;
    _manager->SetLoadingScreen(true);
    SendDecks(false);
}

void DungeonPrepPanel::OnStartTapped() {
    UiContainer::Sfx(*_manager, "Button1");
    const bool isBoss = _model.BattleMode == BattleMode::WorldBoss;
    // The world boss's line-up keeps the whole lobby's heroes, and SavedLineUp::Load later picks
    // out those the player owns. A duel saves only the player's own, as the opponent's are in the
    // lobby too.
    if (isBoss) WbSave.Save(_model.ActiveHeroes);
    if (_model.BattleMode == BattleMode::Duel) {
        ArenaSave.Save(_model.ActiveHeroes.Where([this](const auto& hero) { return IsOwn(*hero); }));
    }

    const bool isFull = _model.Players.Count() == static_cast<int32_t>(_model.LobbyLimit);
    // A full lobby goes ahead without a question, except against the world boss with too few
    // heroes: 7 where the limit is 8 brings up the warning.
    if (isFull && (!isBoss || _model.ActiveHeroes.Count() >= HeroLimitPerPlayer())) return SendReady();

    const char* warning = isFull ? "You have selected less than 8 heroes, are you sure you wish to start the battle?"
                                 : "The lobby is not full, are you sure you wish to start the battle?";
    const Action confirm = [this] {
        _manager->AnnouncementPanel->Close();
        SendReady();
    };
    _manager->AnnouncementPanel->Show(Translate::String(warning), confirm, Translate::String("Yes"),
                                      Translate::String("WARNING"), Translate::String("No"), true);
}

void DungeonPrepPanel::SendReady() const {
    _manager->UiContainer->DecksPanel->SaveEdits();
    _manager->Request(MultiplayerLobbyChangePlayerModel{.LobbyId = _model.LobbyId,
                                                        .PlayerId = _manager->Player->PlayerId,
                                                        .Status = _isReady ? Status::NotReady : Status::Ready});
    // A copy, so that a later message replacing `_model` leaves it as it was. The hero and player
    // records inside are still shared.
    Globals::Get().MultiplayerModel = Make<MultiplayerLobbyModel>(_model);
}

void DungeonPrepPanel::OnFrame() {
    // The label is active only while the player is ready for a duel, so Refresh starts and stops
    // this clock by showing or hiding it.
    if (!WaitTime->IsActive()) return;
    _waitTime += DeltaTime();
    // Rounded up, so 0.2 seconds already reads as 1.
    WaitTime->SetText(fmt::format("{0} {1} {2}", Translate::String("Waiting"), static_cast<int>(std::ceil(_waitTime)),
                                  Translate::String("Seconds...")));
}

void DungeonPrepPanel::OnClose() {
    const ChatManager& chat = *_manager->ChatPersistor;
    chat.NetworkPersistor->DisconnectFromChannel(ChannelType::Party, _model.LobbyId);
    Globals::Get().MultiplayerModel = nullptr;
    // The server is told to drop the player, since hiding the panel alone would leave the seat
    // taken. The id comes from `_model`, which stays filled after closing.
    _manager->Send(MultiplayerLobbyChangePlayerModel{
        .LobbyId = _model.LobbyId, .PlayerId = _manager->Player->PlayerId, .Status = Status::Remove});
    _manager->LobbyId = 0;
    chat.UpdatePlayerState(*_manager->Player, PlayerStatus::Idle, 0);
}

void MultiplayerLobbyEvent::OnHome(const Model& lobby, const Sender&, MainScreenManager& manager) {
    const ChatManager& chat = *manager.ChatPersistor;
    DungeonPrepPanel& panel = *manager.UiContainer->DungeonPrepPanel;
    chat.NetworkPersistor->ConnectToChannel(ChannelType::Party, lobby.LobbyId);
    // IsActive is read before Show opens the panel: the first message builds the portraits anew,
    // and later ones keep them.
    panel.Show(manager, lobby, panel.IsActive());
    manager.LobbyId = lobby.LobbyId;
    chat.UpdatePlayerState(*manager.Player, PlayerStatus::Party, lobby.LobbyId);
}

}  // namespace game

// The player's turn: the hand, the end-turn button, the timer and auto-play.

#include <algorithm>
#include <cmath>

#include "battle/camera/camera_animator.h"
#include "battle/effects/hero_particle_manager_v2.h"
#include "battle/field/floor_block.h"
#include "battle/frames/hero_frames.h"
#include "battle/game_manager.h"
#include "battle/result/turn_announce.h"
#include "battle/units/base_hero.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/helpers/shown.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "model/messages/battle_messages.h"
#include "model/rules/helpers.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/pools/card_full_pool.h"
#include "ui/touch/btn_toggle.h"

namespace game {

// Runs as a coroutine and takes the message by value, since it may wait long after the caller has
// gone on.
Routine GameManager::StartTurn(StartTurnModel turn) {
    // Several turns may wait for one animation; they must start in order, or an old hand would replace a newer one.
    const int ticket = _turnsOffered++;
    // Two turns offered during one animation get tickets 0 and 1. When the animation ends, the
    // second still waits until the first has raised _turnsStarted to 1.
    co_await Until([&] { return !IsGameplayHappening() && _turnsStarted == ticket; });
    ++_turnsStarted;
    for (const Handle<BaseHero>& unit : Heroes) {
        // Reset for the units of both sides; the rest of the loop is only for the side in
        // TeamTurn.
        unit->HasClassAttacked = false;
        if (unit->Team != TeamTurn) continue;
        HeroParticleManagerV2::StatusParticle(*unit);
        unit->StartTurn(*this, false);
    }
    // The timer is set before auto-play gets its say at the end. Started after that, it would go
    // on running for a turn that was already over.
    turn.IsTimed ? IsTimer() : StopTimer();
    Turn = turn.Turn;
    TurnNumber->SetText(std::to_string(Turn));
    DeckCount->SetText(Translate::String("Deck Left:") + std::to_string(turn.DeckLeft));
    // A hand that cannot be shown must not cost the player the end-turn button.
    Guarded("showing the hands", [&] { SetHand(turn.Hand); });
    Guarded("showing the hands", [&] { SetHeroHand(turn.HeroHand); });
    if (turn.TeamTurn == MyTeam) {
        TurnAnnounce->Show(true);
        ToggleEndTurnButtonVisibility(true);
    }
    // A running tutorial comes back at the enemy's turn too, so that its next step shows while the enemy plays.
    if (TutorialManager->IsOn) TutorialManager->SetActive(true);
    // Comes last because it looks at the new hero hand and acts only while the end-turn button
    // shows. It may end the turn at once, which hides the button and stops the timer again.
    ProcessAutoPlayCommand();
}

void GameManager::SetHand(const List<Shared<Card>>& hand) {
    for (const Shared<Card>& card : hand) {
        if (!card) ThrowNull();
    }
    Hand = hand;
    PopulateHand();
}

void GameManager::SetHeroHand(const List<Shared<Hero>>& hand) {
    for (const Shared<Hero>& hero : hand) {
        if (!hero) ThrowNull();
    }
    HeroHand = hand;
    PopulateHeroHand();
}

// Matches the views already in the hand to the cards, so a card that stays keeps its view. Cards
// without a match take a view from the pool, and views left over go back to it.
void GameManager::PopulateHand() {
    Hand = Shown(Hand, model::Player::HandLimit, "cards in the hand");
    HandCount->SetText(fmt::format("{} {}/{}", Translate::String("Hand:"), Hand.size(), model::Player::HandLimit));
    std::vector<Shared<Card>> ordered(Hand.begin(), Hand.end());
    // Playable cards come first. The sort is stable, so equal cooldowns keep their order and do
    // not swap places on a refresh: A, B and C with 2, 0 and 2 become B, A, C.
    std::ranges::stable_sort(ordered, {}, [](const Shared<Card>& card) { return card->CooldownLeft; });

    std::vector<CardFull*> unclaimed = HandHolder->FindAll<CardFull>(Search::IncludeInactive);
    for (const Shared<Card>& card : ordered) {
        const auto known = std::ranges::find_if(unclaimed, [&](const CardFull* view) {
            // A view whose spinner is showing is not reused. Its card gets a fresh view, and the
            // old one ends up in the pool.
            return view->CardData->ElementId == card->ElementId && !view->Spinner->IsActive();
        });
        const bool isNew = known == unclaimed.end();
        CardFull& view = isNew ? CardFullPool->PullFromPool(*HandHolder) : **known;
        if (isNew) {
            view.RefreshDataWithCardBack(card);
        } else {
            // A claimed view leaves the list, so it is neither matched twice nor pooled below. The
            // reference stays valid, as it points to the view and not into the vector.
            unclaimed.erase(known);
            view.RefreshData(card);
        }
        // The flip is played only for a new card while the canvas is active; otherwise the card is
        // simply turned the right way.
        isNew && MainCanvas->IsActive() ? view.AnimateCardFlip() : view.CorrectCardRotation();
        // Moving each view to the end in turn leaves the siblings in the sorted order, with old
        // and new views mixed correctly.
        view.GetNode().SetAsLastSibling();
        // Set again on each refresh, so that a reused view passes on the current card object and
        // not the one from an earlier hand.
        view.OnClick = [this, card] { CardOnClickDelegate(card); };
        card->CooldownLeft <= 0 && IsMyTurn() ? view.StartGlow() : view.StopGlow();
    }
    for (CardFull* view : unclaimed) CardFullPool->AddToPool(*view);
}

void GameManager::PopulateHeroHand() {
    PlayerTeamHolder->Assign(HeroHand, false);
    PlayerTeamHolder->RefreshHeroHand(*this, HeroHand);
}

CardFull* GameManager::HandViewOf(const Card& card) const {
    for (CardFull* view : HandHolder->FindAll<CardFull>(Search::IncludeInactive)) {
        if (view->CardData->ElementId == card.ElementId) return view;
    }
    return nullptr;
}

void GameManager::CardOnClickDelegate(const Shared<Card>& card) {
    const bool isSummon = card->Type == CardType::Summon;
    // The order of the conditions matters: the viewer opens for any card, and blocks are offered
    // only if it did open and the card is a summon that can be played now.
    if (CardViewer->Show(card, *this, !isSummon) && isSummon && CanPlay(*card)) OfferSummonBlocks(card);
}

bool GameManager::CanPlay(const Card& card) const {
    return AutoPlay() == AutoBattleToggleValue::None && card.CooldownLeft <= 0 && IsMyTurn();
}

void GameManager::OfferSummonBlocks(const Shared<Card>& card) {
    constexpr int lastColumn = 14;
    const int reach = Helpers::IsCardWall(*card) ? 6 : 3;
    // Columns are counted from the player's own edge. On the left, a reach of 3 allows columns 0
    // to 3; on the right it allows 11 to 14, since 14 - 11 is 3. Walls reach 0 to 6, or 8 to 14.
    CardViewer->OfferBlocks(
        [&](const FloorBlock& block) { return (MyTeam == Team::Left ? block.X : lastColumn - block.X) <= reach; },
        [this, card](const FloorBlock& block) {
            Send(CardActivatedModel{.PlayerId = PlayerId,
                                    .CardElementId = card->ElementId,
                                    .GameId = GameId,
                                    .Card = card,
                                    .X = block.X,
                                    .Y = block.Y});
            CardViewer->Close();
            // The view goes at once, without waiting for an answer. Hand itself is unchanged, so
            // the card shows again if PopulateHand runs while it is still listed.
            if (CardFull* view = HandViewOf(*card)) CardFullPool->AddToPool(*view);
        });
}

void GameManager::ClearFloor() {
    for (const Handle<FloorBlock>& block : *Floor) {
        // Occupied blocks keep the colour of their side, but the click callback below is removed
        // from all of them.
        if (block->Empty) block->SetColor(White);
        block->ClickCallback = nullptr;
    }
    CameraAnimator->Recenter();
}

void GameManager::EndTurn() {
    if (TutorialManager->IsOn) TutorialManager->SetActive(false);
    Send(EndTurnModel{.PlayerId = PlayerId, .GameId = GameId, .AutoPlay = AutoPlay()});
    // Besides stopping the timer, hiding the button keeps ProcessAutoPlayCommand from ending the
    // same turn a second time.
    ToggleEndTurnButtonVisibility(false);
    for (const Handle<BaseHero>& unit : Heroes) unit->EndTurn();
}

void GameManager::ToggleEndTurnButtonVisibility(bool visible) {
    EndTurnButton->SetActive(visible);
    EndTurnButton->SetInteractable(visible);
    EndTurnGlow->SetActive(visible);
    if (visible) return;
    StopTimer();
    // A choice of block that is still open belongs to the turn that is over, so it is closed too.
    if (CardViewer->IsAiming()) CardViewer->Close();
}

// Calling this while the countdown runs starts it again from the full time.
void GameManager::IsTimer() {
    constexpr int seconds = 30;
    _isTimer = true;
    _timeRemaining = seconds;
    TimeText->SetText(std::to_string(seconds));
    TimeHolder->SetActive(true);
}

void GameManager::StopTimer() {
    _isTimer = false;
    TimeHolder->SetActive(false);
}

void GameManager::OnFrame() {
    if (!_isTimer) return;
    _timeRemaining -= DeltaTime();
    // Rounded up, so that 0.2 seconds left still shows as 1.
    TimeText->SetText(std::to_string(static_cast<int>(std::ceil(_timeRemaining))));
    // Nothing is sent: the server ends the turn by its own clock.
    if (_timeRemaining <= 0) ToggleEndTurnButtonVisibility(false);
}

AutoBattleToggleValue GameManager::AutoPlay() const {
    return AutoPlayToggle->IsChecked;
}

void GameManager::ToggleAutoPlay() {
    // Stored as the number that OnStart reads back. The call below applies the new mode to the
    // current turn, which may end it immediately.
    Prefs::AutoBattle.Set(static_cast<int>(AutoPlay()));
    ProcessAutoPlayCommand();
}

void GameManager::ProcessAutoPlayCommand() {
    if (AutoPlay() == AutoBattleToggleValue::None || !IsEndTurnButtonVisible()) return;
    const bool canPlaceHero = std::ranges::any_of(HeroHand, [](const auto& hero) { return hero->CooldownLeft <= 0; });
    // Full mode ends the turn regardless. The remaining mode waits while a hero is ready:
    // cooldowns of 2 and 0 leave the turn open, while 2 and 1, or an empty hero hand, end it.
    if (AutoPlay() == AutoBattleToggleValue::Full || !canPlaceHero) EndTurn();
}

}  // namespace game

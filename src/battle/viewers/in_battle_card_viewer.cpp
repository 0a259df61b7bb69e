/*
 * Shows a card or a hand hero large and, when it can be played, runs the choice of a target.
 * `Open` prepares the panel, `OfferUnits` or `OfferBlocks` hands click callbacks to the valid
 * targets, and a tap on one ends in `ClickCallback` or `Place`, which sends the choice and closes
 * the panel. `OnClose` takes back what an offer changed on units, floor, tutorial and hint, so any
 * new effect of an offer needs its counterpart there.
 */
#include "battle/viewers/in_battle_card_viewer.h"

#include "battle/camera/camera_animator.h"
#include "battle/effects/hero_particle_manager.h"
#include "battle/field/floor_block.h"
#include "battle/frames/hero_frames.h"
#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "battle/viewers/hero_viewers.h"
#include "engine/render3d/view/collider.h"
#include "model/messages/battle_messages.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/cards/card_full.h"
#include "ui/heroes/hero_profile.h"

namespace game {
namespace {

ParticleColor AuraOf(CardType type) {
    switch (type) {
        case CardType::Buff: return ParticleColor::Blue;
        case CardType::Enchant: return ParticleColor::Red;
        case CardType::Support: return ParticleColor::Green;
        case CardType::Class: return ParticleColor::Yellow;
        default: return ParticleColor::Purple;
    }
}

/// The hero on whom the first battle's tutorial has the player use a card.
std::optional<int32_t> TutorialTargetOf(const Card& card) {
    constexpr int32_t chloe = 3;
    constexpr int32_t jin = 4;
    if (card.Identifier == 1 || card.Identifier == 12) return jin;
    if (card.Identifier == 4) return chloe;
    return std::nullopt;
}

}  // namespace

bool InBattleCardViewer::CheckForDisruptivePanels(const GameManager& manager) {
    return manager.LeftHeroViewer->IsActive() || manager.RightHeroViewer->IsActive();
}

bool InBattleCardViewer::Open(GameManager& manager) {
    if (CheckForDisruptivePanels(manager)) return false;
    _battle = manager;
    // Showing something new in an open panel does not pass through `Close`, so the last offer's
    // auras and callbacks are cleared here. `OnClose` reads `_battle`, which is why that is set
    // first.
    if (IsActive()) OnClose();
    Content->DestroyChildren();
    PanelBase::Show();
    return true;
}

bool InBattleCardViewer::Show(const Shared<Card>& card, GameManager& manager, bool isUsable) {
    if (!Open(manager)) return false;
    manager.CardDescriptiveTemplate.Instantiate(*Content).RefreshData(card);
    if (isUsable && manager.CanPlay(*card)) OfferUnits(card);
    return true;
}

void InBattleCardViewer::OfferUnits(const Shared<Card>& card) {
    std::vector<BaseHero*> targets;
    for (const Handle<BaseHero>& unit : _battle->Heroes) {
        // `HasCard` is virtual and may refuse more than cards really held: the dual hero also
        // answers yes for its other body's class card.
        const bool isTarget =
            unit->Team == _battle->MyTeam && !unit->HasCard(*card) && !unit->IsCardLocked() && !unit->IsSummon;
        // Taps go through a unit that stands in front of a target.
        unit->TapArea->SetEnabled(isTarget);
        if (!isTarget) continue;
        targets.push_back(unit.Get());
        unit->HeroParticleManager->ShowCardAura(AuraOf(card->Type));
        // The callback carries the unit's id instead of a pointer to it, and a `Shared` of its own
        // for the card, because it runs long after this method has returned.
        unit->ClickCallback = [this, id = unit->ElementId, card] { ClickCallback(id, card); };
        // A card without a tutorial hero gives an empty optional, which equals no identifier. The
        // first match wins, since `TutorialEvent` is then set, and it copies the callback assigned
        // just above.
        if (!TutorialEvent && TutorialTargetOf(*card) == unit->Identifier) {
            TutorialEvent = unit->ClickCallback;
            TutorialTarget = unit->GetNode();
        }
    }
    ShowHint(targets.empty() ? "No hero can take this card" : "Tap a hero");
    _battle->CameraAnimator->ZoomInOnObjects(targets);
}

void InBattleCardViewer::ClickCallback(int32_t heroElementId, const Shared<Card>& card) {
    _battle->TutorialManager->ClearFlag();
    _battle->Send(CardActivatedModel{.HeroElementId = heroElementId,
                                     .PlayerId = _battle->PlayerId,
                                     .CardElementId = card->ElementId,
                                     .GameId = _battle->GameId});
    // The card may have no view in the hand, in which case there is no spinner to start.
    if (CardFull* view = _battle->HandViewOf(*card)) view->ActivateSpinner(true);
    // This comes last because closing resets the unit's `ClickCallback`, the owner of the `card`
    // that this method was given by reference.
    Close();
}

bool InBattleCardViewer::Show(const Shared<Hero>& hero, GameManager& manager, HeroDetailedFrame& frame) {
    if (!Open(manager)) return false;
    manager.HeroDescriptiveTemplate.Instantiate(*Content).RefreshData(hero, true, manager);
    // A hero on cooldown, full auto battle or the other side's turn leaves the hero on show with
    // no squares offered. The result is still true, because the panel did open.
    if (hero->CooldownLeft > 0 || manager.AutoPlay() == AutoBattleToggleValue::Full || !manager.IsMyTurn()) return true;

    // The test runs only during this call, so it can capture by reference. The second function is
    // copied into every lit block and runs on a later tap, so it holds the hero by value; `frame`
    // is still a reference and must outlive the offer.
    const auto targets = OfferBlocks(
        [&](const FloorBlock& block) { return manager.MyTeam == Team::Left ? block.SpawnLeft : block.SpawnRight; },
        [this, hero, &frame](const FloorBlock& block) { Place(*hero, frame, block); });
    if (!targets.empty()) {
        // Of all the free squares the tutorial takes the last in grid order. This is a copy of its
        // callback, so it does just what a tap on the square would.
        TutorialEvent = targets.back()->ClickCallback;
        TutorialTarget = targets.back()->GetNode();
    }
    manager.CameraAnimator->ZoomInOnObjects(targets);
    return true;
}

std::vector<FloorBlock*> InBattleCardViewer::OfferBlocks(const std::function<bool(const FloorBlock&)>& test,
                                                         const std::function<void(const FloorBlock&)>& choose) {
    std::vector<FloorBlock*> targets;
    for (const Handle<FloorBlock>& block : *_battle->Floor) {
        // An occupied block is passed over before the test is asked, so the test need not check
        // for that.
        if (!block->Empty || !test(*block)) continue;
        targets.push_back(block.Get());
        block->SetColor(GameManager::Yellow);
        block->ClickCallback = [choose, block] { choose(*block); };
    }
    ShowHint(targets.empty() ? "No square is free" : "Tap a lit square");
    return targets;
}

void InBattleCardViewer::Place(const Hero& hero, HeroDetailedFrame& frame, const FloorBlock& block) {
    _battle->TutorialManager->ClearFlag();
    _battle->Send(SpawnHeroModel{.HeroElementId = hero.ElementId,
                                 .PlayerId = _battle->PlayerId,
                                 .X = block.X,
                                 .Y = block.Y,
                                 .GameId = _battle->GameId});
    // Once the spawn is sent, a further tap on the frame must not run its old action again.
    frame.OnClick = nullptr;
    frame.HideReadyCheck();
    // As with a card, closing comes last: `hero` is a reference into what the block's callback
    // holds.
    Close();
}

void InBattleCardViewer::ShowHint(std::string_view text) {
    Hint->SetCaption(std::string{text});
    Hint->SetActive(true);
}

void InBattleCardViewer::OnClose() {
    for (const Handle<BaseHero>& unit : _battle->Heroes) {
        // `OfferUnits` switches the tap area of units on both sides, so all of them are switched
        // back on, before the team check.
        unit->TapArea->SetEnabled(true);
        // Only units of the player's own team can have been given an aura or a callback by an
        // offer.
        if (unit->Team != _battle->MyTeam) continue;
        unit->HeroParticleManager->HideCardAuras();
        unit->ClickCallback = nullptr;
    }
    _battle->ClearFloor();
    TutorialEvent = nullptr;
    TutorialTarget = nullptr;
    // `IsAiming` reads the hint's visibility, so hiding it is also what ends the aiming state.
    Hint->SetActive(false);
}

}  // namespace game

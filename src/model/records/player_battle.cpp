// The battle server's rules on a player: the hand, status counters and damage.
#include "model/records/player.h"
#include "model/values/arithmetic.h"
#include "model/values/strong_random.h"

namespace model {
namespace {

using Counter = StatusEventTrackerObjectType;

// Both ways of drawing pass through this check, so a time-frozen player or a full hand gets no
// card.
bool CanDraw(const Player& player) {
    return !player.IsTimeFrozen() && player.HandInternal.Count() < Player::HandLimit;
}

bool CanDrawFromPile(const Player& player) {
    return CanDraw(player) && player.WorkingDeckInternal.Count() > 0;
}

// The caller must have checked CanDrawFromPile, since an empty pile has no card to pick. The card
// itself moves from pile to hand with its turns reset.
Shared<Card> DrawFromPile(Player& player) {
    auto& pile = player.WorkingDeckInternal;
    auto card = pile.Get(StrongRandom::Next(0, pile.Count()));
    card->TurnsLeft = card->TurnMax;
    player.HandInternal.Add(card);
    pile.Remove(card);
    return card;
}

}  // namespace

List<Shared<Card>> Player::WorkingDeck() const {
    return WorkingDeckInternal.Values();
}

List<Shared<Card>> Player::Hand() const {
    return HandInternal.Values();
}

List<Shared<Hero>> Player::HeroHand() const {
    return HeroHandInternal.Values();
}

List<Shared<StatusEventTrackerObject>> Player::StatusEventTrackerObject() const {
    return StatusEventTrackerObjectInternal.Values();
}

int32_t Player::CardReturnPercent() const {
    return GetStatusEventIntValue(StatusEventTrackerObjectInternal, Counter::CardReturnChance);
}

int32_t Player::DrawAdditionalCardPercent() const {
    return GetStatusEventIntValue(StatusEventTrackerObjectInternal, Counter::DrawAdditionalCard);
}

bool Player::IsTimeFrozen() const {
    return GetStatusEventBoolValue(StatusEventTrackerObjectInternal, Counter::TimeFrozen);
}

int32_t Player::RandomGamble() const {
    return GetStatusEventIntValue(StatusEventTrackerObjectInternal, Counter::RandomGamble);
}

// Does nothing when the draw is not allowed. The additional card comes straight from DrawFromPile,
// not from another DrawCard, so one call draws two cards at most.
void Player::DrawCard(bool ignoreAdditional) {
    if (!CanDrawFromPile(*this)) return;
    const auto card = DrawFromPile(*this);
    card->CooldownLeft = card->Cooldown;

    // The additional card keeps the cooldown that it had.
    const int32_t chance = ignoreAdditional ? 0 : DrawAdditionalCardPercent();
    // The pile and hand are checked again because the first draw may have emptied one or filled
    // the other. Without the test for at least 1, a roll of 0 would pass even at a chance of 0.
    if (chance >= 1 && CanDrawFromPile(*this) && StrongRandom::Next(0, 101) <= chance) DrawFromPile(*this);
}

// Puts a copy straight into the hand without touching the pile, so an empty pile does not prevent
// it. The given element id is what CardInHand later finds the copy by.
void Player::DrawCard(const Card& card, int32_t elementId) {
    if (!CanDraw(*this)) return;
    const auto copy = card.Copy(card);
    copy->ElementId = elementId;
    HandInternal.Add(copy);
}

Shared<Card> Player::CardInHand(int32_t id) const {
    return HandInternal.First([id](const auto& card) { return card->ElementId == id; });
}

// The card leaves the hand and is not put back into the pile here.
void Player::ConsumeCard(const Shared<Card>& card) {
    HandInternal.Remove(card);
}

void Player::ConsumeHero(const Shared<Hero>& hero) {
    HeroHandInternal.Remove(hero);
}

// Returns the attacker's full raw damage, however little health was left. The subtraction
// saturates, so an extreme hit cannot wrap Health round.
int32_t Player::Defend(const Hero& attacker) {
    const int32_t damage = attacker.RawDamage();
    Health = SaturatingSubtract(Health, damage);
    return damage;
}

}  // namespace model

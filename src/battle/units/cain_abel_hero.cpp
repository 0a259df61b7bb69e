/*
 * Swaps one hero between two models by repointing `Model`, so that code inherited from the base
 * works on the body now on the field. `OnCreate` keeps Cain's handle before any swap can overwrite
 * it. After that `ShowBody` alone changes `Model` and `_current` together, by costume in
 * `SetModel` and by turn parity in `StartTurn`; the class card check reads `_current`.
 */
#include "battle/units/cain_abel_hero.h"

#include "battle/effects/hero_particle_manager.h"
#include "battle/game_manager.h"
#include "core/helpers/text.h"
#include "core/translation/translate.h"

namespace game {
namespace {

// By `Card::Identifier`.
constexpr int32_t CainsGift = 73, AbelsMight = 74;
/// The costume in which Abel stands for the pair outside battle.
constexpr int32_t AbelsCostume = 1;

bool IsEven(int32_t number) {
    return number % 2 == 0;
}

}  // namespace

void CainAbelHero::OnCreate() {
    _cain = Model;
    BaseHero::OnCreate();
}

void CainAbelHero::SetModel() {
    ShowBody(Costume == AbelsCostume ? CurrentModel::Abel : CurrentModel::Cain);
}

void CainAbelHero::ShowBody(CurrentModel body) {
    const bool isAbel = body == CurrentModel::Abel;
    _current = body;
    (isAbel ? _cain : ModelAlt)->SetActive(false);
    Model = isAbel ? ModelAlt : _cain;
    BaseHero::SetModel();
}

// With `manager.Turn` at 4, a unit already on the field turns into Abel and one that spawns comes
// as Cain; at 5 it is the other way round.
void CainAbelHero::StartTurn(GameManager& manager, bool isSpawn) {
    // At a start of turn the manager still holds the number of the turn before.
    ShowBody(IsEven(manager.Turn) == isSpawn ? CurrentModel::Cain : CurrentModel::Abel);
    FloatingName->SetText(Translate::String(GetName(_current)));
    HeroParticleManager->CainAbelSwap(&manager);
}

// The other body's class card counts as already held, so the card viewer, which skips units that
// have a card, does not offer it to this body.
bool CainAbelHero::HasCard(const Card& card) const {
    const int32_t otherBodysCard = _current == CurrentModel::Cain ? AbelsMight : CainsGift;
    return (card.Type == CardType::Class && card.Identifier == otherBodysCard) || BaseHero::HasCard(card);
}

std::string CainAbelHero::GetName(CurrentModel body) const {
    // "A & B" loses its spaces and splits into "A" and "B". Without an '&' there is one part, and
    // the whole name comes back with its spaces.
    const auto names = Split(ReplaceAll(HeroName, " ", ""), '&');
    return names.size() < 2 ? std::string{HeroName} : names[body == CurrentModel::Abel ? 1 : 0];
}

}  // namespace game

/*
 * Fills two views of a unit: a full panel that a press closes, and a side's health bar that can
 * follow one unit. Both remember the unit by its element id and not by pointer, so a later refresh
 * can compare it or look it up again, and the same id selects its figures in `HeroStats`. The icon
 * rows are torn down and rebuilt on each refresh, and a tap on an icon goes through `ViewAction`
 * to the card viewer.
 */
#include "battle/viewers/hero_viewers.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/translation/translate.h"
#include "ui/cards/card_basic.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/heroes/stat_panel_helper.h"

namespace game {
namespace {

/// The card takes the place of the unit's viewer, since only one viewer is ever open.
Action ViewAction(const Shared<Card>& card, GameManager& manager) {
    // The card viewer refuses to open while either hero viewer is active, so both are hidden
    // before `Show` is called. The manager is captured by reference and has to outlive the icon.
    return [card, &manager] {
        manager.LeftHeroViewer->SetActive(false);
        manager.RightHeroViewer->SetActive(false);
        manager.CardViewer->Show(card, manager);
    };
}

void ShowCardIcons(Node& holder, const BaseHero& unit, GameManager& manager) {
    holder.DestroyChildren();
    for (const Shared<Card>& card : unit.ActiveCards) {
        CardBasic& view = manager.CardIconTemplate.Instantiate(holder);
        view.RefreshData(card);
        view.OnClick = ViewAction(card, manager);
    }
}

}  // namespace

std::string HealthText(float fraction) {
    // A fraction below zero gives 0%, 0.999 gives 99%, and a unit with 0.004 of its health left
    // also reads 0%.
    return fmt::format("{}%", static_cast<int64_t>(std::max(fraction, 0.f) * 100));
}

void ShowStatusIcons(Node& holder, const Prefab<CardBasic>& icon, const BaseHero& unit, GameManager& manager) {
    holder.DestroyChildren();
    for (const Shared<Card>& status : unit.StatusEffects) {
        CardBasic& view = icon.Instantiate(holder);
        view.RefreshData(status, manager);
        if (!HasFlag(status->StatusEffectType, StatusEffectType::HeroBuff)) view.OnClick = ViewAction(status, manager);
    }
}

void HeroViewerComplex::WireFields(Wirer& wirer) {
    WIRE(HeroImg, HeroName, HeroLevel, ActiveCards, StatusEffects, StatPanel, AttackTypeIndicator);
}

bool HeroViewerComplex::CheckForDisruptivePanels(const GameManager& manager) {
    return manager.CardViewer->IsActive() || manager.LeftHeroViewer->IsActive() || manager.RightHeroViewer->IsActive();
}

void HeroViewerComplex::Show(const BaseHero& unit, GameManager& manager) {
    if (CheckForDisruptivePanels(manager)) return;
    // The id and the active state are both set before `Refresh`, which returns at once for a
    // hidden panel or another unit's id.
    _heroId = unit.ElementId;
    SetActive(true);
    // It stays hidden if the server has sent no stats for this unit.
    StatPanel->Hide();
    Refresh(unit, manager);
}

void HeroViewerComplex::Refresh(const BaseHero& unit, GameManager& manager) {
    // Callers may pass any unit that has changed; one that the panel is not showing is ignored.
    if (!IsActive() || unit.ElementId != _heroId) return;
    HeroResourceHolder::GetHeroTileFromId(unit.Identifier, *HeroImg, unit.Costume);
    HeroName->SetText(Translate::String(unit.HeroName.Text()));
    HeroLevel->SetText(fmt::format("{} {}", Translate::String("lvl"), unit.HeroLevel));
    AttackTypeIndicator->ShowMagic(unit.IsMagicAttack);
    ShowCardIcons(*ActiveCards, unit, manager);
    ShowStatusIcons(*StatusEffects, manager.CardIconTemplate, unit, manager);
    Refresh(manager);
}

void HeroViewerComplex::Refresh(GameManager& manager) {
    if (IsActive()) StatPanel->Show(manager.HeroStats, _heroId);
}

// Besides opening the panel this touches only the health, so it serves both a side's total and,
// through the other overload, a single unit. It does not set `IsShown`.
void InBattleHeroViewerSimple::Show(float hpPercent) {
    HeroHp->SetFill(hpPercent);
    HeroHpTxt->SetText(HealthText(hpPercent));
    PanelBase::Show();
}

void InBattleHeroViewerSimple::Show(const BaseHero* unit, GameManager& manager) {
    // A null unit leaves the bar as it was, `IsShown` included, so `Refresh` can pass on the
    // result of its lookup unchecked.
    if (!unit) return;
    IsShown = true;
    // `StatViewer()` chooses its panel from `_battle` and `_isLeft`, so both are set before its
    // use at the end.
    _battle = manager;
    _heroId = unit->ElementId;
    _isLeft = unit->Team == Team::Left;
    Show(unit->GetHpPercent());
    UnitDetails->SetActive(true);
    HeroName->SetText(Translate::String(unit->HeroName.Text()));
    HeroLevel->SetText(std::to_string(unit->HeroLevel));
    HeroResourceHolder::GetProfileFromId(unit->Identifier, *Avatar, false, unit->Costume);
    ShowCardIcons(*CardHolder, *unit, manager);
    ShowStatusIcons(*StatusHolder, manager.CardBasicTemplate, *unit, manager);
    AttackTypeIndicator->ShowMagic(unit->IsMagicAttack);
    // An open stat panel may still show the unit followed before, so it is filled again for this
    // one. A closed panel stays closed.
    if (StatViewer().IsActive()) StatViewer().Show(manager.HeroStats, _heroId);
}

void InBattleHeroViewerSimple::Refresh(GameManager& manager) {
    if (IsShown) Show(manager.FindHero(_heroId), manager);
}

void InBattleHeroViewerSimple::OnPointerClick(const Press&) {
    // `_battle` is set only when a unit is followed, and `StatViewer()` needs it.
    if (!IsShown) return;
    StatViewer().IsActive() ? StatViewer().Hide() : StatViewer().Show(_battle->HeroStats, _heroId);
}

StatPanelHelper& InBattleHeroViewerSimple::StatViewer() const {
    return _isLeft ? *_battle->HeroStatViewerLeft : *_battle->HeroStatViewerRight;
}

}  // namespace game

/*
 * Shows a player's heroes as a row of frames with health, cooldown, statuses and active cards.
 * HeroFrameHolder hands out the frames once through Assign, and later gives free ones to units
 * that join. After that, RefreshHeroHand updates heroes still in the hand and makes their frames
 * clickable, while RefreshHeroPanels updates units on the field and removes the click. Both find
 * the frame by ElementId, so a frame must be assigned before it can be refreshed.
 */
#include "battle/frames/hero_frames.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "battle/viewers/hero_viewers.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

void HeroDetailedFrame::WireFields(Wirer& wirer) {
    WIRE(Avatar, BuffCardHolder, EnchantCardHolder, SupportCardHolder, ClassCardHolder, LevelText, CooldownText);
    WIRE(HeroHpText, CooldownHolder, ReadyObject, StatusHolder, DeadObject, HealthProgress, AttackTypeIndicator);
}

void HeroDetailedFrame::Assign(const Hero& hero) {
    RequiresReassign = false;
    HeroId = hero.Identifier;
    ElementId = hero.ElementId;
    HeroResourceHolder::GetProfileFromId(hero.Identifier, *Avatar, false, hero.Costume);
    LevelText->SetText(std::to_string(hero.Level));
    CooldownHolder->SetActive(true);
    ReadyObject->SetActive(false);
    CooldownText->SetText(std::to_string(hero.CooldownMax));
    // The server tells the kind of attack only of a unit on the field.
    AttackTypeIndicator->SetActive(false);
    // A frame may have served another hero, so the death mark, health and cards are all reset.
    Revive();
    SetHealth(1);
    ClearCards();
}

void HeroDetailedFrame::Refresh(const Hero& hero) {
    const int32_t turns = hero.CooldownLeft;
    CooldownHolder->SetActive(true);
    ReadyObject->SetActive(turns <= 0);
    CooldownText->SetActive(turns > 0);
    // The plural key includes its leading space and the singular one does not, which is why "1 "
    // brings its own.
    CooldownText->SetText(turns == 1 ? "1 " + Translate::String("Turn")
                                     : std::to_string(turns) + Translate::String(" Turns"));
}

void HeroDetailedFrame::Refresh(GameManager& manager, const BaseHero& unit) {
    SetHealth(unit.GetHpPercent());
    AttackTypeIndicator->SetActive(true);
    AttackTypeIndicator->ShowMagic(unit.IsMagicAttack);
    // Icons are rebuilt only when the statuses differ from those last shown.
    if (_statuses != unit.StatusEffects) {
        _statuses = unit.StatusEffects;
        ShowStatusIcons(*StatusHolder, manager.CardBasicTemplate, unit, manager);
    }
    ShowActiveCards(unit.ActiveCards);
}

void HeroDetailedFrame::ShowActiveCards(const std::vector<Shared<Card>>& cards) {
    const std::pair<CardType, Image&> slots[] = {{CardType::Buff, *BuffCardHolder},
                                                 {CardType::Enchant, *EnchantCardHolder},
                                                 {CardType::Support, *SupportCardHolder},
                                                 {CardType::Class, *ClassCardHolder}};
    for (const auto& [type, slot] : slots) {
        Shared<Card> latest;
        for (const Shared<Card>& card : cards) {
            // Later cards overwrite earlier ones, so of two buffs in the list the second is shown.
            // A slot with no match is hidden, and an empty list hides all four.
            if (card->Type == type) latest = card;
        }
        slot.SetActive(static_cast<bool>(latest));
        if (latest) ResourceConsts::GetCardSpriteFromCard(*latest, slot);
    }
}

void HeroDetailedFrame::ClearCards() {
    // The remembered statuses and the icons must be cleared together; otherwise the next refresh
    // could find the statuses unchanged and leave the holder empty.
    _statuses.clear();
    StatusHolder->DestroyChildren();
    ShowActiveCards({});
}

void HeroDetailedFrame::SetHealth(float fraction) {
    Color color = Health1;
    // The limits descend and the last match wins. At 0.4 the colour becomes Health2, then Health3,
    // and stays there because 0.4 is not below 0.3. Exactly 0.8 keeps Health1.
    for (const auto& [limit, below] : {std::pair{0.8f, Health2}, {0.5f, Health3}, {0.3f, Health4}, {0.15f, Health5}}) {
        if (fraction < limit) color = below;
    }
    HeroHpText->SetText(HealthText(fraction));
    HeroHpText->SetColor(color);
    HealthProgress->SetFill(fraction);
}

void HeroDetailedFrame::Died() {
    DeadObject->SetActive(true);
    HideReadyCheck();
    SetHealth(0);
    ClearCards();
    OnClick = nullptr;
}

void HeroDetailedFrame::Revive() {
    DeadObject->SetActive(false);
}

void HeroDetailedFrame::OnPointerClick(const Press&) {
    // Runs a copy, so the action stays alive even if it replaces or clears OnClick.
    if (const Action action = OnClick) action();
}

void HeroFrameHolder::Use(Node& group) {
    MainFrames->SetActive(false);
    group.SetActive(true);
    // Inactive frames are included because a frame is switched on only when it gets a hero.
    const auto frames = group.FindAll<HeroDetailedFrame>(Search::IncludeInactive);
    _frames.assign(frames.begin(), frames.end());
}

void HeroFrameHolder::Assign(const List<Shared<Hero>>& heroes, bool withAdditive) {
    constexpr size_t mainLimit = 4;
    constexpr size_t limit = 8;
    // Only the first call gets past this line. The list must not be empty below, where the front
    // hero's owner becomes the player whose units may claim free frames.
    if (std::exchange(_init, true) || heroes.empty()) return;
    _playerId = heroes.front()->PlayerId.Text();

    std::vector<Shared<Hero>> ordered(heroes.begin(), heroes.end());
    std::ranges::stable_sort(ordered, [](const Shared<Hero>& a, const Shared<Hero>& b) {
        // Higher levels come first, and equal levels go by lower Identifier. Level 30 with id 7
        // precedes level 20 with id 3, but at the same level id 3 precedes id 7.
        return std::pair{b->Level, a->Identifier} < std::pair{a->Level, b->Identifier};
    });
    if (ordered.size() > limit) engine::LogError("Hero count is greater than 8???");

    if (ordered.size() > mainLimit || withAdditive) Use(*MaximizedFrames);
    // Stops at the shorter of the two lists, so heroes beyond the last frame get none.
    for (size_t i = 0; i < std::min(ordered.size(), _frames.size()); ++i) {
        _frames[i]->SetActive(true);
        _frames[i]->Assign(*ordered[i]);
    }
}

HeroDetailedFrame* HeroFrameHolder::AssignAdditive(const Shared<Hero>& hero) {
    if (hero->IsSummon) return nullptr;
    // A hero may return under a new ElementId. Its old frame is hidden before the search for a
    // free one, so that frame can be reused at once.
    const auto twin = std::ranges::find(_heroes, hero->Identifier, [](const auto& known) { return known->Identifier; });
    if (twin != _heroes.end()) {
        if (HeroDetailedFrame* frame = GetHeroFrame((*twin)->ElementId)) frame->SetActive(false);
        _heroes.erase(twin);
    }
    const auto free = std::ranges::find_if(_frames, [](const auto& frame) { return !frame->IsActive(); });
    if (free == _frames.end()) return nullptr;
    _heroes.push_back(hero);
    HeroDetailedFrame& frame = **free;
    frame.SetActive(true);
    frame.Assign(*hero);
    frame.HideReadyCheck();
    return &frame;
}

void HeroFrameHolder::RefreshHeroHand(GameManager& manager, const List<Shared<Hero>>& hand) {
    for (const Shared<Hero>& hero : hand) {
        HeroDetailedFrame* frame = GetHeroFrame(hero->ElementId);
        if (!frame) continue;
        // Must precede Refresh, since Assign writes the full cooldown and Refresh replaces it with
        // the turns left.
        if (frame->RequiresReassign) frame->Assign(*hero);
        frame->Refresh(*hero);
        // Holds the hero by shared ownership but the manager by reference, so the manager must
        // outlive this handler.
        frame->OnClick = [&manager, hero, frame] { manager.CardViewer->Show(hero, manager, *frame); };
    }
}

void HeroFrameHolder::RefreshHeroPanels(GameManager& manager, const std::vector<Handle<BaseHero>>& units) {
    for (const Handle<BaseHero>& unit : units) {
        HeroDetailedFrame* frame = GetHeroFrame(unit->ElementId);
        // Only the frames' own player can gain a frame here; other units without one are skipped,
        // as are summons.
        if (!frame && _playerId == unit->PlayerId.Text()) frame = AssignAdditive(unit->HeroData);
        if (!frame) continue;
        if (frame->IsDead() && unit->Stats->Health > 0) frame->Revive();
        frame->HideReadyCheck();
        frame->OnClick = nullptr;
        frame->Refresh(manager, *unit);
    }
}

HeroDetailedFrame* HeroFrameHolder::GetHeroFrame(int32_t elementId) const {
    for (const Handle<HeroDetailedFrame>& frame : _frames) {
        // A hidden frame keeps its old ElementId, so inactive frames must not match.
        if (frame->IsActive() && frame->ElementId == elementId) return frame.Get();
    }
    return nullptr;
}

HeroDetailedFrame* HeroFrameHolder::GetFirstHeroFrame() const {
    // Goes by HeroId alone, so unlike GetHeroFrame it can return a frame that is hidden.
    const auto first = std::ranges::find_if(_frames, [](const auto& frame) { return frame->HeroId != 0; });
    return first == _frames.end() ? nullptr : first->Get();
}

}  // namespace game

/*
 * Sets a unit up from its record, or turns it into a commander, and keeps its cards, defence flags
 * and health bar in step with its data. Both ways of setting up first show the model and then
 * borrow a resource set from the battle's pool, which supplies the bar, name and particles that
 * later calls use. Stats is shared with the record, so a change of health here is seen there too.
 * The bar is redrawn by RefreshStats and does not follow the health by itself.
 */
#include "battle/units/base_hero.h"

#include "battle/effects/hero_particle_manager.h"
#include "battle/effects/set_particle_manager.h"
#include "battle/game_manager.h"
#include "battle/units/base_player.h"
#include "battle/units/unit_pools.h"
#include "core/audio/audio_manager.h"
#include "core/translation/translate.h"
#include "engine/render3d/particles/particles.h"
#include "engine/render3d/view/collider.h"
#include "model/records/simple_player.h"
#include "model/values/arithmetic.h"

namespace game {
namespace {

// By `Card::Identifier`.
constexpr int32_t BattleArmor = 5, MagicShield = 9, BattleShield = 13, Corrupt = 18, DragonClaw = 42;

}  // namespace

void BaseHero::OnCreate() {
    TapArea->Pressed.Add(*this, [this](WorldPress press) { OnPress(press); });
    SetModel();
}

// A hit whose reaction was cut short has not reached the bar.
void BaseHero::OnEnable() {
    RefreshStats();
}

void BaseHero::OnPress(const WorldPress& press) const {
    if (!ClickCallback && press.IsOverInterface) return;
    // A copy, since playing a card clears every unit's callback.
    if (const Action callback = ClickCallback ? ClickCallback : ClickCallbackMain) callback();
}

void BaseHero::SetFromHeroModel(const Shared<Hero>& hero, GameManager& manager) {
    HeroData = hero;
    Stats = hero->Stats;
    ElementId = hero->ElementId;
    Identifier = hero->Identifier;
    HeroLevel = hero->Level;
    Costume = hero->Costume;
    HeroName = hero->HeroName;
    PlayerId = hero->PlayerId;
    BaseHp = static_cast<float>(Stats->BaseHealth);
    Team = hero->Team;
    AttackType = hero->AttackType;
    IsSummon = hero->IsSummon;

    SetModel();
    // Comes after SetModel, since the set is fitted to the model's plate height, and before the
    // particle, name and bar calls below, which go through the handles that it fills.
    BorrowResources(manager, Team);
    HeroParticleManager->SpawnHero(&manager);
    Model->Spawn(&manager);
    FloatingName->SetText(Translate::String(HeroName));
    RefreshStats();
    CheckEquipmentForSpecialSetBonus(*hero);
    StartTurn(manager, true);
}

// The new component takes over the model and the borrowed set, while this one stops listening for
// taps and is disabled.
BasePlayer& BaseHero::MakeAsPlayer(const Shared<SimplePlayer>& player, bool isLeft, GameManager& manager) {
    Costume = player->PlayerModelCostume;
    SetModel();
    BorrowResources(manager, player->Team);
    // Follows the borrowing, because SetOrientation turns the resource set only if there is one.
    // The facing depends on isLeft, but the set was fitted by the player's team.
    SetOrientation(isLeft ? model::Team::Left : model::Team::Right);
    TapArea->Pressed.Remove(*this);
    SetEnabled(false);

    auto& avatar = GetNode().Add<BasePlayer>();
    avatar.SetFromHero(player, *Model, *_heroPoolingResources, manager);
    return avatar;
}

void BaseHero::BorrowResources(GameManager& manager, model::Team team) {
    _manager = manager;
    HeroPoolingResources& resources = manager.HeroResourcesPool->PullFromPool(GetNode());
    resources.Fit(Model->PlateHeight(), team == manager.MyTeam);
    _heroPoolingResources = resources;
    HeroParticleManager = resources.ParticleManager;
    HpBar = resources.HpBar;
    FloatingName = resources.HeroName;
}

void BaseHero::SetOrientation(model::Team team) {
    // Inactive bodies are turned as well, so one that is switched on later already faces the right
    // way.
    for (HeroModel* body : GetNode().FindAll<HeroModel>(Search::IncludeInactive)) body->FaceEnemyOf(team);
    if (_heroPoolingResources) _heroPoolingResources->FaceEnemyOf(team);
}

void BaseHero::SetModel() {
    Model->SetCostume(Costume);
    Model->SetActive(true);
    TapArea->Size.y = Model->Height();
    // Half the height puts the bottom of the area at the unit's feet: a height of 3 gives a centre
    // of 1.5 and a span from 0 to 3.
    TapArea->Center.y = TapArea->Size.y / 2;
    // Girth widens the area through the scale of x and z; y stays at 1 so that the height set
    // above is not scaled a second time.
    TapArea->GetNode().LocalScale = {Model->Girth(), 1, Model->Girth()};
}

void BaseHero::SetMainScreenIdleClick() {
    Model->SetMainScreenIdleClick();
}

void BaseHero::CasualAnimation(int pose) {
    SetModel();
    Model->CasualPosition();
    Model->HeroAnimator->Casual(pose);
}

void BaseHero::SetHeroForDialog() {
    Costume = 0;
    SetModel();
    for (Particles* particles : Model->GetNode().FindAll<Particles>()) particles->SetActive(false);
}

void BaseHero::ShowShadowHero(bool distort) {
    HeroParticleManager->ShowShadowVoid(Model->GetNode(), distort);
}

void BaseHero::CheckEquipmentForSpecialSetBonus(const Hero& hero) {
    const Shared<Stat> bonus = hero.Equipment ? hero.Equipment->CheckSpecialBonus() : nullptr;
    if (bonus) SetSpecialSetBonusParticle(bonus->StatType);
}

void BaseHero::SetSpecialSetBonusParticle(EquipStat stat) {
    for (auto* aura : GetNode().FindAll<SetParticleManager>(Search::IncludeInactive)) aura->Show(stat);
}

// Plays at once, without the queue or the lock. The bar is drawn from the current health, so it
// also takes in a hit whose reaction is still waiting: at 50, a waiting hit of 20 and a heal of 10
// bring it to 40.
void BaseHero::TakeHeal(int32_t amount) {
    Stats->Health = SaturatingAdd(Stats->Health, amount);
    HeroParticleManager->TakeHeal(_manager.Get());
    FloatingNumbers::Create(Model->FloatingOrigin(), amount, *_manager, GetNode(), FloatingNumberColor::Green,
                            FloatingNumberColor::None);
    RefreshStats();
}

void BaseHero::RemoveCard(const Shared<Card>& card) {
    const auto held = std::find(ActiveCards.begin(), ActiveCards.end(), card);
    if (held != ActiveCards.end()) ActiveCards.erase(held);
    // Checked after the removal, so that the aura goes out with the last class card.
    CheckClassAura();
}

void BaseHero::CheckClassAura() const {
    if (std::ranges::any_of(ActiveCards, [](const auto& card) { return card->Type == CardType::Class; })) {
        HeroParticleManager->ShowClassAura();
    } else {
        HeroParticleManager->HideClassAura();
    }
}

void BaseHero::EndTurn() {
    // IsCardDefense can only raise these flags, so they are cleared here and rebuilt from the
    // cards and effects still held. Without this, a defence would outlast its card.
    IsDefending = IsMagicDefending = false;
    for (const auto& card : ActiveCards) IsCardDefense(*card);
    for (const auto& card : StatusEffects) IsCardDefense(*card);
    // Counts active cards down but removes none, and leaves status effects alone. A card added
    // with a TurnMax of 3 stands at 2 after the first call.
    for (const auto& card : ActiveCards) card->CooldownLeft = SaturatingSubtract(card->CooldownLeft, 1);
}

void BaseHero::IsCardDefense(const Card& card) {
    if (card.Identifier == BattleArmor || card.Identifier == BattleShield) IsDefending = true;
    if (card.Identifier == MagicShield) IsMagicDefending = true;
}

void BaseHero::IsMagicAttackIndicator(bool isOn) {
    HeroParticleManager->MagicAttackIndicator(isOn);
    IsMagicAttack = isOn;
}

void BaseHero::RefreshStats() {
    // A figure outside a battle has no bar, and MakeAsPlayer borrows one without setting Stats, so
    // both are tested.
    if (HpBar && Stats) HpBar->SetFill(GetHpPercent());
}

void BaseHero::PlaySound(const AudioClip& clip, std::string name) const {
    if (_manager && _manager->AudioManager->BattleSFX) _manager->AudioManager->BattleSFX->Play(clip, std::move(name));
}

bool BaseHero::HasCard(const Card& card) const {
    // A class card for this very hero goes on to the next test, and is refused if a class card is
    // already held.
    if (card.Type == CardType::Class && card.RequiredHero != Identifier) return true;
    return std::ranges::any_of(ActiveCards, [&](const auto& held) { return held->Type == card.Type; });
}

bool BaseHero::IsCardLocked() const {
    // Looks at status effects alone; the same identifiers among ActiveCards do not lock the unit.
    return std::ranges::any_of(StatusEffects, [](const auto& status) {
        return status->Identifier == Corrupt || status->Identifier == DragonClaw;
    });
}

float BaseHero::GetHpPercent() const {
    return GameManager::GetHpPercent(static_cast<float>(Stats->Health), BaseHp);
}

std::string BaseHero::GetCheatCode() const {
    return fmt::format("<Hero={}>", std::string_view{HeroName});
}

}  // namespace game

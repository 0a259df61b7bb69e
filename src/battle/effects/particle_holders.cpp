/*
 * Plays a rig's ready-made effects by name. A holder keeps one child node per effect, made the
 * first time it is played and switched on and off from then on. The derived holders only choose
 * names: from a colour, from the flags of an attack, from a card's identifier or from a status.
 * Sounds go through the manager's battle audio, under the effect's name followed by "Sfx".
 */
#include "battle/effects/particle_holders.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/manager.h"
#include "engine/content/content_library.h"
#include "engine/render3d/particles/particles.h"

namespace game {
namespace {

// Indexed by the value of ParticleColor, so the order must match that enum.
constexpr std::string_view ColorNames[]{"Green", "Red", "Blue", "Yellow", "Purple"};

/// The effects of an attack type are named after it and numbered from 1.
struct HitFamily {
    AttackType Flag;
    std::string_view Name;
    int Count;
};

constexpr HitFamily HitFamilies[]{
    {AttackType::HitBlue, "HitBlue", 3}, {AttackType::HitLine, "HitLine", 2},   {AttackType::HitOuter, "HitOuter", 2},
    {AttackType::HitRed, "HitRed", 3},   {AttackType::HitWhite, "HitWhite", 4}, {AttackType::HitYellow, "HitYellow", 1},
    {AttackType::Punch, "Punch", 2},     {AttackType::Scratch, "Scratch", 2},   {AttackType::Slash, "Slash", 3},
};

/// Switches a blow's mark off once it has played, so that it costs nothing until the next blow.
class SlashburstSelfDisable : public Component {
    void OnEnable() override {
        // Runs at each switching on; the earlier timer is dropped so that it cannot cut the new
        // showing short.
        CancelInvokes();
        Invoke(1.5f, [this] { SetActive(false); });
    }
};

struct ClassSkill {
    int32_t CardId;
    std::string_view Effect;
    std::string_view Projectile = {};
};

constexpr ClassSkill ClassSkills[]{
    {36, "MizukisRevenge"},
    {37, "MizukisCleave", "MizukiCleaveProjectile"},
    {38, "ChloesGrace"},
    {39, "ChloesFervor"},
    {40, "MomokoBackstab"},
    {41, "MomokoButterflyDance"},
    {42, "NikoDragonClaw", "NikoDragonClaw2"},
    {43, "NikoDragonsBane"},
    {44, "JinStoic"},
    {45, "JinBladeStorm", "JinBladeStorm2"},
    {46, "SayaSummonMastery"},
    {47, "SayaScorchedEarth", "SayaScorchedEarth2"},
    {48, "ElrichSilence"},
    {49, "ElrichRally"},
    {50, "RiruzezavTimeSink"},
    {51, "RiruzezavTimeJump"},
    {52, "LeoVolley"},
    {53, "LeoPrecisionShot"},
    {54, "LunaPiercingArrow"},
    {55, "LunaPointBlank"},
};

ClassSkill ClassSkillOf(const Card& card) {
    const auto* skill = std::ranges::find(ClassSkills, card.Identifier, &ClassSkill::CardId);
    // A card outside the table gives empty names, which Show and Project take as nothing to play.
    return skill == std::end(ClassSkills) ? ClassSkill{} : *skill;
}

}  // namespace

void PlayBattleSound(IManager* manager, std::string_view key, std::string name) {
    // The sound is dropped if any link on the way to the battle audio is absent.
    if (!manager || !manager->AudioManager || !manager->AudioManager->BattleSFX) return;
    manager->AudioManager->BattleSFX->Play(AudioClip{World::Get<ContentLibrary>().Find("Sound", key)}, std::move(name));
}

void ParticleHolder::Play(std::string_view name) {
    Node* node = GetNode().FindNamed(name);
    if (!node) {
        const std::string key = fmt::format("Rig/{}", name);
        // Checked before the node is made, so that an unknown name leaves no empty child behind.
        // "Burn" is looked up as "Rig/Burn".
        if (!World::Get<ContentLibrary>().Find("Effect", key)) return;
        node = &GetNode().AddChild(std::string{name});
        node->Layer = GetNode().Layer;
        node->Add<Particles>().SetEffect(key);
    }
    node->SetActive(true);
    node->Get<Particles>().Play();
}

void ParticleHolder::PlayWithSound(std::string_view name, IManager* manager) {
    Play(name);
    // The sound is requested even if Play found no effect of that name.
    PlayBattleSound(manager, fmt::format("{}Sfx", name));
}

void ParticleHolder::Hide(std::string_view name) {
    // Hiding an effect that was never played does nothing, as it has no node yet.
    if (Node* node = GetNode().FindNamed(name)) node->SetActive(false);
}

void ParticleHolder::HideAll() {
    for (Node* node : GetNode().Children()) node->SetActive(false);
}

void HeroBasicParticles::HideCardAuras() {
    for (const std::string_view color : ColorNames) Hide(fmt::format("{}Aura", color));
}

void HeroBasicParticles::PlayColored(ParticleColor color, std::string_view kind) {
    // A negative value turns into a huge index, so the one comparison below rejects values outside
    // the table at both ends.
    const auto index = static_cast<size_t>(color);
    if (index < std::size(ColorNames)) Play(fmt::format("{}{}", ColorNames[index], kind));
}

void HeroAttackParticles::TakeAttack(std::optional<AttackType> attackType, IManager* manager) {
    if (!attackType) return;
    std::vector<std::string> names;
    // Flags may be combined, and the names of every matching family go into one draw: HitBlue with
    // Punch gives 3 + 2 = 5 candidates.
    for (const HitFamily& family : HitFamilies) {
        if (!HasFlag(*attackType, family.Flag)) continue;
        for (int number = 1; number <= family.Count; ++number)
            names.push_back(fmt::format("{}{}", family.Name, number));
    }
    if (names.empty()) return;
    const std::string& name = names[RandomRange(0, static_cast<int>(names.size()))];
    // So that a mark that is still showing gets its full time again.
    Hide(name);
    PlayWithSound(name, manager);
    // Added once per mark and kept, since the node is reused. The mark is null when the content
    // has no such effect.
    if (Node* mark = GetNode().FindNamed(name); mark && !mark->Find<SlashburstSelfDisable>())
        mark->Add<SlashburstSelfDisable>();
}

void HeroClassSkillParticles::Show(const Card& card) {
    if (const auto name = ClassSkillOf(card).Effect; !name.empty()) Play(name);
}

void HeroClassSkillParticles::Project(const Card& card) {
    if (const auto name = ClassSkillOf(card).Projectile; !name.empty()) Play(name);
}

void HeroStatusEffectParticles::ShowStatusEffect(IndependentParticles particle, IManager* manager) {
    using enum IndependentParticles;
    switch (particle) {
        case Burn: return PlayWithSound("Burn", manager);
        case Bleed: return PlayWithSound("Bleed", manager);
        case Freeze: return PlayWithSound("Freeze", manager);
        case Shock: return PlayWithSound("Shock", manager);
        case Corrupt: return PlayWithSound("Corrupt", manager);
        // Disable has no sound. It and Corrupt are the two with a value here that hides them
        // again.
        case Disable: return Play("Disable");
        case HideDisable: return Hide("Disable");
        case HideCorrupt: return Hide("Corrupt");
        default: return;
    }
}

}  // namespace game

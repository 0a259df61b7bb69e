/*
 * Plays the particles and sounds that a card's description gives for four phases: activation,
 * attack, hit and status. A card is looked up by its identifier, and each phase picks its own
 * particle and sound fields from the description found. The particle gets a named node in one of
 * the rig's containers, and that name is the only record of it: it prevents duplicates and lets a
 * status be removed later. Content loads asynchronously, so the node exists before its effect
 * does.
 */
#include "battle/effects/hero_particle_manager_v2.h"

#include "battle/effects/hero_particle_manager.h"
#include "battle/units/base_hero.h"
#include "core/state/globals.h"
#include "engine/content/content_library.h"
#include "engine/render3d/particles/particles.h"

namespace game {
namespace {

/// Statuses above this identifier have no effects.
constexpr int32_t LastStatusCard = 1000;

/// Where a phase's particle and sound are in a description, and their words in content keys.
struct Phase {
    // The two words differ for a status: its particle key starts with "Particles/StatusEffect/"
    // and its sound key with "Sfx/Status/".
    std::string_view Word, SoundWord;
    std::optional<SubParticle> ParticleResource::*Particle;
    std::optional<SfxParticle> ParticleResource::*Sound;
};

// The functions below tell phases apart by address, so pass these objects themselves and not
// copies of them.
constexpr Phase Activate{"Activate", "Activate", &ParticleResource::Activate, &ParticleResource::ActivateSfx};
constexpr Phase Attack{"Attack", "Attack", &ParticleResource::Attack, &ParticleResource::AttackSfx};
constexpr Phase Hit{"Hit", "Hit", &ParticleResource::Hit, &ParticleResource::HitSfx};
constexpr Phase Status{"StatusEffect", "Status", &ParticleResource::Status, &ParticleResource::StatusSfx};

/// Releases a one-off effect after its delay.
class ParticleDestroyer : public Component {
public:
    explicit ParticleDestroyer(float delay) : _delay(delay) {}

private:
    void OnCreate() override {
        Invoke(_delay, [this] { DestroyNode(); });
    }

    float _delay;
};

bool AreParticlesOn() {
    return Globals::Get().EnableParticles;
}

/// Null for a unit that has no rig.
Node* ContainerOf(const BaseHero& unit, ParticlePosition position) {
    // A position other than top or centre falls to the bottom container.
    if (!unit.HeroParticleManager) return nullptr;
    const HeroParticleManager& rig = *unit.HeroParticleManager;
    if (position == ParticlePosition::Top) return &*rig.TopContainer;
    return position == ParticlePosition::Center ? &*rig.CenterContainer : &*rig.BottomContainer;
}

// The phase is part of the name so that one effect can be attached for two phases at once. "Glow"
// as a status becomes "Glow(Clone)StatusEffect".
std::string InstanceName(std::string_view name, std::string_view phase) {
    return fmt::format("{}(Clone){}", name, phase);
}

void AttachParticle(const ParticleResource& resource, const Phase& phase, BaseHero& unit, BaseHero* defender) {
    const std::optional<SubParticle>& particle = resource.*phase.Particle;
    if (!particle) return;
    // Only the attack phase passes a defender. In the other phases the particle lands on the unit
    // whatever CastOnAttacker says.
    BaseHero& target = defender && !particle->CastOnAttacker ? *defender : unit;
    const std::string_view name = resource.NameOf(*particle);
    Node* container = ContainerOf(target, particle->Position);
    // An effect of the same name and phase that is still attached is neither doubled nor
    // restarted, which keeps a replay of the statuses from stacking them.
    if (!container || HeroParticleManagerV2::HasParticle(target, particle->Position, name, phase.Word)) return;

    // The node is there while the effect loads, and owns the load: removing it early leaves nothing behind.
    Node& instance = container->AddChild(InstanceName(name, phase.Word));
    instance.Layer = container->Layer;
    Particles& effect = instance.Add<Particles>();
    // A status not cast on the attacker counts as a one-off and goes after its delay like the
    // other phases. A lasting one gets no timer and stays until KillStatus or RemoveAllParticles
    // takes it.
    const bool isLasting = &phase == &Status && particle->CastOnAttacker;
    // What lasts at the centre is a sign around the head: the stars of a stun, the moon of sleep.
    if (isLasting && particle->Position == ParticlePosition::Center)
        instance.LocalPosition.y = target.Model->HeadOffset();
    const auto show = [&effect, isLasting, particle = *particle,
                       rig = target.HeroParticleManager](const Element* entry) {
        // Without content the placeholder node goes too; otherwise its name would block later
        // attempts.
        if (!entry || effect.GetNode().IsDestroyed()) return effect.DestroyNode();
        effect.SetEffect(entry->Text("key"));
        effect.Play();
        // The delay starts once the effect plays, so loading time does not shorten it.
        if (!isLasting) effect.GetNode().Add<ParticleDestroyer>(particle.OneOffDelay);
        // The rig cannot have been null when this was captured, because the container came from
        // it.
        if (particle.TriggerLargeTrauma) rig->InduceHeavyTrauma();
    };
    World::Get<ContentLibrary>().LoadAsync(effect, "Effect", fmt::format("Particles/{}/{}", phase.Word, name), show);
}

void AttachSfx(const ParticleResource& resource, const Phase& phase, BaseHero& unit) {
    const std::optional<SfxParticle>& sound = resource.*phase.Sound;
    // Only activation has a stock sound to fall back on; other phases without a sound of their own
    // stay silent.
    if (!sound && &phase != &Activate) return;
    const std::string key =
        sound ? fmt::format("Sfx/{}/{}", phase.SoundWord, resource.NameOf(*sound)) : "Sfx/BasicActivate";
    // The unit owns this load and plays the sound, even in an attack whose particle lands on the
    // defender.
    World::Get<ContentLibrary>().LoadAsync(
        unit, "Sound", key, [&unit, key](const Element* entry) { unit.PlaySound(AudioClip{entry}, key); });
}

void Play(const ParticleResource* resource, const Phase& phase, BaseHero& unit, BaseHero* defender = nullptr) {
    // A null description is accepted here, so callers can pass the result of Factory on unchecked.
    if (!resource || !AreParticlesOn()) return;
    AttachParticle(*resource, phase, unit, defender);
    AttachSfx(*resource, phase, unit);
}

}  // namespace

void HeroParticleManagerV2::ActivateParticle(const Card& card, BaseHero& unit) {
    Play(Factory(card), Activate, unit);
}

void HeroParticleManagerV2::AttackParticle(BaseHero& attacker, BaseHero& defender, bool isMainAttack) {
    for (const Shared<Card>& card : attacker.ActiveCards) {
        const ParticleResource* resource = Factory(*card);
        if (!resource) return;
        // Skips the card's attack sound along with its particle.
        if (!isMainAttack && resource->Attack && resource->Attack->OnlyOnMainAttack) continue;
        Play(resource, Attack, attacker, &defender);
    }
}

void HeroParticleManagerV2::HitParticle(BaseHero& defender) {
    for (const Shared<Card>& card : defender.ActiveCards) Play(Factory(*card), Hit, defender);
}

void HeroParticleManagerV2::StatusParticle(BaseHero& unit) {
    for (const Shared<Card>& card : unit.StatusEffects) {
        if (card->Identifier > LastStatusCard) return;
        StatusParticleActivate(unit, *card);
    }
}

void HeroParticleManagerV2::StatusParticleActivate(BaseHero& unit, const Card& card) {
    Play(Factory(card), Status, unit);
}

void HeroParticleManagerV2::KillStatus(BaseHero& unit, const Card& card) {
    const ParticleResource* resource = Factory(card);
    // Only statuses cast on the attacker last, so there is nothing to look for in the others;
    // their timers remove them.
    if (!resource || !resource->Status || !resource->Status->CastOnAttacker) return;
    const SubParticle& particle = *resource->Status;
    if (Node* instance = HasParticle(unit, particle.Position, resource->NameOf(particle), Status.Word)) {
        instance->Destroy();
    }
}

void HeroParticleManagerV2::RemoveAllParticles(BaseHero& unit) {
    for (const auto position : {ParticlePosition::Bottom, ParticlePosition::Center, ParticlePosition::Top}) {
        if (Node* container = ContainerOf(unit, position)) container->DestroyChildren();
    }
}

const ParticleResource* HeroParticleManagerV2::Factory(const Card& card) {
    const bool isHeroBuff = HasFlag(card.StatusEffectType, StatusEffectType::HeroBuff);
    // The server may send the one number that cannot be negated.
    if (card.Identifier == std::numeric_limits<int32_t>::min()) return nullptr;
    // Hero buffs are described under negative identifiers: a buff with identifier 12 is looked up
    // as -12, apart from the ordinary card 12.
    return Factory(isHeroBuff ? -card.Identifier : card.Identifier);
}

const ParticleResource* HeroParticleManagerV2::Factory(int32_t identifier) {
    const auto resources = ParticleResources();
    // The first match is used if an identifier is listed twice.
    const auto found = std::ranges::find(resources, identifier, &ParticleResource::CardId);
    return found == resources.end() ? nullptr : &*found;
}

Node* HeroParticleManagerV2::HasParticle(BaseHero& unit, ParticlePosition position, std::string_view name,
                                         std::string_view phase) {
    const Node* container = ContainerOf(unit, position);
    return container ? container->FindNamed(InstanceName(name, phase)) : nullptr;
}

}  // namespace game

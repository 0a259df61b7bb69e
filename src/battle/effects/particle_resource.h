#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

/// Which container of a unit's rig receives an effect.
enum class ParticlePosition { Center, Bottom, Top };

/// The particle of one phase of a card.
struct SubParticle {
    /// Empty for the card's own name.
    std::string_view Name = {};
    ParticlePosition Position = ParticlePosition::Bottom;
    /// In an attack: shown on the attacker. For a status: stays until the status is removed.
    bool CastOnAttacker = false;
    bool TriggerLargeTrauma = false;
    bool OnlyOnMainAttack = false;
    float OneOffDelay = 3;
};

/// The sound of one phase of a card.
struct SfxParticle {
    /// Empty for the card's own name.
    std::string_view Name = {};
};

/// What a card shows and plays in each of its phases.
struct ParticleResource {
    /// Negative for a hero's own buff.
    int32_t CardId = 0;
    std::string_view Name;
    std::optional<SubParticle> Activate = {}, Attack = {}, Hit = {}, Status = {};
    std::optional<SfxParticle> ActivateSfx = {}, AttackSfx = {}, HitSfx = {}, StatusSfx = {};

    template <class Part>
    std::string_view NameOf(const Part& part) const {
        return part.Name.empty() ? Name : part.Name;
    }
};

/// Every card's description.
std::span<const ParticleResource> ParticleResources();

}  // namespace game

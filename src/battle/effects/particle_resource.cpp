/*
 * Builds, at compile time, the table of which particle and which sound a card has in each phase. A
 * row's particles come from calling Center, Bottom or Top with an optional name and flags, and its
 * sounds from Own or a named Sfx. A phase left out stays an empty optional, so a row with just an
 * id and a name describes no effects. ParticleResources hands out the rows, and NameOf fills in
 * the card's name where a part has none. The rows use designated initializers, so their fields
 * must keep the order in which the struct declares them.
 */
#include "battle/effects/particle_resource.h"

namespace game {
namespace {

// Each flag is a separate bit, so flags combine with |. Lasting shares the bit of OnAttacker
// because both set CastOnAttacker, which an attack reads as a place and a status as a duration.
// For example, OnAttacker | HeavyShake in the IceAge row is 3, which sets CastOnAttacker and
// TriggerLargeTrauma and leaves OnlyOnMainAttack false.
constexpr int OnAttacker = 1, Lasting = OnAttacker, HeavyShake = 2, MainOnly = 4, Long = 8;

/// Describes a particle at one position, with the card's own name or another.
struct At {
    // Fixed by the constant being called, so a row picks the container by using Center, Bottom or
    // Top.
    ParticlePosition Position;

    // Leaves the name empty, to be resolved by NameOf. In the Fireball row, Bottom(HeavyShake)
    // therefore means the particle "Fireball", while Bottom("Burn") takes the other overload and
    // names a different one.
    constexpr SubParticle operator()(int flags = 0) const { return (*this)({}, flags); }
    // The name is a view and is not copied, so it must refer to text that lives as long as the
    // table, as string literals do.
    constexpr SubParticle operator()(std::string_view name, int flags = 0) const {
        // Filled by position, in the order of SubParticle's fields. The last three are all bools,
        // so swapping them would still compile and silently change what a flag means.
        SubParticle particle{name, Position, (flags & OnAttacker) != 0, (flags & HeavyShake) != 0,
                             (flags & MainOnly) != 0};
        // Without this flag the delay keeps the struct's default of 3. In the ChloesGrace row,
        // Center(Long) passes 8, the test succeeds and the delay becomes 10.
        if (flags & Long) particle.OneOffDelay = 10;
        return particle;
    }
};

constexpr At Center{ParticlePosition::Center}, Bottom{ParticlePosition::Bottom}, Top{ParticlePosition::Top};

using Sfx = SfxParticle;
// A sound with no name of its own, which is different from no sound: the optional is set, and
// NameOf gives the card's name. The Pierce row shows the "HydroBeam" particle on attack but,
// through Own, plays the sound "Pierce".
constexpr Sfx Own;

// clang-format off
constexpr ParticleResource Resources[]{
    {.CardId = -34, .Name = "RyanHeroBuff", .Activate = Center("MassFear"), .Status = Bottom("Fear", Lasting),
     .StatusSfx = Sfx{"Fear"}},
    {.CardId = -4, .Name = "JinHeroBuff", .Attack = Center("ShieldSlam", HeavyShake), .Status = Center("Stun", Lasting),
     .StatusSfx = Sfx{"Stun"}},
    {.CardId = 1, .Name = "Strength", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 2, .Name = "SavingGrace", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 3, .Name = "Haste", .Activate = Center(), .ActivateSfx = Own},
    {.CardId = 4, .Name = "Fireball", .Attack = Bottom(HeavyShake), .Status = Bottom("Burn"), .AttackSfx = Own,
     .StatusSfx = Sfx{"Burn"}},
    {.CardId = 5, .Name = "BattleArmor", .Activate = Center(), .ActivateSfx = Own},
    {.CardId = 6, .Name = "CounterAttack", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 7, .Name = "ShieldSlam", .Attack = Bottom(HeavyShake), .Status = Center("Stun", Lasting),
     .AttackSfx = Own, .StatusSfx = Sfx{"Stun"}},
    {.CardId = 8, .Name = "Gamble", .Activate = Center(), .ActivateSfx = Own},
    {.CardId = 9, .Name = "MagicShield", .Activate = Center(), .ActivateSfx = Own},
    {.CardId = 10, .Name = "Enchant", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 11, .Name = "MagicWall"},
    {.CardId = 12, .Name = "MayanSpear"},
    {.CardId = 13, .Name = "BattleShield", .Activate = Center(), .ActivateSfx = Own},
    {.CardId = 14, .Name = "Scope"},
    {.CardId = 15, .Name = "Quickness"},
    {.CardId = 16, .Name = "Cleanse", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 17, .Name = "Dispel", .Activate = Bottom(), .Attack = Bottom(), .ActivateSfx = Own},
    {.CardId = 18, .Name = "Corrupt", .Activate = Center(), .Attack = Bottom(), .Status = Bottom(Lasting),
     .ActivateSfx = Own, .AttackSfx = Own, .StatusSfx = Own},
    {.CardId = 19, .Name = "BattleRoar", .Activate = Bottom(HeavyShake), .ActivateSfx = Own},
    {.CardId = 20, .Name = "Meditate", .Activate = Center(), .Status = Bottom("Disable", Lasting), .ActivateSfx = Own},
    {.CardId = 21, .Name = "Slow", .Status = Center("GendarsRage")},
    {.CardId = 22, .Name = "Dagger"},
    {.CardId = 23, .Name = "IceAge", .Activate = Bottom(), .Attack = Bottom(OnAttacker | HeavyShake),
     .Status = Bottom("Ice"), .ActivateSfx = Own, .AttackSfx = Own, .StatusSfx = Sfx{"Ice"}},
    {.CardId = 24, .Name = "Sleep", .Activate = Bottom(), .Attack = Bottom(OnAttacker), .Status = Center(Lasting),
     .ActivateSfx = Own, .StatusSfx = Own},
    {.CardId = 26, .Name = "Revive"},
    {.CardId = 27, .Name = "MassFear", .Activate = Center(), .Status = Bottom("Fear", Lasting), .ActivateSfx = Own,
     .StatusSfx = Sfx{"Fear"}},
    {.CardId = 28, .Name = "Pierce", .Attack = Bottom("HydroBeam"), .AttackSfx = Own},
    {.CardId = 29, .Name = "WallDestroyer"},
    {.CardId = 30, .Name = "Vigilence"},
    {.CardId = 31, .Name = "Charge", .Activate = Center(), .Attack = Bottom(), .ActivateSfx = Own, .AttackSfx = Own},
    {.CardId = 32, .Name = "Electrocute", .Attack = Bottom(MainOnly), .Status = Center("Stun", Lasting),
     .AttackSfx = Own, .StatusSfx = Sfx{"Stun"}},
    {.CardId = 33, .Name = "HydroBeam", .Activate = Bottom(), .Attack = Bottom(), .AttackSfx = Own},
    {.CardId = 34, .Name = "Return"},
    {.CardId = 35, .Name = "Disrupt", .Status = Center("GendarsRage"), .ActivateSfx = Own},
    {.CardId = 36, .Name = "MizukisRevenge", .Activate = Top(), .Hit = Top(), .ActivateSfx = Own, .HitSfx = Own},
    {.CardId = 37, .Name = "MizukisCleave", .Attack = Bottom(MainOnly), .AttackSfx = Own},
    {.CardId = 38, .Name = "ChloesGrace", .Activate = Center(Long), .ActivateSfx = Own},
    {.CardId = 39, .Name = "ChloesFervor"},
    {.CardId = 40, .Name = "Backstab", .Attack = Bottom(OnAttacker), .AttackSfx = Own},
    {.CardId = 41, .Name = "ButterflyDance"},
    {.CardId = 42, .Name = "DragonClaw", .Activate = Bottom(), .Attack = Bottom(OnAttacker),
     .Status = Bottom("Corrupt", Lasting), .ActivateSfx = Own, .AttackSfx = Own, .StatusSfx = Sfx{"Corrupt"}},
    {.CardId = 43, .Name = "DragonsBane", .Attack = Bottom(), .AttackSfx = Own},
    {.CardId = 44, .Name = "Stoic"},
    {.CardId = 45, .Name = "BladeStorm", .Attack = Bottom(MainOnly), .AttackSfx = Own},
    {.CardId = 46, .Name = "SummonMastery", .Activate = Bottom(MainOnly), .ActivateSfx = Own},
    {.CardId = 47, .Name = "ScorchedEarth", .Activate = Bottom(), .Attack = Bottom(), .ActivateSfx = Own,
     .AttackSfx = Own},
    {.CardId = 48, .Name = "Silence", .Activate = Center("Corrupt"), .Attack = Bottom("Corrupt"),
     .Status = Bottom("Corrupt", Lasting), .ActivateSfx = Own, .AttackSfx = Own, .StatusSfx = Sfx{"Corrupt"}},
    {.CardId = 49, .Name = "Rally", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 50, .Name = "TimeSink", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 51, .Name = "TimeJump", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 52, .Name = "Volley", .Attack = Bottom(MainOnly), .AttackSfx = Own},
    {.CardId = 53, .Name = "PrecisionShot", .Attack = Bottom(OnAttacker), .AttackSfx = Own},
    {.CardId = 54, .Name = "PiercingArrow", .Attack = Bottom(), .AttackSfx = Own},
    {.CardId = 55, .Name = "PointBlank", .Activate = Bottom(), .Attack = Bottom(), .ActivateSfx = Own,
     .AttackSfx = Own},
    {.CardId = 56, .Name = "FlyingKick", .Attack = Bottom(), .AttackSfx = Own},
    {.CardId = 57, .Name = "Greed", .Activate = Bottom(), .ActivateSfx = Own, .StatusSfx = Own},
    {.CardId = 58, .Name = "Kite"},
    {.CardId = 59, .Name = "Ricochet"},
    {.CardId = 60, .Name = "Cannonball", .Attack = Bottom(MainOnly), .AttackSfx = Own},
    {.CardId = 61, .Name = "Temptress", .Attack = Bottom(), .AttackSfx = Own},
    {.CardId = 62, .Name = "MagicSong", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 63, .Name = "Sanctuary", .Activate = Bottom(), .ActivateSfx = Own},
    {.CardId = 64, .Name = "BadJuju", .Attack = Bottom(), .Status = Bottom("Poison"), .AttackSfx = Own,
     .StatusSfx = Sfx{"Poison"}},
    {.CardId = 65, .Name = "Regeneration", .Activate = Bottom("Greed"), .ActivateSfx = Own, .StatusSfx = Sfx{"Greed"}},
    {.CardId = 66, .Name = "LifeSteal"},
    {.CardId = 67, .Name = "Poison", .Attack = Bottom("BadJuju"), .Status = Bottom(), .AttackSfx = Own,
     .StatusSfx = Own},
    {.CardId = 68, .Name = "Satisfaction"},
    {.CardId = 69, .Name = "TimeStop", .Activate = Bottom("GendarsRage"), .ActivateSfx = Own},
    {.CardId = 70, .Name = "Tackle", .Attack = Bottom("ShieldSlam", HeavyShake), .AttackSfx = Own,
     .StatusSfx = Sfx{"Stun"}},
    {.CardId = 71, .Name = "Taunt"},
    {.CardId = 72, .Name = "GendarsRage", .Activate = Bottom(), .Status = Center(), .ActivateSfx = Own},
    {.CardId = 73, .Name = "CainsGift", .Status = Bottom()},
    {.CardId = 74, .Name = "AbelsMight", .Attack = Bottom(MainOnly), .AttackSfx = Own},
};
// clang-format on

}  // namespace

// Rows ascend by CardId, but a row's index is not its id, so look a card up by CardId. The two
// negative ids come first and there is no row for 25: card 1 is at index 2 and card 24 at index
// 25, while card 26 is at index 26. The span refers to static storage, so it stays valid for the
// whole run and nobody has to free it.
std::span<const ParticleResource> ParticleResources() {
    // The span takes its length from the array, so a new row needs no count to be updated.
    return Resources;
}

}  // namespace game

/*
 * Applies news about units and commanders to the field, the end-of-game totals, the viewers and
 * the chat log. A typical handler finds its unit by element id, returns quietly if there is none,
 * changes it and refreshes the views. Attacks take a longer way: totals and incremental statuses
 * are updated when the message arrives, while the damage itself waits in a Blow that the
 * attacker's GiveDamage receives as a callback. RemoveStatus also serves the countdown at the end
 * of a turn.
 */
#include <algorithm>

#include "battle/effects/hero_particle_manager_v2.h"
#include "battle/game_manager.h"
#include "battle/handlers/battle_events.h"
#include "battle/result/end_game_stats.h"
#include "battle/units/base_hero.h"
#include "battle/units/base_player.h"
#include "battle/viewers/hero_viewers.h"
#include "core/helpers/text.h"
#include "core/translation/translate.h"
#include "model/values/arithmetic.h"

namespace game {
namespace {

/// The log's token for a unit or a commander, in which the name can neither end the token nor start another.
template <class Named>
std::string Token(const Named* named) {
    // A missing unit or commander gives an empty token, which Land reads as having no victim.
    if (!named) return "";
    const std::string token = named->GetCheatCode();
    // The first and last characters of the code are taken to be its brackets. They are cut off,
    // any inside are replaced, and a new pair is put around the result, so a name like A<b comes
    // out as A‹b.
    return "<" + ReplaceAll(ReplaceAll(token.substr(1, token.size() - 2), "<", "‹"), ">", "›") + ">";
}

// The text ends in a space either way, so callers join it to the next word without one: a critical
// hit of 12 reads "<Dmg=12> critical " and a plain one "<Dmg=12> ".
std::string DamageToken(const UnitAttackModel& attack) {
    return fmt::format("<Dmg={}> {}", attack.Damage, attack.IsCrit ? Translate::String("critical ") : "");
}

template <class Record>
void Require(const Shared<Record>& record, std::string_view name) {
    if (!record) throw std::runtime_error(fmt::format("The message has no {}", name));
}

void RefreshViews(BaseHero& unit, GameManager& manager) {
    manager.RefreshHeroPanels();
    manager.UpdateHeroViewer(&unit);
}

/// Whom an attack is between. They are found when it arrives, since the victim's death may be told before the hit.
struct Blow {
    UnitAttackModel Attack;
    Handle<BaseHero> Attacker, Defender;
    Handle<BasePlayer> Commander;

    void Land(GameManager& manager) const {
        // Damage that no unit dealt has no attack type, and is passed to a unit as magic further
        // down.
        const auto type = Attacker ? std::optional{Attacker->AttackType} : std::nullopt;
        std::string victim;
        // A blow aimed at a commander who wasn't found must not fall on a unit instead, so the
        // second branch also tests AttackPlayer.
        if (Commander) {
            Commander->PlayerTakeDamage(Attack.Damage, type, Attack.IsCrit);
            victim = Token(Commander.Get());
        } else if (Defender && !Attack.AttackPlayer) {
            if (Attacker) HeroParticleManagerV2::AttackParticle(*Attacker, *Defender, Attack.IsMainAttack);
            Defender->TakeDamage(Attack.Damage, type, Attack.MagicAttack || !Attacker, Attack.IsCrit);
            victim = Token(Defender.Get());
        }
        manager.RefreshHeroPanels();
        manager.RefreshPlayerFrames();
        if (victim.empty()) return;
        UpdateChat(manager, Attacker
                                ? fmt::format("{} {} {}{} {}", Token(Attacker.Get()), Translate::String("inflicted"),
                                              DamageToken(Attack), Translate::String("damage to"), victim)
                                : fmt::format("{} {} {}{}", victim, Translate::String("was inflicted by"),
                                              DamageToken(Attack), Translate::String("damage.")));
    }
};

}  // namespace

void SpawnHeroEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    Require(message.Hero, "Hero");
    Require(message.Hero->Stats, "Stats");
    FloorBlock& block = manager.BlockAt(message.X, message.Y);
    message.IsSummon ? manager.SpawnSummon(message.Hero, block) : manager.SpawnHero(message.Hero, block);
    UpdateChat(manager, fmt::format("{} {} {}.", Token(manager.FindPlayer(message.PlayerId.Text())),
                                    Translate::String("spawned"), Token(message.Hero.Get())));
}

void UnitMoveEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    FloorBlock& target = manager.BlockAt(message.X, message.Y);
    if (BaseHero* unit = manager.FindHero(message.HeroElementId)) manager.MoveHero(*unit, target, message.IsPushback);
}

void UnitAttackEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    BaseHero* attacker = manager.FindHero(message.AttackerElementId);
    BaseHero* defender = manager.FindHero(message.DefenderElementId);
    BasePlayer* commander = message.AttackPlayer ? manager.FindPlayer(message.DefenderPlayerId.Text()) : nullptr;
    // The totals count the damage on arrival, not on landing, and the attacker's share is counted
    // even if its target isn't found.
    if (attacker) manager.EndGameStats->DoDamage(attacker->Identifier, attacker->Team, message.Damage);
    if (defender) {
        for (const Shared<Card>& status : defender->StatusEffects) {
            if (status->StatusEffectType != StatusEffectType::TakeDamageIncremental) continue;
            // Each attack lengthens this status by one, up to its maximum: with a maximum of 3, 2
            // left becomes 3, and 3 stays 3. A value above the maximum is brought down to it.
            const bool isFull = status->StatusLengthLeft >= status->StatusLengthMax;
            status->StatusLengthLeft = isFull ? status->StatusLengthMax : status->StatusLengthLeft + 1;
        }
        manager.EndGameStats->TakeDamage(defender->Identifier, defender->Team, message.Damage);
        manager.UpdateHeroViewer(defender);
    }

    const Blow blow{message, attacker, defender, commander};
    if (!attacker) return blow.Land(manager);
    // The callback holds its own copy of the blow and a handle to the manager, because the
    // references given to this handler may be gone when it runs.
    attacker->GiveDamage(
        message.MagicAttack, [blow, battle = Handle{manager}] { blow.Land(*battle); }, message, defender);
}

void HealHeroEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    if (message.Hp == 0) return;
    if (message.IsPlayer) {
        BasePlayer* player = manager.FindPlayer(message.DefenderPlayerId.Text());
        if (!player) return;
        // The sum stops at the limit of its type instead of overflowing. Nothing here holds it to
        // a maximum health.
        player->Health = SaturatingAdd(player->Health, message.Hp);
        player->RefreshStats();
        return manager.RefreshPlayerFrames();
    }
    BaseHero* unit = manager.FindHero(message.HeroElementId);
    if (!unit) return;
    unit->TakeHeal(message.Hp);
    manager.EndGameStats->TakeHealing(unit->Identifier, unit->Team, message.Hp);
    RefreshViews(*unit, manager);
    UpdateChat(manager, fmt::format("{} {} <Heal={}> {}", Token(unit), Translate::String("was healed"), message.Hp,
                                    Translate::String("health.")));
}

void UnitDiedEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    BasePlayer* player = message.IsPlayer ? manager.FindPlayer(message.DefenderPlayerId.Text()) : nullptr;
    BaseHero* unit = message.IsPlayer ? nullptr : manager.FindHero(message.ElementId);
    if (!player && !unit) return;
    player ? manager.KillPlayer(*player) : manager.KillHero(*unit, false);
    UpdateChat(manager, fmt::format("{} {}", player ? Token(player) : Token(unit), Translate::String("died.")));
}

void UnitDespawnEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    if (BaseHero* unit = manager.FindHero(message.ElementId)) manager.KillHero(*unit, true);
}

void CardActivatedEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    BaseHero* unit = manager.FindHero(message.HeroElementId);
    if (!unit) return;
    Require(message.Card, "Card");
    unit->AddCard(message.Card);
    HeroParticleManagerV2::ActivateParticle(*message.Card, *unit);
    BasePlayer* owner = manager.FindPlayer(unit->PlayerId.Text());
    // The owner may be missing. The card is still added then, but nobody casts and the log line
    // starts with an empty token.
    if (owner) owner->Cast();
    RefreshViews(*unit, manager);
    UpdateChat(manager, fmt::format("{} {} {} {} {}.", Token(owner), Translate::String("used card"),
                                    message.Card->GetCheatCode(), Translate::String("on"), Token(unit)));
}

void CardDeactivatedEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    BaseHero* unit = manager.FindHero(message.HeroElementId);
    if (!unit) return;
    const auto card =
        std::ranges::find(unit->ActiveCards, message.CardElementId, [](const auto& each) { return each->ElementId; });
    // The pointer is copied, so the card stays alive while RemoveCard works, whatever happens to
    // the list entry it came from. A card the unit doesn't hold is skipped.
    if (card != unit->ActiveCards.end()) unit->RemoveCard(Shared<Card>{*card});
    RefreshViews(*unit, manager);
}

// The match is by ElementId because the card in a message need not be the object the unit holds.
// Callers must not pass a reference into unit.StatusEffects itself: the status is read again after
// the erase, which would have moved or destroyed that entry.
void RemoveStatus(BaseHero& unit, const Shared<Card>& status, GameManager& manager) {
    auto& statuses = unit.StatusEffects;
    const auto held = std::ranges::find(statuses, status->ElementId, [](const auto& each) { return each->ElementId; });
    if (held != statuses.end()) statuses.erase(held);
    HeroParticleManagerV2::KillStatus(unit, *status);
    RefreshViews(unit, manager);
}

void StatusEffectEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    BaseHero* unit = manager.FindHero(message.HeroElementId);
    if (!unit) return;
    Require(message.Card, "Card");
    if (message.Remove) return RemoveStatus(*unit, message.Card, manager);
    // Nothing checks for a duplicate: the same card added twice is held twice, and one removal
    // takes off only the first.
    unit->StatusEffects.push_back(message.Card);
    HeroParticleManagerV2::StatusParticleActivate(*unit, *message.Card);
    RefreshViews(*unit, manager);
}

void IsHeroMagicAttackEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    BaseHero* unit = manager.FindHero(message.HeroElementId);
    if (!unit) return;
    unit->IsMagicAttackIndicator(message.IsMagicAttack);
    RefreshViews(*unit, manager);
}

void SendSimpleHeroStatsEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    // The whole list is checked before it replaces the old one, so a single incomplete entry
    // leaves the viewers on their former stats.
    for (const Shared<SimpleHeroStats>& unit : message.HeroList) {
        Require(unit->Stats, "Stats");
        Require(unit->PostStats, "PostStats");
    }
    manager.HeroStats = message.HeroList;
    manager.LeftHeroViewer->Refresh(manager);
    manager.RightHeroViewer->Refresh(manager);
}

}  // namespace game

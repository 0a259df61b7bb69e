/*
 * Checks which effects and sounds a battle event starts, where they appear and when they end.
 * Effects are read as the particles playing below a unit, sounds as the children of the battle's
 * speaker node, and both are compared by name. One test goes through the installed content for the
 * resources of the cards; others use a pair of opposing units and clear away earlier effects and
 * sounds between cases. Effects need frames to appear, so the tests let some pass before they
 * look.
 */
#include "battle/effects/hero_particle_manager_v2.h"
#include "battle/effects/particle_holders.h"
#include "battle/effects/screen_tap_manager.h"
#include "battle/effects/set_particle_manager.h"
#include "battle/units/base_hero.h"
#include "core/audio/audio_manager.h"
#include "core/state/globals.h"
#include "engine/content/content_library.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/particles/particles.h"
#include "engine/render3d/view/camera.h"
#include "tests/fixtures/battle_test.h"

namespace game {
namespace {

using Cards = HeroParticleManagerV2;
using Names = std::vector<std::string>;

constexpr int32_t Fireball = 4, ShieldSlam = 7, Corrupt = 18, NoEffects = 25, Cleave = 37, Revenge = 36, Backstab = 40;

/// The effects that are running at or below the node.
Names Playing(const Node& node) {
    // Effects that have stopped but still exist are left out, and the names come in the order of
    // the nodes.
    Names names;
    for (const Particles* effect : node.FindAll<Particles>()) {
        if (effect->IsPlaying()) names.push_back(effect->GetNode().Name);
    }
    return names;
}

class EffectsTest : public BattleTest {
protected:
    void SetUp() override {
        OpenBattle();
        Own = Spawn(MakeHero(Jin, 1), 6, 0);
        Foe = Spawn(MakeHero(Wolf, 2, Team::Right), 7, 0);
        // Spawning may itself start effects and sounds, which would otherwise be counted in the
        // tests.
        Clear();
    }

    void Clear() {
        for (const auto& unit : {Own, Foe}) {
            unit->HeroParticleManager->HideAll();
            Cards::RemoveAllParticles(*unit);
        }
        Speaker().DestroyChildren();
    }

    // A negative identifier stands for the buff form of a card: -34 gives card 34 with the status
    // type `HeroBuff`.
    static Shared<Card> CardOf(int32_t identifier) {
        const auto card = Make<Card>();
        card->Identifier = std::abs(identifier);
        if (identifier < 0) card->StatusEffectType = StatusEffectType::HeroBuff;
        return card;
    }

    static Node& Speaker() { return Battle().AudioManager->BattleSFX->GetNode(); }
    static Names Shown(const Handle<BaseHero>& unit) { return Playing(unit->HeroParticleManager->GetNode()); }
    static Names Heard() {
        Names names;
        for (const Node* sound : Speaker().Children()) names.push_back(sound->Name);
        return names;
    }

    Handle<BaseHero> Own, Foe;
};

TEST_F(InstalledGameTest, EveryCardEffectAndSoundIsInTheContent) {
    const auto& content = World::Get<ContentLibrary>();
    std::set<std::string> effects, sounds;
    for (const ParticleResource& card : ParticleResources()) {
        // Compares addresses: the lookup must return this very entry, so two entries cannot share
        // a card id.
        EXPECT_EQ(Cards::Factory(card.CardId), &card);
        for (const auto& [phase, particle] : {std::pair{"Activate", card.Activate},
                                              {"Attack", card.Attack},
                                              {"Hit", card.Hit},
                                              {"StatusEffect", card.Status}}) {
            if (!particle) continue;
            const std::string key = fmt::format("Particles/{}/{}", phase, card.NameOf(*particle));
            effects.insert(key);
            const Element* effect = content.Find("Effect", key);
            ASSERT_TRUE(effect) << key;
            // Indexed by the numeric value of the effect's `Position`, so the order must match
            // that enumeration.
            constexpr float containerHeights[]{0.75f, 0, 1.5f};
            // Shield Slam and Jin's own buff share one effect at two heights.
            if (card.CardId != -4 || key.ends_with("Stun")) {
                EXPECT_EQ(effect->Float("hangs"), containerHeights[static_cast<int>(particle->Position)]) << key;
            }
            Node& node = Show(fmt::format(R"(<Particles effect="{}"/>)", key));
            Run(0.15f);
            EXPECT_GT(node.Get<Particles>().ParticleCount(), 0) << key;
            // Together with the 0.15 seconds above, this stops 0.05 before the one-off delay is
            // over. An effect that plays once must have ended by then, while a lasting status
            // still runs.
            Run(particle->OneOffDelay - 0.2f);
            const bool isLasting = key.starts_with("Particles/Status") && particle->CastOnAttacker;
            EXPECT_EQ(node.Get<Particles>().IsPlaying(), isLasting) << key;
            node.Destroy();
        }
        for (const auto& [phase, sound] : {std::pair{"Activate", card.ActivateSfx},
                                           {"Attack", card.AttackSfx},
                                           {"Hit", card.HitSfx},
                                           {"Status", card.StatusSfx}}) {
            // Cards may share a sound, so the names are gathered in a set and each is looked up
            // once, after the loop.
            if (sound) sounds.insert(fmt::format("Sfx/{}/{}", phase, card.NameOf(*sound)));
        }
    }
    for (const std::string& key : sounds) EXPECT_TRUE(content.Find("Sound", key)) << key;
    EXPECT_EQ(ParticleResources().size(), 75u);
    EXPECT_EQ(effects.size(), 67u);
    EXPECT_EQ(sounds.size(), 70u);
}

TEST_F(EffectsTest, ActivationShowsTheCardsEffectAndSoundOrTheFallback) {
    // Card, effects and sounds. Card 34 has no effect of its own and falls back to the basic
    // sound; its buff form has an effect but the same fallback. `NoEffects` gets not even that.
    const std::tuple<int32_t, Names, Names> cases[]{
        {1, {"Strength(Clone)Activate"}, {"Sfx/Activate/Strength"}},
        {48, {"Corrupt(Clone)Activate"}, {"Sfx/Activate/Silence"}},
        {34, {}, {"Sfx/BasicActivate"}},
        {-34, {"MassFear(Clone)Activate"}, {"Sfx/BasicActivate"}},
        {NoEffects, {}, {}},
    };
    for (const auto& [card, shown, heard] : cases) {
        Clear();
        Cards::ActivateParticle(*CardOf(card), *Own);
        RunFrames(2);
        EXPECT_EQ(Shown(Own), shown) << card;
        EXPECT_EQ(Heard(), heard) << card;
    }
}

TEST_F(EffectsTest, AnAttackWalksTheActiveCards) {
    Own->ActiveCards = {CardOf(Cleave), CardOf(Backstab), CardOf(Fireball), CardOf(NoEffects), CardOf(Corrupt)};
    Cards::AttackParticle(*Own, *Foe, false);
    RunFrames(2);
    // Backstab shows on the attacker and Fireball on the target. Cleave stays out while the last
    // argument is false, and a card without effects does not stop the walk.
    EXPECT_EQ(Shown(Own), Names{"Backstab(Clone)Attack"});
    EXPECT_EQ(Shown(Foe), Names{"Fireball(Clone)Attack"});
    EXPECT_EQ(Heard(), (Names{"Sfx/Attack/Backstab", "Sfx/Attack/Fireball"}));
    EXPECT_GT(Camera::Main()->Stress(), 0.2f);

    Cards::AttackParticle(*Own, *Foe, true);
    RunFrames(2);
    // With the flag set, Cleave joins in on the target. Fireball is listed once, although it has
    // been cast twice.
    EXPECT_EQ(Shown(Foe), (Names{"Fireball(Clone)Attack", "MizukisCleave(Clone)Attack"}));
    Run(3.1f);
    // Effects that play once must also remove their nodes, or they would pile up over a battle.
    EXPECT_EQ(Foe->HeroParticleManager->BottomContainer->ChildCount(), 0);

    // A hit looks at the cards of the unit that is struck, and has to go past the one without
    // effects to find Revenge.
    Foe->ActiveCards = {CardOf(NoEffects), CardOf(Revenge)};
    Cards::HitParticle(*Foe);
    EXPECT_TRUE(Cards::HasParticle(*Foe, ParticlePosition::Top, "MizukisRevenge", "Hit"));
}

TEST_F(EffectsTest, ALastingStatusStaysOnceUntilItIsRemoved) {
    // Shield Slam and card -4 share the Stun effect, so only one may show, even after a second
    // call.
    Foe->StatusEffects = {CardOf(ShieldSlam), CardOf(-4), CardOf(1001), CardOf(Corrupt)};
    Cards::StatusParticle(*Foe);
    Run(3.5f);
    Cards::StatusParticle(*Foe);
    RunFrames(2);
    EXPECT_EQ(Shown(Foe), Names{"Stun(Clone)StatusEffect"});

    // Switching the particles off stops new ones, but `KillStatus` must still remove one that is
    // already there.
    Globals::Get().EnableParticles = false;
    Cards::StatusParticleActivate(*Foe, *CardOf(Corrupt));
    Cards::KillStatus(*Foe, *CardOf(ShieldSlam));
    RunFrames(2);
    EXPECT_EQ(Shown(Foe), Names{});
}

TEST_F(EffectsTest, AStatusRemovedWhileItLoadsLeavesNothing) {
    // `Push` only queues the status, so its removal follows before the effect has had time to
    // load. The sound has started by then; the effect must not turn up afterwards.
    Server().Push(StatusEffectModel{.Card = MakeCard(Corrupt, 9), .HeroElementId = 2}.JsonSerialize());
    Receive(StatusEffectModel{.Card = MakeCard(Corrupt, 9), .HeroElementId = 2, .Remove = true});
    RunFrames(3);
    EXPECT_EQ(Heard(), Names{"Sfx/Status/Corrupt"});
    EXPECT_EQ(Shown(Foe), Names{});
}

TEST_F(EffectsTest, EachKindOfBlowHasItsEffectAndSound) {
    HeroParticleManager& rig = *Foe->HeroParticleManager;
    std::set<std::string> seen;
    // The effect of a blow is picked at random, hence the many rounds. If the 22 are equally
    // likely, 600 blows miss a given one with a chance of (21/22)^600, less than one in a hundred
    // billion.
    for (int blow = 0; blow < 600; ++blow) {
        Clear();
        rig.TakeAttack(static_cast<AttackType>(511), &Battle());
        ASSERT_EQ(Shown(Foe).size(), 1u);
        // The effect's own sound is its name with "Sfx" added, followed by the one that any hit
        // makes.
        ASSERT_EQ(Heard(), (Names{Shown(Foe)[0] + "Sfx", "TakeHitSfx"}));
        seen.insert(Shown(Foe)[0]);
    }
    EXPECT_EQ(seen.size(), 22u);

    Clear();
    // A blow without a type has no effect and makes only the common sound.
    rig.TakeAttack(std::nullopt, &Battle());
    EXPECT_EQ(Shown(Foe), Names{});
    EXPECT_EQ(Heard(), Names{"TakeHitSfx"});
}

TEST_F(EffectsTest, TheRigShowsAndHidesItsEffects) {
    using enum IndependentParticles;
    HeroParticleManager& rig = *Own->HeroParticleManager;
    for (const auto particle : {Burn, Bleed, Freeze, Shock, IndependentParticles::Corrupt}) {
        Clear();
        rig.ShowIndependentParticle(particle, Team::Left, &Battle());
        EXPECT_EQ(Shown(Own), Names{std::string{EnumName(particle)}});
        EXPECT_EQ(Heard(), Names{fmt::format("{}Sfx", EnumName(particle))});
    }
    // Corrupt is still playing from the last round, and `HideCorrupt` has to end it. The null
    // manager shows that effects need none.
    for (const auto particle : {Disable, MassHeal, HideCorrupt})
        rig.ShowIndependentParticle(particle, Team::Left, nullptr);
    EXPECT_EQ(Shown(Own), Names{"Disable"});

    Clear();
    for (int color = -1; color <= 5; ++color) rig.ShowCardAura(static_cast<ParticleColor>(color));
    // Seven values are tried, from -1 to 5, and two of them bring no aura.
    EXPECT_EQ(Shown(Own).size(), 5u);
    rig.HideCardAuras();
    rig.DoAttack(Jin, &Battle());
    // A name that the content does not have must be skipped without an effect or a sound.
    rig.BasicParticles->PlayWithSound("NotInTheContent", &Battle());
    rig.DoAttack(59, nullptr);
    EXPECT_EQ(Shown(Own), Names{"RueAttackKnockback"});
    EXPECT_EQ(Heard(), Names{});
}

TEST_F(EffectsTest, AVoiceOrSoundThatIsMissingIsSkipped) {
    // Voice, manager and the number of sounds expected. A known voice gives one for each of the
    // three calls, but none without a manager to play it.
    for (const auto& [voice, manager, lines] : std::vector<std::tuple<const char*, IManager*, size_t>>{
             {"Man", &Battle(), 3}, {"Man", nullptr, 0}, {"NotInTheContent", &Battle(), 0}, {"", &Battle(), 0}}) {
        Clear();
        const VoiceExpressions expressions{voice};
        expressions.PlayHit(manager);
        expressions.PlayAttack(manager);
        expressions.PlayCard1(manager);
        EXPECT_EQ(Heard().size(), lines) << voice;
    }

    // With no hit sounds to choose from, the blow has to pass in silence.
    Foe->HeroParticleManager->TakeHit.clear();
    Foe->HeroParticleManager->TakeAttack(std::nullopt, &Battle());
    // This unit is placed directly below the root, not spawned by the battle, and its sound must
    // not reach the battle's speaker.
    Instantiate("Wolf", World::Current().Root()).Get<BaseHero>().PlaySound(AudioClip::Get("HealSfx"));
    EXPECT_EQ(Heard(), Names{});
}

TEST_F(EffectsTest, StunStarsFollowTheHeightOfTheFigure) {
    constexpr int32_t Chest = 19;
    const auto starsOf = [](BaseHero& unit) {
        Cards::StatusParticleActivate(unit, *CardOf(ShieldSlam));
        return Cards::HasParticle(unit, ParticlePosition::Center, "Stun", "StatusEffect")->Position().y;
    };
    // The stars must hang more than 0.4 lower over the chest than over Jin, so their height cannot
    // be a constant.
    EXPECT_LT(starsOf(Spawn(MakeHero(Chest, 3), 2, 0)), starsOf(*Own) - 0.4f);
}

TEST_F(EffectsTest, SetsAndTheShadowVoidClotheTheFigure) {
    const auto worn = [](const Handle<BaseHero>& unit) { return unit->GetNode().FindAll<MeshEffect>().size(); };
    auto& sets = *Own->GetNode().FindInChildren<SetParticleManager>();
    sets.Show(EquipStat::Crit);
    EXPECT_EQ(worn(Own), 0u);
    // Doubles from 128 to 2048, which makes five stats; each adds one mesh effect, whereas `Crit`
    // above adds none.
    for (int stat = 128; stat <= 2048; stat *= 2) sets.Show(static_cast<EquipStat>(stat));
    EXPECT_EQ(worn(Own), 5u);

    Foe->ShowShadowHero(false);
    EXPECT_EQ(worn(Foe), 1u);
    EXPECT_LT(Foe->GetNode().FindInChildren<Figure>()->Tint.G, 0.5f);
    EXPECT_FALSE(Foe->GetNode().FindNamed("Distortion")->IsActive());
}

TEST_F(GameTest, ATapLeavesAMarkerForHalfASecond) {
    OpenHome();
    // Measured before the tap, because the tap may change the screen and take the button away.
    const Vec2 place = Find("#InventoryBtn").Get<Box>().ScreenRect().Center();
    Tap("#InventoryBtn");
    // The handle turns false once the marker is destroyed, so it can still be tested after that.
    const Handle marker{FindInWorld<ScreenTapMarker>()};
    EXPECT_LT(glm::distance(marker->GetNode().Get<Box>().ScreenRect().Center(), place), 2);
    Run(0.6f);
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace game

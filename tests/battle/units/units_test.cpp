/*
 * Plays units, commanders, cutscenes and the camera in an opened battle: a test starts an action,
 * lets some seconds or frames pass and reads the state at that moment. Hits, walks, deaths and
 * cutscenes hold shared state while they play, namely the lock behind IsGameplayHappening, a
 * unit's IsMoving and the world's TimeScale. Much of the code checks that this state is given back
 * when the action ends, when the floor is hidden or when the battle is destroyed. The waits are
 * tuned to the length of the animations, so changing a duration can move a check to the wrong side
 * of an event.
 */
#include "battle/camera/camera_animator.h"
#include "battle/effects/hero_particle_manager.h"
#include "battle/field/floor_block.h"
#include "battle/field/terrain_builder.h"
#include "battle/units/base_hero.h"
#include "battle/units/base_player.h"
#include "battle/units/unit_pools.h"
#include "core/state/prefs.h"
#include "engine/platform/device.h"
#include "engine/render3d/figure/animator.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/particles/particles.h"
#include "engine/render3d/view/camera.h"
#include "tests/fixtures/battle_test.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {
namespace {

constexpr int32_t Momoko = 6, CainAbel = 79;
constexpr int32_t BattleArmor = 5, Backstab = 40, Stoic = 44, BladeStorm = 45;

/// A duel in the local player's turn, with units that the test drives directly.
class UnitsTest : public BattleTest {
protected:
    // Has to run before Block or the cutscene helpers, which go through Manager; a test with
    // another battle key assigns Manager itself.
    void Open() { Manager = OpenBattle("200-1", BattleMode::Duel); }
    FloorBlock& Block(int x, int y = 0) const { return Manager->BlockAt(x, y); }

    BaseHero& Spawn(int32_t identifier, int x, Team team = Team::Left, int y = 0) {
        // Units and cards draw from one counter, so the first gets 1, the next 2, and a unit never
        // shares its id with a card made here.
        return BattleTest::Spawn(MakeHero(identifier, ++_lastElementId, team), x, y);
    }
    Shared<Card> MakeCard(int32_t identifier) { return BattleTest::MakeCard(identifier, ++_lastElementId); }

    static UnitAttackModel ClassAttack(int32_t card) { return {.ClassAttack = true, .ClassAttackClass = card}; }
    static std::string Clip(const HeroModel& model) { return model.GetNode().Get<Animator>().CurrentClip(); }
    static bool FacesRight(const HeroModel& model) { return model.GetNode().Forward().x > 0; }

    // Interrupts whatever is playing on the floor. The frame in between lets the units meet the
    // inactive floor before it comes back for the checks.
    void HideFloorForAFrame() {
        Manager->Floor->SetActive(false);
        RunFrames();
        Manager->Floor->SetActive(true);
    }

    // Goes by the time scale, and on each call also checks that the canvas, the darkening and the
    // camera agree with it. A cutscene that ended only in part therefore fails here, even if the
    // returned value is the one the test wanted.
    bool IsInCutscene() const {
        const bool isSlow = World::Current().TimeScale != 1;
        EXPECT_EQ(Manager->MainCanvas->IsActive(), !isSlow);
        EXPECT_EQ(Manager->DarkeningTerrain->IsActive(), isSlow);
        EXPECT_EQ(Manager->Camera->Sees(8), !isSlow);
        return isSlow;
    }

    Handle<GameManager> Manager;

private:
    int32_t _lastElementId = 0;
};

TEST(BattlefieldTest, AKeyChoosesItsSceneryAndGrid) {
    constexpr int Wednesday = 3;
    // Scenery and grid are chosen separately: 1-1 and 1-1-h share the scene 1-1 but have 1 and 2
    // lanes. A key without scenery of its own borrows some, as 3-15 does from 3-14, or gets
    // "Void". The weekday is an argument, so the result does not depend on the day of the run.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1-1", "1-1", 1},    {"1-1-h", "1-1", 2},       {"2-5-nm", "2-5", 2},    {"3-15", "3-14", 3},
        {"5-15", "Void", 2},  {"999-1", "WorldBoss", 4}, {"100-3-17", "Void", 2}, {"100-4-2", "4-3", 2},
        {"200-2", "Void", 3}, {"1-111", "Void", 4},      {"100-1", "5-14", 2},    {"HomeScene", "Void", 2}};
    for (const auto& [key, scene, lanes] : cases) {
        EXPECT_EQ(TerrainBuilder::SceneFor(key, Wednesday), scene) << key;
        EXPECT_EQ(FloorBlockHolder::TemplateFor(key), fmt::format("Floor{}LaneTemplate", lanes)) << key;
    }
}

TEST_F(UnitsTest, EveryTemplateAnswersItsActionsInAnyCostume) {
    // These ids lie outside 1 to 79 and must find a template too.
    std::vector<int32_t> ids{979, -979, -999, -40, -28, -20, -19, -18, 10008};
    for (int32_t id = 1; id <= 79; ++id) ids.push_back(id);
    for (const int32_t id : ids) {
        auto& unit = Instantiate(HeroResourceHolder::ModelKey(id), World::Current().Root()).Get<BaseHero>();
        // 99 serves as a number that a template need not know; neither the costume nor the casual
        // animation may stop the actions that follow.
        unit.Costume = 99;
        unit.CasualAnimation(99);
        // Takes a pointer to a member, so one helper can start any action. The frames let the
        // animator switch before the clip's name is read.
        const auto after = [&](void (IHeroAnimator::*action)()) {
            (*unit.Model->HeroAnimator.*action)();
            RunFrames();
            return Clip(*unit.Model);
        };
        EXPECT_EQ(after(&IHeroAnimator::Run), "run") << id;
        EXPECT_NE(after(&IHeroAnimator::Idle), "run") << id;
        // Run, hit and die have one clip name for all templates. Rest and attack are only compared
        // with each other, so a template may name those as it likes.
        const std::string rest = Clip(*unit.Model);
        EXPECT_NE(after(&IHeroAnimator::MeleeAttack), rest) << id;
        EXPECT_EQ(after(&IHeroAnimator::TakeHit), "hit") << id;
        EXPECT_EQ(after(&IHeroAnimator::Die), "die") << id;
        // Removed before the next is made, so the 88 templates never stand in the scene together.
        unit.DestroyNode();
    }
}

TEST_F(UnitsTest, HitsPlayOneAfterAnotherUnderTheLock) {
    Open();
    BaseHero& unit = Spawn(Jin, 5);
    unit.AddCard(MakeCard(BattleArmor));
    unit.EndTurn();
    // Lets the card and the end of the turn play out, so that the timings below start from an idle
    // unit.
    Run(0.6f);

    // Health falls at once, 100 - 30 - 20 = 50, while the bar still shows 1: only the display
    // waits in a queue.
    unit.TakeDamage(30, AttackType::Slash, false, false);
    unit.TakeDamage(20, std::nullopt, true, false);
    EXPECT_EQ(unit.Stats->Health, 50);
    EXPECT_EQ(unit.HpBar->Fill(), 1);
    // The first hit already takes the bar to the current 50 of 100, though the number of the
    // second has not appeared yet.
    Run(0.3f);
    EXPECT_EQ(unit.HpBar->Fill(), 0.5f);
    EXPECT_FALSE(IsVisible("\"20\""));
    Run(0.35f);
    EXPECT_TRUE(Manager->IsGameplayHappening());
    const auto numbers = unit.GetNode().FindAll<FloatingNumbers>();
    // Counted from the back, so that numbers shown earlier do not matter: the last is the second
    // hit, the one before it the first.
    const FloatingNumbers &shielded = *numbers.at(numbers.size() - 2), &unshielded = *numbers.back();
    EXPECT_EQ(shielded.Text->OutlineColor, shielded.Blue);
    EXPECT_EQ(unshielded.Text->OutlineColor, unshielded.Yellow);

    // 0.9 seconds after the hits both have played, and the lock must be free.
    Run(0.25f);
    EXPECT_FALSE(Manager->IsGameplayHappening());
    Run(1);
    EXPECT_EQ(unit.GetNode().FindInChildren<FloatingNumbers>(), nullptr);

    // Dividing the health by a BaseHp of 0 gives no usable fill; the bar has to read 0.
    unit.BaseHp = 0;
    unit.RefreshStats();
    EXPECT_EQ(unit.HpBar->Fill(), 0);
}

TEST_F(UnitsTest, AWalkFreesTheLockButKeepsTheUnitBusy) {
    Open();
    BaseHero& unit = Spawn(Jin, 2);
    unit.MoveTo(Block(6));
    EXPECT_TRUE(Manager->IsGameplayHappening());
    // The lock lasts only for the start of the walk: after 0.3 seconds the unit is near block 3,
    // on its way from 2 to 6, and others may act.
    Run(0.3f);
    EXPECT_FALSE(Manager->IsGameplayHappening());
    EXPECT_TRUE(unit.IsMoving);
    EXPECT_NEAR(unit.GetNode().Position().x, Block(3).GetNode().Position().x, 0.2f);

    // Stays empty if the blow never comes, which then differs from any position. The blow is
    // ordered in mid-walk and has to wait until the unit stands on block 6.
    std::optional<Vec3> struckFrom;
    unit.GiveDamage(
        false, [&] { struckFrom = unit.GetNode().Position(); }, {}, nullptr);
    Run(1);
    EXPECT_EQ(struckFrom, Block(6).GetNode().Position());
}

TEST_F(UnitsTest, HidingTheFieldFinishesWhatWasPlaying) {
    Open();
    BaseHero& attacker = Spawn(Jin, 2);
    BaseHero& defender = Spawn(Jin, 7, Team::Right);
    // Handles, because the hero is destroyed during the test while its resource set must outlive
    // it and return to the pool.
    const Handle dying{Spawn(Jin, 9, Team::Right)};
    const Handle resources{dying->GetNode().FindInChildren<HeroPoolingResources>()};
    attacker.MoveTo(Block(6));
    attacker.GiveDamage(
        false, [&] { defender.TakeDamage(25, AttackType::Slash, false, false); }, {}, &defender);
    Manager->KillHero(*dying, false);
    Block(6).FadeIn(true);
    // Two frames are far too few for the walk, the blow behind it, the death or the fade to
    // finish, so all are cut short below.
    RunFrames(2);

    HideFloorForAFrame();
    EXPECT_FALSE(Manager->IsGameplayHappening());
    EXPECT_FALSE(attacker.IsMoving);
    EXPECT_EQ(attacker.GetNode().Position(), Block(6).GetNode().Position());
    // The blow that was waiting for the walk still counts: 25 of 100 is gone from the bar.
    EXPECT_EQ(defender.HpBar->Fill(), 0.75f);
    EXPECT_FALSE(dying);
    EXPECT_TRUE(resources->GetNode().IsWithin(Manager->HeroResourcesPool->GetNode()));
    EXPECT_EQ(Block(6).GetColor(), Color::Bytes(4, 222, 255, 30));
}

TEST_F(UnitsTest, ADeadUnitLeavesNoLockAndACleanResourceSet) {
    Open();
    const Handle unit{Spawn(Jin, 9, Team::Right)};
    const Handle resources{unit->GetNode().FindInChildren<HeroPoolingResources>()};
    Manager->TeamTurn = Team::Right;
    // The card, the indicator and the aura load the resource set with effects that must be gone
    // when the next unit gets it.
    unit->AddCard(MakeCard(Stoic));
    unit->IsMagicAttackIndicator(true);
    unit->HeroParticleManager->ShowCardAura(ParticleColor::Red);
    Manager->KillHero(*unit, false);
    // Stops just before the dead unit is removed, so that the hit and the blow start on a unit
    // that vanishes within the next 0.2 seconds. The blow must still land once, and neither may
    // keep the lock.
    Run(2.9f);
    int hits = 0;
    unit->TakeDamage(1, std::nullopt, true, false);
    unit->GiveDamage(
        false, [&] { ++hits; }, {}, nullptr);
    Run(0.2f);
    EXPECT_FALSE(unit);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(Manager->IsGameplayHappening());

    // Woken as if for its next user, the set must hold no particles and face forward again, though
    // it last served the right team.
    resources->SetActive(true);
    EXPECT_EQ(resources->GetNode().FindInChildren<Particles>(), nullptr);
    EXPECT_GT(resources->ParticleManager->GetNode().Forward().z, 0);
}

TEST_F(UnitsTest, ADeadCommanderShowsNumbersButLeavesItsOldBarAlone) {
    Open();
    BasePlayer& foe = *Manager->FindPlayer(EnemyId);
    EXPECT_FALSE(FacesRight(*foe.Model));
    FillBar& bar = *foe.GetNode().FindInChildren<HeroPoolingResources>()->HpBar;
    foe.PlayerTakeDamage(250, AttackType::Slash, false);
    EXPECT_FALSE(Manager->IsGameplayHappening());
    Run(0.5f);
    EXPECT_EQ(bar.Fill(), 0);

    // Filled by hand as a marker: any later write by the dead commander would move it from 1. The
    // damage, the cast and the hidden floor each get a chance to do so.
    bar.SetFill(1);
    foe.PlayerTakeDamage(77, AttackType::Slash, true);
    foe.Cast();
    Run(0.3f);
    EXPECT_TRUE(IsVisible("\"77\""));
    HideFloorForAFrame();
    RunFrames();
    EXPECT_EQ(bar.Fill(), 1);
    EXPECT_EQ(Clip(*foe.Model), "die");
}

TEST_F(UnitsTest, CainAndAbelTakeTurnsAndBothFaceTheEnemy) {
    Open();
    Manager->Turn = 2;
    BaseHero& unit = Spawn(CainAbel, 9, Team::Right);
    // Each pass checks the body now in play, and the StartTurn at its end swaps in the other.
    // While Cain is out the unit lacks card 73 and has 74; for Abel it is the other way round. A
    // single Figure means that the previous body is gone.
    for (const auto& [name, ownCard, otherCard] : {std::tuple{"Cain", 73, 74}, std::tuple{"Abel", 74, 73}}) {
        EXPECT_EQ(unit.FloatingName->Text(), name);
        const auto bodies = unit.GetNode().FindAll<Figure>();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0]->Key(), name);
        EXPECT_LT(unit.Model->GetNode().Forward().x, 0);
        EXPECT_FALSE(unit.HasCard(*MakeCard(ownCard)));
        EXPECT_TRUE(unit.HasCard(*MakeCard(otherCard)));
        unit.StartTurn(*Manager, false);
    }
}

TEST_F(UnitsTest, ACutsceneShowsOnceATurnAndAlwaysGivesTheScreenBack) {
    Open();
    BaseHero& jin = Spawn(Jin, 6);
    BaseHero& foe = Spawn(Jin, 7, Team::Right);
    // Read before the first cutscene narrows the view, to compare with the end.
    const float baseView = Manager->Camera->FieldOfView;

    jin.GiveDamage(false, {}, ClassAttack(BladeStorm), &foe);
    Run(1.8f);
    EXPECT_TRUE(IsInCutscene());
    EXPECT_NEAR(Manager->Camera->FieldOfView, 25, 1);
    Run(0.4f);
    // A second class attack in the same turn plays without a cutscene; the first one's is over by
    // the time of the check.
    jin.GiveDamage(false, {}, ClassAttack(BladeStorm), &foe);
    Run(0.2f);
    EXPECT_FALSE(IsInCutscene());

    // The card opens a cutscene at once, although the attack has already had one this turn.
    jin.AddCard(MakeCard(Stoic));
    EXPECT_TRUE(IsInCutscene());
    Run(0.5f);
    HideFloorForAFrame();
    EXPECT_FALSE(IsInCutscene());
    Run(2);
    EXPECT_EQ(Manager->Camera->FieldOfView, baseView);

    // On the other team's turn a class attack leaves the local player's screen alone.
    Manager->TeamTurn = Team::Right;
    foe.GiveDamage(false, {}, ClassAttack(BladeStorm), &jin);
    EXPECT_FALSE(IsInCutscene());
}

TEST_F(UnitsTest, TheBackstabGoesBehindAUnitButNotBehindACommander) {
    Open();
    BaseHero& momoko = Spawn(Momoko, 5);
    BaseHero& foe = Spawn(Jin, 6, Team::Right);
    // From block 5 the unit jumps past the foe on 6 to block 7 and turns left to face it, then is
    // back on 5 when the attack is over.
    momoko.GiveDamage(false, {}, ClassAttack(Backstab), &foe);
    EXPECT_EQ(momoko.GetNode().Position(), Block(7).GetNode().Position());
    EXPECT_FALSE(FacesRight(*momoko.Model));
    Run(3.2f);
    EXPECT_EQ(momoko.GetNode().Position(), Block(5).GetNode().Position());

    // Cleared by hand because no turn passes here, so that the next attack counts as the first
    // again.
    momoko.HasClassAttacked = false;
    // Without a target unit the blow is meant for the commander, and the attacker stays on its own
    // block, facing right.
    momoko.GiveDamage(false, {}, ClassAttack(Backstab), nullptr);
    Run(1.5f);
    EXPECT_TRUE(IsInCutscene());
    EXPECT_EQ(momoko.GetNode().Position(), Block(5).GetNode().Position());
    EXPECT_TRUE(FacesRight(*momoko.Model));
    EXPECT_NEAR(Manager->Camera->WorldToScreen(momoko.GetNode().Position())->x, 640, 10);
}

TEST_F(UnitsTest, LeavingInTheMiddleOfEverythingRestoresTime) {
    Open();
    BaseHero& momoko = Spawn(Momoko, 5);
    BaseHero& foe = Spawn(Jin, 6, Team::Right);
    BaseHero& walker = Spawn(Jin, 1, Team::Left, 1);
    Manager->KillHero(Spawn(Jin, 9, Team::Right), false);
    walker.MoveTo(Block(12, 1));
    momoko.GiveDamage(
        false, [] { ADD_FAILURE() << "a blow landed after the battle"; }, ClassAttack(Backstab), &foe);
    // If time were not slowed here, the last check would hold without proving anything.
    ASSERT_TRUE(IsInCutscene());

    // The time scale belongs to the world and outlives the battle, so a cutscene that dies with it
    // has to restore the scale or the next scene would run slowed. The pending blow must be
    // dropped as well.
    Manager->DestroyNode();
    RunFrames(2);
    EXPECT_EQ(World::Current().TimeScale, 1);
}

TEST_F(UnitsTest, ABattleThatEndsDuringACutsceneShowsItsResult) {
    Open();
    Spawn(Jin, 13).GiveDamage(false, {}, ClassAttack(BladeStorm), nullptr);
    // The main canvas is hidden during a cutscene, so the cutscene has to give way for the result
    // to be seen.
    Receive(GameEndModel{.Win = true});
    Wait("#EndGamePanel/ExitBtn");
    EXPECT_FALSE(IsInCutscene());
}

TEST_F(UnitsTest, TheResultIsDrawnOverTheLastBlowAndTheTurnBanner) {
    Open();
    StartOwnTurn();
    Manager->FindPlayer(EnemyId)->PlayerTakeDamage(250, AttackType::Slash, false);
    Receive(GameEndModel{.Win = true});
    Run(0.4f);
    // The texts come in drawing order: whatever stands before the title lies under it, and
    // whatever follows lies over it. The last damage number must be below and no banner above.
    const auto texts = Texts();
    const auto title = std::ranges::find(texts, "VICTORY");
    ASSERT_NE(title, texts.end());
    EXPECT_EQ(std::count(texts.begin(), title, "250"), 1);
    EXPECT_EQ(std::count(title, texts.end(), "YOUR TURN"), 0);
}

TEST_F(UnitsTest, PlatesInACrowdKeepClearOfOneAnother) {
    constexpr int32_t Chest = 19, Guard = 55;
    Manager = OpenBattle("999-1", BattleMode::Duel);
    // One unit in each of the four lanes, all in column 6, where their plates crowd most.
    for (int lane = 0; lane < 4; ++lane) Spawn(lane % 2 == 0 ? Chest : Chloe, 6, Team::Left, lane);
    Spawn(Guard, 9, Team::Right);
    BaseHero& guard = Spawn(Guard, 10, Team::Right);
    Run(1);
    for (const auto& unit : Manager->Heroes) {
        for (const auto& other : Manager->Heroes) {
            // Shrunk by 4 on each side, so that a slight touch of two plates is not counted as an
            // overlap.
            const Rect name = other->FloatingName->ScreenRect().Grown(-4);
            EXPECT_TRUE(name.Intersection(unit->HpBar->ScreenRect()).IsEmpty()) << unit->ElementId;
            // A name always overlaps itself, so the intersection must be empty exactly when the
            // two units differ.
            EXPECT_EQ(name.Intersection(unit->FloatingName->ScreenRect()).IsEmpty(), unit != other) << unit->ElementId;
        }
    }

    // Next to its neighbour on block 9 the guard's plate is raised. Y grows downwards, so a larger
    // value on block 12 means that the plate has come down again.
    const float lifted = guard.HpBar->ScreenRect().Y;
    guard.PushbackTo(Block(12));
    Run(1);
    EXPECT_GT(guard.HpBar->ScreenRect().Y, lifted + 10);
}

TEST_F(UnitsTest, ATargetBlockCanBeTappedThroughTheUnitInFrontOfIt) {
    Open();
    Run(3);
    std::vector<std::string> taps;
    // This unit stands in lane 1 of the same column and covers part of block 7-0, so both could
    // claim a tap there.
    Spawn(Jin, 7, Team::Left, 1).ClickCallbackMain = [&] { taps.emplace_back("unit"); };
    Block(7).ClickCallback = [&] {
        // The block gives up its callback on the first tap, so it is no longer a target when the
        // second one comes.
        taps.emplace_back("block");
        Block(7).ClickCallback = nullptr;
    };
    RunFrames();
    Tap("#Block7-0/TapArea");
    RunFrames();
    Tap("#Block7-1/TapArea@1");
    EXPECT_EQ(taps, (std::vector<std::string>{"block", "unit"}));
}

TEST_F(UnitsTest, TheCameraSwaysWithTheDeviceOnlyIfAsked) {
    for (const bool isWanted : {false, true}) {
        Prefs::CameraAccelerometer.Set(isWanted);
        World::Get<Accelerometer>().Acceleration = {0.2f, 0, 0};
        Node& camera = Show(R"(<BattlefieldCamera component="CameraAccelerometer CameraAnimator"/>)");
        // Takes the present tilt of 0.2 as the neutral one, so it has to come before the change;
        // only the 1 added afterwards may turn the camera.
        camera.Get<CameraAnimator>().Recenter();
        World::Get<Accelerometer>().Acceleration.x += 1;
        Run(1.5f);
        const Vec3 forward = camera.Forward();
        // The angle away from -z in degrees, without its sign: 10 with the preference on, 0 with
        // it off.
        EXPECT_NEAR(std::abs(glm::degrees(std::atan2(forward.x, -forward.z))), isWanted ? 10 : 0, 0.1f);
    }
}

}  // namespace
}  // namespace game

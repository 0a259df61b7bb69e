/*
 * Drives the battle scene from both ends: the tests push server messages in, tap the views, and
 * check what is shown and what is sent back. A test shapes the fixture's `Game` first and then
 * opens the battle, which is built from it. After that, `Receive` plays the server, `Tap` the
 * player, and `Run` lets time pass for timers and animations. Cards and heroes are matched by
 * element id, the number that each test hands out as the second argument of `MakeCard` and
 * `MakeHero`.
 */
#include "tests/fixtures/battle_test.h"

#include "battle/battle_test_manager.h"
#include "battle/field/floor_block.h"
#include "battle/frames/hero_frames.h"
#include "battle/frames/result_rows.h"
#include "battle/units/base_hero.h"
#include "battle/units/base_player.h"
#include "battle/viewers/hero_viewers.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "model/records/experience_report.h"
#include "model/records/simple_player.h"
#include "ui/heroes/hero_profile.h"
#include "ui/pools/card_full_pool.h"

namespace game {
namespace {

using Ids = std::vector<int32_t>;
using Lines = std::vector<std::string>;

// Card identifiers, the first argument of `MakeCard`. They say which card it is, while the element
// id tells two copies apart.
constexpr int32_t Strength = 1, Fireball = 4, Armor = 5, Wall = 11, Corrupt = 18;

// Gives the element ids in the order of the views, not of the hand's data, so a test can check the
// sorting.
Ids HandShown() {
    Ids ids;
    for (const CardFull* view : Battle().HandHolder->FindAll<CardFull>()) ids.push_back(view->CardData->ElementId);
    return ids;
}

/// The columns of the far lane that can be tapped.
Ids OfferedColumns() {
    Ids columns;
    // Reading one lane keeps a column from being listed once for each lane. A block counts as
    // offered while it has a click callback.
    for (const Handle<FloorBlock>& block : *Battle().Floor) {
        if (block->Y == 0 && block->ClickCallback) columns.push_back(block->X);
    }
    return columns;
}

// Call this at most once with `Team::Right` for a game: the ids are swapped in place, so a second
// call would put them back.
void SetSide(GameCreatedModel& game, Team side) {
    game.MyTeam = side;
    if (side == Team::Right) std::swap(game.Players[0]->PlayerId, game.Players[1]->PlayerId);
}

// The first turn may come before the scene exists, while it loads, after it, or during an opening
// dialogue. Each case must end alike: turn 1 is shown, and the game is acknowledged once.
TEST_F(BattleTest, StartsTheFirstTurnAndAcknowledgesOnceWheneverThatTurnArrives) {
    enum class When { BeforeTheGame, WhileLoading, AfterLoading, DuringADialogue };
    Prefs::AutoBattle.Set(2);
    for (const When when : {When::BeforeTheGame, When::WhileLoading, When::AfterLoading, When::DuringADialogue}) {
        SCOPED_TRACE(static_cast<int>(when));
        if (when == When::BeforeTheGame) {
            Globals::Get().GameModel = Make<CreateGameModel>(CreateGameModel{.BattleData = "1-4"});
            ConnectFor(ClientServerType::Battle);
            Receive(FirstTurn());
            Receive(Game);
            WaitUntil([] { return FindInWorld<GameManager>() != nullptr; });
        } else {
            // The delay has to be set before loading ends, or the turn would start without waiting
            // for the dialogue.
            EnterBattle().IsStartDelayed = when == When::DuringADialogue;
        }
        if (when == When::WhileLoading) Receive(FirstTurn());
        WaitUntil([] { return Battle().IsLoaded; });
        // Relies on the order of the enumerators: the two last cases get their turn only after
        // loading. Until then nothing may have been acknowledged.
        if (when >= When::AfterLoading) {
            EXPECT_TRUE(Sent<GameCreatedModel>().empty());
            Receive(FirstTurn());
        }
        if (when == When::DuringADialogue) {
            // The turn has arrived, but the dialogue holds it back, so the counter still stands at
            // 0.
            EXPECT_EQ(Battle().Turn, 0);
            Battle().EndStartDelay();
        }
        Run(0.2f);
        EXPECT_EQ(Text("#TurnNumber"), "1");
        // Auto play was switched on above, so the turn ends by itself, and only once.
        EXPECT_EQ(Sent<EndTurnModel>().size(), 1);
        StartOwnTurn();
        // Another turn has started by now, and the count must still be 1: a later turn brings no
        // second acknowledgement.
        ASSERT_EQ(Sent<GameCreatedModel>().size(), 1);
        EXPECT_EQ(LastSent<GameCreatedModel>().GameId, GameId);
    }
}

TEST_F(BattleTest, SortsTheHandByCooldownAndReusesItsViews) {
    Game.Hand = {MakeCard(Strength, 1, 2), MakeCard(Fireball, 2), MakeCard(Armor, 3, 2), MakeCard(Wall, 4)};
    GameManager& battle = OpenBattle();
    // Cards 2 and 4 have no cooldown and come first; 1 and 3 have 2 turns left. Equal cooldowns
    // keep the order of the hand.
    EXPECT_EQ(HandShown(), (Ids{2, 4, 1, 3}));
    EXPECT_EQ(Text("#HandCount"), "Hand: 4/7");
    EXPECT_EQ(Text("#DeckCount"), "Deck Left:14");
    const CardFull* kept = battle.HandViewOf(*Game.Hand[0]);
    EXPECT_FALSE(kept->Glow->IsActive());

    Receive(UpdateHandModel{.Hand = {MakeCard(Armor, 5, 1), MakeCard(Strength, 1), Game.Hand[2], Game.Hand[3]}});
    // The cooldowns are now 0 for cards 1 and 4, 1 for card 5 and 2 for card 3.
    EXPECT_EQ(HandShown(), (Ids{1, 4, 5, 3}));
    // Card 1 stayed in the hand, so its view must be the same object, refreshed: it glows now that
    // the cooldown is over.
    EXPECT_EQ(battle.HandViewOf(*Game.Hand[0]), kept);
    EXPECT_TRUE(kept->Glow->IsActive());

    const float top = kept->GetNode().Get<Box>().ScreenRect().Y;
    Tap("#BottomUiButton");
    Run(0.5f);
    // The first tap moves the hand away and the second brings it back to exactly where it was.
    EXPECT_GT(kept->GetNode().Get<Box>().ScreenRect().Y, top + 100);
    Tap("#BottomUiButton");
    Run(0.5f);
    EXPECT_FLOAT_EQ(kept->GetNode().Get<Box>().ScreenRect().Y, top);
}

// Five units stand on the field, and the callbacks on them show which may take the selected card.
// The summon, the enemy and the hero under Corrupt are never among them here.
TEST_F(BattleTest, PlaysACardOnlyOnOwnHeroesThatCanTakeIt) {
    Game.Hand = {MakeCard(Strength, 21), MakeCard(Fireball, 22), MakeCard(Armor, 23, 1)};
    GameManager& battle = OpenBattle();
    const auto summon = MakeHero(Wolf, 4);
    summon->IsSummon = true;
    Spawn(MakeHero(Jin, 1), 1, 0);
    Spawn(MakeHero(Chloe, 2), 3, 1);
    Spawn(MakeHero(Chloe, 3), 5, 0);
    Spawn(summon, 2, 1);
    Spawn(MakeHero(Wolf, 5, Team::Right), 12, 0);
    Receive(CardActivatedModel{.HeroElementId = 2, .Card = MakeCard(Armor, 30)});
    Receive(StatusEffectModel{.Card = MakeCard(Corrupt, 31), .HeroElementId = 3});
    const auto targets = [&] {
        Ids ids;
        for (const auto& unit : battle.Heroes) {
            if (unit->ClickCallback) ids.push_back(unit->ElementId);
        }
        return ids;
    };

    Tap("#HandHolder/CardFace@1");
    // The hand is sorted as 21, 22, 23, so index 1 is Fireball. Heroes 1 and 2 can take it.
    EXPECT_EQ(targets(), (Ids{1, 2}));
    Tap("#HandHolder/CardFace@2");
    // Armor still has a turn of cooldown, so selecting it offers no hero and also withdraws the
    // offers of the card before.
    EXPECT_EQ(targets(), Ids{});
    EXPECT_FALSE(battle.CardViewer->TutorialEvent);
    Tap("#HandHolder/CardFace@0");
    // Strength is offered to hero 1 alone, although hero 2 could take Fireball.
    EXPECT_EQ(targets(), Ids{1});
    EXPECT_TRUE(battle.CardViewer->TutorialEvent);
    ExpectNoLayoutFaults();

    // Jin stands on this block, and index 1 picks the second tap area below it. The request then
    // names him and card 21.
    Tap("#Block1-0/TapArea@1");
    const auto request = LastSent<CardActivatedModel>();
    EXPECT_EQ(std::tuple(request.HeroElementId, request.CardElementId, request.GameId), std::tuple(1, 21, GameId));
    EXPECT_EQ(request.PlayerId, Account->PlayerId);
    EXPECT_FALSE(IsVisible("#CardViewer"));
    // The spinner stays until the server sends a hand. Here it sends the old one, so the three
    // cards are shown again.
    EXPECT_TRUE(IsVisible("#HandHolder/Spinner"));
    Receive(UpdateHandModel{.Hand = Game.Hand});
    EXPECT_FALSE(IsVisible("#HandHolder/Spinner"));
    EXPECT_EQ(HandShown(), (Ids{21, 22, 23}));
}

// The sides mirror each other around column 7: column x on the left is 14 - x on the right. A wall
// may go to columns 1 to 6 or 8 to 13, another summon only to 1 to 3 or 11 to 13.
TEST_F(BattleTest, OffersEachSideItsOwnColumnsForSummons) {
    const auto summon = MakeCard(Strength, 2);
    summon->Type = CardType::Summon;
    Game.Hand = {MakeCard(Wall, 1), summon};
    for (const auto& [side, walls, others] : {std::tuple{Team::Left, Ids{1, 2, 3, 4, 5, 6}, Ids{1, 2, 3}},
                                              {Team::Right, Ids{8, 9, 10, 11, 12, 13}, Ids{11, 12, 13}}}) {
        SetSide(Game, side);
        OpenBattle();
        // The right side does not have the first turn, so a tapped card offers nothing until its
        // own turn starts.
        if (side == Team::Right) {
            Tap("#HandHolder/CardFace");
            EXPECT_EQ(OfferedColumns(), Ids{});
            StartOwnTurn();
        }
        Tap("#HandHolder/CardFace@0");
        EXPECT_EQ(OfferedColumns(), walls);
        Tap("#HandHolder/CardFace@1");
        EXPECT_EQ(OfferedColumns(), others);

        // Taps the middle column of the three, which is 2 on the left and 12 on the right, in the
        // lane that `OfferedColumns` does not read.
        Tap(fmt::format("#Block{}-1/TapArea", others[1]));
        const auto request = LastSent<CardActivatedModel>();
        EXPECT_EQ(std::tuple(request.Card->ElementId, request.X, request.Y), std::tuple(2, others[1], 1));
        // The card leaves the hand as soon as the request is sent, with no hand update from the
        // server, and the offers go with it.
        EXPECT_EQ(HandShown(), Ids{1});
        EXPECT_EQ(OfferedColumns(), Ids{});
    }
}

TEST_F(BattleTest, PlacesAReadyHeroFromItsFrame) {
    Game.HeroHand = {MakeHero(Chloe, 1), MakeHero(Jin, 2), MakeHero(9, 3)};
    Game.HeroHand[0]->CooldownLeft = 1;
    Game.HeroHand[1]->Level = 9;
    Game.HeroHand[2]->CooldownLeft = 3;
    OpenBattle();
    EXPECT_EQ(Text("#CooldownText@0"), "1 Turn");
    EXPECT_EQ(Text("#CooldownText@1"), "3 Turns");
    // Ready heroes come first, so Jin has frame 0 although he is second in the hand. Frame 1
    // belongs to a hero on cooldown and offers no column.
    Tap("#HeroFrame@1");
    EXPECT_EQ(OfferedColumns(), Ids{});

    Tap("#HeroFrame@0");
    ExpectNoLayoutFaults();
    Tap("#Block1-1/TapArea");
    const auto request = LastSent<SpawnHeroModel>();
    EXPECT_EQ(std::tuple(request.HeroElementId, request.X, request.Y), std::tuple(2, 1, 1));
    EXPECT_FALSE(IsVisible("#ReadyObject"));

    // The server confirms the placement and then takes the hero away again. That must free the
    // block, and the next hero hand makes him ready once more.
    Spawn(Game.HeroHand[1], 1, 1);
    Receive(UnitDespawnModel{.ElementId = 2});
    EXPECT_TRUE(Battle().BlockAt(1, 1).Empty);
    Receive(UpdateHeroHandModel{.HeroHand = Game.HeroHand});
    EXPECT_TRUE(IsVisible("#ReadyObject"));
}

TEST_F(BattleTest, AutoPlayEndsTheTurnWhenNothingIsLeftToDo) {
    Game.HeroHand = {MakeHero(Jin, 1)};
    Game.Hand = {MakeCard(Wall, 1)};
    OpenBattle();
    Tap("#AutoPlayToggle");
    // One tap sets auto play to cards only. A hero can still be placed, so the turn must not end
    // yet.
    EXPECT_TRUE(Sent<EndTurnModel>().empty());
    Tap("#HandHolder/CardFace");
    // Auto play has taken over the cards, so tapping one offers nothing, while the heroes are
    // still the player's to place.
    EXPECT_EQ(OfferedColumns(), Ids{});
    Tap("#HeroFrame");
    EXPECT_EQ(OfferedColumns(), Ids{1});

    // With no hero left to place, the next turn ends by itself.
    Game.HeroHand = {};
    StartOwnTurn();
    EXPECT_EQ(LastSent<EndTurnModel>().AutoPlay, AutoBattleToggleValue::CardsOnly);
    EXPECT_EQ(OfferedColumns(), Ids{});
    Tap("#AutoPlayToggle");
    // The second tap moves the setting on to 2 and saves it, but the turn has already ended and
    // must not be ended twice.
    EXPECT_EQ(Sent<EndTurnModel>().size(), 1);
    EXPECT_EQ(Prefs::AutoBattle.Get(), 2);

    // In this battle auto play stays off, although the saved setting is still 2.
    EXPECT_EQ(OpenBattle("200-1").AutoPlay(), AutoBattleToggleValue::None);
}

TEST_F(BattleTest, ATurnThatRanOutDoesNotCostTheNextItsButton) {
    OpenBattle();
    StartOwnTurn(true);
    EXPECT_EQ(Text("#TimeText"), "30");
    Run(29.5f);
    // Half a second is left, and the text rounds it up to 1.
    EXPECT_EQ(Text("#TimeText"), "1");
    Gone("#EndTurnButton", 1);
    EXPECT_FALSE(IsVisible("#TimeHolder"));
    // When the time runs out only the button goes; the client itself sends no end of turn.
    EXPECT_TRUE(Sent<EndTurnModel>().empty());

    // A timed turn is followed at once by one without a limit. After 31 seconds the 30 of the
    // first have passed, and its timer must not take away the button of the second.
    StartOwnTurn(true);
    StartOwnTurn();
    Run(31);
    Tap("#EndTurnButton");
    EXPECT_EQ(LastSent<EndTurnModel>().GameId, GameId);
}

TEST_F(BattleTest, TurnsWaitForAnimationsAndCountStatusesDown) {
    GameManager& battle = OpenBattle();
    const BaseHero& jin = Spawn(MakeHero(Jin, 1), 1, 0);
    // Pairs of the card's element id and the turns that its status has left.
    for (const auto& [id, turns] : {std::pair{1, 1}, {2, 2}, {3, 1}}) {
        const auto status = MakeCard(Fireball, id);
        status->StatusLengthLeft = turns;
        Receive(StatusEffectModel{.Card = status, .HeroElementId = 1});
    }
    // With `StartLoop` set the message counts nothing down, so the three statuses stay.
    Receive(EndTurnModel{.Turn = Team::Left, .StartLoop = true});
    EXPECT_EQ(jin.StatusEffects.size(), 3);

    // Stands for a running animation. The start of a turn waits until each event added has been
    // removed.
    battle.AddGameplayEvent();
    Receive(EndTurnModel{.Turn = Team::Left});
    Receive(StartTurnModel{.TeamTurn = Team::Right, .Turn = 2});
    // Statuses 1 and 3 fall from 1 to 0 and go; status 2 falls from 2 to 1. This does not wait for
    // the animation, unlike the new turn.
    ASSERT_EQ(jin.StatusEffects.size(), 1);
    EXPECT_EQ(jin.StatusEffects[0]->StatusLengthLeft, 1);
    Run(2);
    EXPECT_EQ(battle.Turn, 1);
    EXPECT_FALSE(IsVisible("#TurnAnnounce"));
    battle.RemoveGameplayEvent();
    Wait("\"ENEMY'S TURN\"", 1);
    EXPECT_EQ(battle.Turn, 2);
    EXPECT_FALSE(IsVisible("#EndTurnButton"));
}

TEST_F(BattleTest, AppliesAFightThatArrivesAllAtOnceAndLogsIt) {
    Game.HeroHand = {MakeHero(Jin, 1)};
    // A name that looks like the log's own markup. The log must show its angle brackets as ‹ and
    // ›, or it would be read as a damage tag.
    Game.Players[1]->PlayerName = "<Dmg=9>";
    GameManager& battle = OpenBattle();
    Lines log;
    battle.BattleLog.Add(battle, [&](const std::string& line) { log.push_back(line); });
    // Pushes the messages in order with no frame between them, so the battle has to apply them as
    // one burst.
    const auto send = [&](const auto&... messages) { (Server().Push(messages.JsonSerialize()), ...); };
    // The heal without an amount and the second death of unit 2 must leave no line in the log.
    send(SpawnHeroModel{.PlayerId = Account->PlayerId, .Hero = Game.HeroHand[0], .X = 1},
         SpawnHeroModel{.PlayerId = EnemyId, .Hero = MakeHero(Wolf, 2, Team::Right), .X = 3},
         UnitAttackModel{.DefenderElementId = 1, .Damage = 90}, HealHeroModel{.HeroElementId = 1, .Hp = 4},
         HealHeroModel{.HeroElementId = 1},
         UnitAttackModel{.AttackerElementId = 1, .DefenderElementId = 2, .Damage = 120, .IsCrit = true},
         UnitDiedModel{.ElementId = 2}, UnitMoveModel{.HeroElementId = 1, .X = 3}, UnitDiedModel{.ElementId = 2},
         UnitAttackModel{.DefenderPlayerId = Account->PlayerId, .AttackPlayer = true, .Damage = 150},
         HealHeroModel{.Hp = 50, .DefenderPlayerId = Account->PlayerId, .IsPlayer = true},
         UnitAttackModel{.AttackerElementId = 1, .DefenderPlayerId = EnemyId, .AttackPlayer = true, .Damage = 200},
         UnitDiedModel{.DefenderPlayerId = EnemyId, .IsPlayer = true});
    Run(0.5f);
    Settle();

    // Jin's blows land after he has reeled from the hit that he took.
    EXPECT_EQ(log, (Lines{"<Player=Rowan> spawned <Hero=Jin>.", "<Player=‹Dmg=9›> spawned <Hero=Wolf>.",
                          "<Hero=Jin> was inflicted by <Dmg=90> damage.", "<Hero=Jin> was healed <Heal=4> health.",
                          "<Hero=Wolf> died.", "<Player=Rowan> was inflicted by <Dmg=150> damage.",
                          "<Player=‹Dmg=9›> died.", "<Hero=Jin> inflicted <Dmg=120> critical damage to <Hero=Wolf>",
                          "<Hero=Jin> inflicted <Dmg=200> damage to <Player=‹Dmg=9›>"}));
    EXPECT_TRUE(battle.BlockAt(1, 0).Empty);
    // Jin has moved to the block where Wolf fell, so the death must have freed it first.
    EXPECT_EQ(battle.BlockAt(3, 0).HeroElementId, 1);
    const HeroDetailedFrame& frame = *battle.GetHeroFrame(1, Team::Left);
    // Jin lost 90 and regained 4, which leaves 14 of 100.
    EXPECT_EQ(frame.HeroHpText->Text(), "14%");
    EXPECT_TRUE(battle.GetHeroFrame(2, Team::Right)->IsDead());
    EXPECT_EQ(Text("#PlayerLeftViewer"), "50%");
    EXPECT_EQ(Text("#PlayerRightViewer"), "0%");
    const EndGameStatObject& row = *battle.EndGameStats->Get(Jin, Team::Left);
    // Jin dealt 120 to Wolf and 200 to the player, 320 together.
    EXPECT_EQ(std::tuple(row.DmgDone, row.DmgReceived, row.HealingReceived), std::tuple(320, 90, 4));
}

TEST_F(BattleTest, FaultyMessagesChangeNothing) {
    Game.Hand = {MakeCard(Strength, 1)};
    GameManager& battle = OpenBattle();
    const BaseHero& jin = Spawn(MakeHero(Jin, 1), 1, 0);
    const auto statless = MakeHero(Chloe, 2);
    statless->Stats = nullptr;
    // The errors are announced before the messages that cause them. An error's text names what was
    // absent or out of range.
    for (const char* error : {"no block at 99", "no Hero", "no Stats", "no Card", "null"}) ExpectError(error);
    ExpectError("spawning a unit");
    // Replaces Wolf's layout with a bare node, so spawning him fails while the unit is being
    // built.
    AddContent(R"(<Layout key="Wolf"><Node/></Layout>)");
    Receive(SpawnHeroModel{.Hero = MakeHero(Wolf, 3), .X = 2});
    Receive(UnitMoveModel{.HeroElementId = 1, .X = 99});
    Receive(SpawnHeroModel{.X = 2});
    Receive(SpawnHeroModel{.Hero = statless, .X = 2});
    Receive(CardActivatedModel{.HeroElementId = 1});
    Receive(StatusEffectModel{.HeroElementId = 1});
    Receive(UpdateHandModel{.Hand = {Shared<Card>{}}});
    Receive(UnitAttackModel{.AttackerElementId = 8, .DefenderElementId = 9, .Damage = 5});
    Receive(IndependentParticleTriggerModel{.ElementId = 1});
    // A second copy of the running game must not build the battle again.
    Receive(Game);
    Run(0.2f);
    EXPECT_EQ(battle.BlockAt(1, 0).HeroElementId, 1);
    EXPECT_TRUE(battle.BlockAt(2, 0).Empty);
    // Jin and the two players; none of the failed spawns has left a unit behind.
    EXPECT_EQ(battle.Heroes.size() + battle.Players.size(), 3);
    EXPECT_TRUE(jin.ActiveCards.empty() && jin.StatusEffects.empty());
    EXPECT_EQ(battle.Hand.size(), 1);

    Server().Drop();
    Wait("\"Reconnect\"");
}

TEST_F(BattleTest, AFullScreenFitsAndOnlyOneViewerOpens) {
    for (int id = 1; id <= 8; ++id) Game.HeroHand.Add(MakeHero(id, id));
    // Odd ids get a cooldown of 2 and even ones 0, so the sorted hand is 2, 4, 6, 1, 3, 5, 7.
    for (int id = 1; id <= 7; ++id) Game.Hand.Add(MakeCard(id + 10, id, id % 2 * 2));
    GameManager& battle = OpenBattle();
    const BaseHero& jin = Spawn(Game.HeroHand[3], 4, 1);
    // Fills columns 8 to 12 in both lanes: 11 goes to column 9 of lane 0, and 20 to column 8 of
    // lane 1, since 20 / 16 is 1.
    for (int id = 11; id <= 20; ++id) Spawn(MakeHero(id, id, Team::Right), 8 + id % 5, id / 16);
    // There are fewer frames than enemies, so the tenth gets none. Unit 21 is the same hero as
    // unit 11 and therefore shares the first frame.
    EXPECT_EQ(battle.GetHeroFrame(20, Team::Right), nullptr);
    Spawn(MakeHero(11, 21, Team::Right), 13, 0);
    EXPECT_EQ(battle.GetHeroFrame(21, Team::Right), battle.EnemyTeamHolder->GetFirstHeroFrame());

    Receive(CardActivatedModel{.HeroElementId = 4, .Card = MakeCard(Strength, 30)});
    Receive(StatusEffectModel{.Card = MakeCard(Fireball, 31), .HeroElementId = 4});
    Receive(SendSimpleHeroStatsModel{.HeroList = {Make<SimpleHeroStats>(SimpleHeroStats{4, jin.Stats, jin.Stats})}});
    StartOwnTurn(true);
    ExpectNoLayoutFaults();

    Tap("#Block4-1/TapArea@1");
    EXPECT_EQ(Text("#LeftHeroViewer/HeroName"), "Jin");
    ExpectNoLayoutFaults();
    // Index 4 of the sorted hand is card 3. Tapping a hero frame afterwards must close the card's
    // viewer.
    Tap("#HandHolder/CardFace@4");
    Tap("#PlayerTeamHolder/HeroFrame");
    EXPECT_FALSE(IsVisible("#CardViewer"));
    EXPECT_EQ(OfferedColumns(), Ids{});
    Receive(CardDeactivatedModel{.HeroElementId = 4, .CardElementId = 30});
    // The open viewer has to follow the message, not only show what was true when it opened.
    EXPECT_EQ(battle.LeftHeroViewer->ActiveCards->ChildCount(), 0);
    Tap("#LeftHeroViewer/StatusEffects/Border");
    EXPECT_FALSE(IsVisible("#LeftHeroViewer"));
    // The status opens as a card in place of the hero's viewer, since only one viewer may be open.
    EXPECT_EQ(Text("#CardViewer/Title"), "Fireball");

    battle.PlayerLeftViewer->Show(&jin, battle);
    Tap("#PlayerLeftViewer/HeroHp");
    EXPECT_TRUE(IsVisible("#HeroStatViewerLeft"));
}

// The manager of a test scene can supply what views need to draw themselves, but whatever needs a
// real battle throws.
TEST_F(BattleTest, ATestSceneShowsBattleViewsWithoutAServer) {
    Show(R"(<Box id="Bench" component="BattleTestManager">
              <SceneAudio id="AudioManager" music="music-battle"/>
              <HeroDescriptive id="View"/>
              <AnnouncementPanel/>
            </Box>)");
    auto& manager = Find("#Bench").Get<BattleTestManager>();
    manager.Player = Account;
    const Shared<Hero> jin = MakeHero(Jin, 1);
    jin->Level = 17;
    Find("#View").Get<HeroDescriptive>().RefreshData(jin, true, manager);
    Wait("\"L 17\"");
    EXPECT_THROW(manager.Send(EndTurnModel{}), std::logic_error);
    EXPECT_THROW(manager.DialogActivation(true), std::logic_error);
}

TEST_F(BattleTest, ResultRowsShowExperienceAndStatistics) {
    Game.HeroHand = {MakeHero(Jin, 1)};
    GameManager& battle = OpenBattle();
    Node& rows = Show(R"(<Column anchor="center" width="420"><HeroUnitFrame/></Column>)");
    HeroProfileXpbar& row = battle.HeroProfileXpbarTemplate.Instantiate(rows);
    // Jin goes from level 1 with 90 of 100 points to level 2: 90 + 60 - 100 leaves 50 of 200. The
    // bar starts empty and is animated to 0.25.
    row.RefreshData({Jin, 1, 2, 90, 50, 100, 200, 60}, battle);
    EXPECT_EQ(row.XPBar->Fill(), 0);
    Run(1);
    EXPECT_FLOAT_EQ(row.XPBar->Fill(), 0.25f);
    EXPECT_EQ(Text("#XPText"), "+60 Exp");

    auto& frame = *rows.FindInChildren<HeroUnitFrame>(Search::IncludeInactive);
    // The last argument is the amount that fills the bar: 30 of 120 is a quarter.
    frame.Show({.Hero = Game.HeroHand[0], .HealingReceived = 30}, EndGameStatDataType::HealingTaken, 120);
    EXPECT_EQ(frame.Data->Text(), "30 Health");
    EXPECT_FLOAT_EQ(frame.ProgressBar->Fill(), 0.25f);
    ExpectNoLayoutFaults();
}

}  // namespace
}  // namespace game

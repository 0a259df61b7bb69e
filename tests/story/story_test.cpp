/*
 * Covers the story from its text up to the screen: how script lines are parsed, how dialogues are
 * played, and how dialogues, the intro and the tutorial overlay hold back the screens around them.
 * The tests tap, let time run or deliver server messages with Receive, then look at what is
 * visible and what the client sent. The two overlay tests add a short tutorial of their own before
 * the battle opens, so that each step and its order are known.
 */
#include "battle/field/floor_block.h"
#include "battle/units/base_hero.h"
#include "core/helpers/text.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/content/content_library.h"
#include "engine/ui/canvas.h"
#include "model/messages/session_messages.h"
#include "screens/campaign/intro/intro_dialog.h"
#include "story/dialogue/dialog_animator.h"
#include "story/dialogue/dialog_modeler.h"
#include "story/dialogue/dialog_scripts.h"
#include "story/tutorial/tutorial_manager.h"
#include "tests/fixtures/battle_test.h"

namespace game {
namespace {

using StoryTest = BattleTest;

TEST_F(StoryTest, ScriptsAreReadLineByLine) {
    // The second row turns on this list: of the heroes 0, 1, 2 and 5 the line goes to 2, and a
    // choice between 1 and 7 is skipped because neither is owned. Hero 8 is not owned either, but
    // a line that names a single hero still plays.
    const std::vector<int32_t> owned{0, 2, 5};
    // Each line reads "speaker side text cue@position...".
    const auto read = [&](std::string_view script, std::string_view name) {
        std::string all;
        for (const ScriptLine& line : ParseScript(script, name, owned)) {
            all += line.Skip ? "skip" : fmt::format("{}{}", line.HeroId, line.NameUnknown ? "?" : "");
            all += fmt::format(" {} {}", "LRC"[static_cast<int>(line.Side)], line.Text);
            for (const auto& cue : line.Events) all += fmt::format(" {}@{}", static_cast<int>(cue.Event), cue.Position);
            all += "|";
        }
        return all;
    };
    // Cue positions count the text without its tags: [VICTORY] after "Up" stands at 2, and the
    // unknown tag after "Up!" gives event 0 at 3. The player's name goes in untouched, so its
    // brackets, braces and colon mean nothing; its 15 characters and the "!" put [DMG] at 16. An
    // empty name becomes "Traveler". Lines without a colon, a side or a numeric hero are dropped,
    // and stray brackets vanish from the text.
    const std::array<std::string_view, 3> cases[] = {
        {"l/4:[SHADOW]Up[VICTORY]![what]: dropped", "", "4 L Up! 7@0 2@2 0@3|"},
        {"X/0,1,2,5:a\r\nR/1,7:b\nC/8?:c", "", "2 C a|skip R b|8? C c|"},
        {"L/4:[NAME]![DMG]", "[PATK]<7>:{UP}\n", "4 L [PATK]<7>:{UP}\n! 6@16|"},
        {"L/4:[NAME]", "", "4 L Traveler|"},
        {"L/4:{UP}-{DOWN}\nR/3:{UP}-{DOWN}", "", "4 L -Chloe|3 R Jin-|"},
        {"no colon\n\n4:no side\nL/x:no id\nL/4:a]b[c[DMG]<9>[", "", "4 L abc<9> 6@3|"}};
    for (const auto& [script, name, expected] : cases) EXPECT_EQ(read(script, name), expected) << script;
}

TEST_F(StoryTest, EveryLineOfTheStoryPlaysAndFitsItsBox) {
    MainScreenManager& home = OpenHome();
    const auto scripts = World::Get<ContentLibrary>().All("Script");
    // Without this, content that failed to load would give an empty loop and a test that passes.
    ASSERT_GT(scripts.size(), 40u);
    for (const Element* script : scripts) {
        // The prologue is made of plain sentences without speakers, and the intro's test below
        // reads it.
        if (script->Text("key") == "Prologue") continue;
        SCOPED_TRACE(script->Text("key"));
        bool isFinished = false;
        // The script is shown once, and the inner loop keeps step with it by passing one line in
        // each round. One click too many or too few would put every later line out of step.
        home.DialogAnimator->Show(DialogScriptsV3::Get(script->Text("key")), home, [&] { isFinished = true; });
        for (const Element& line : script->Children) {
            // A line that cannot be parsed yields no entry, and then at(0) throws and fails the
            // test.
            const ScriptLine russian = ParseScript(line.Text("by") + ":" + line.Text("ru"), "", {}).at(0);
            const ScriptLine english = ParseScript(line.Text("by") + ":" + line.Text("en"), "", {}).at(0);
            // The parser drops whatever follows a second colon, so a colon within a text would
            // silently cut it short.
            EXPECT_FALSE(russian.Text.empty() || Contains(line.Text("en") + line.Text("ru"), ":"));
            EXPECT_FALSE(english.Has(ScriptEvent::Fail) || russian.Has(ScriptEvent::Fail));
            EXPECT_EQ(english.Events.size(), russian.Events.size());
            auto& dialogue = static_cast<PointerHandler&>(*home.DialogAnimator);
            RunFrames(2);
            EXPECT_NE(home.DialogAnimator->DialogModeler->HeroAt(english.Side), nullptr) << english.Text;
            // A click during typing only completes the line, and the click at the end of the round
            // moves on. A line that is already complete must not get this first click, or it would
            // be passed too early.
            if (home.DialogAnimator->IsTyping()) dialogue.OnPointerClick({});
            // The Russian text is put into the same box by hand, so the search for layout faults
            // sees that language as well.
            home.DialogAnimator->TextBox->SetText(russian.Text);
            RunFrames();
            EXPECT_EQ(World::Get<Canvas>().FindFaults(), std::vector<std::string>{});
            dialogue.OnPointerClick({});
        }
        EXPECT_TRUE(isFinished);
    }
}

TEST_F(StoryTest, TapsFinishALineAndThenGoOn) {
    MainScreenManager& home = OpenHome();
    DialogModeler& stage = *home.DialogAnimator->DialogModeler;
    // The line is long enough to be still typing when the first tap comes.
    const std::string speech(200, 'a');
    int finished = 0;
    home.DialogAnimator->Show("L/8?:Юя" + speech + "\nL/777,778:skipped\nL/4:Next\nR/8:Back[CLEAR]", home,
                              [&] { ++finished; });
    // The first letter takes two bytes in UTF-8, so this also shows that typing goes by letters
    // and not by bytes.
    EXPECT_EQ(home.DialogAnimator->TextBox->Text(), "Ю");
    Tap("#DialogAnimator");
    EXPECT_EQ(Text("#TextBox"), "Юя" + speech);
    EXPECT_EQ(Text("#LeftSideName"), "???");
    EXPECT_FALSE(IsVisible("#HeroesBtn"));
    const Handle<BaseHero> saya = stage.HeroAt(PortraitSide::Left);

    // The line for heroes 777 and 778 is passed over, so this one tap leads straight to "Next".
    Tap("#DialogAnimator");
    Run(0.5f);
    EXPECT_EQ(Text("#LeftSideName"), "Jin");
    EXPECT_FALSE(saya->IsActive());
    Tap("#DialogAnimator");
    // The hero who left on the left side comes back as the same object under the right-hand
    // parent; no second one is made.
    EXPECT_EQ(saya->GetNode().Parent(), stage.RightParent.Get());
    Run(0.5f);
    // The [CLEAR] cue at the end of the line has taken the hero off again, while the dialogue
    // itself still waits for a tap.
    EXPECT_FALSE(saya->IsActive());
    EXPECT_EQ(finished, 0);
    Tap("#DialogAnimator");
    EXPECT_EQ(finished, 1);
    Wait("#HeroesBtn");
}

TEST_F(StoryTest, AStagesDialoguesPlayOnceAndHoldTheBattleBack) {
    Account->CutsceneTracker = {};
    // A value other than 0 is set first, so that the 0 read after the dialogue shows a real
    // change.
    Prefs::AutoBattle.Set(2);
    OpenBattle("1-3");
    EXPECT_EQ(Battle().Turn, 0);
    EXPECT_FALSE(Battle().Floor->IsActive());
    // A dialogue is saved as seen only once it is over, so nothing may have been sent while it is
    // still open.
    EXPECT_TRUE(Sent<CutsceneSaveModel>().empty());
    Tap("#DialogAnimator/SkipBtn");
    Wait("#EndTurnButton");
    EXPECT_EQ(LastSent<CutsceneSaveModel>().Key, "1-3");
    EXPECT_EQ(Prefs::AutoBattle.Get(), 0);

    // The result has arrived, but the closing dialogue, saved under its own key "1-3.1", comes
    // before the panel.
    Receive(GameEndModel{.Win = true});
    EXPECT_FALSE(IsVisible("#EndGamePanel"));
    Tap("#DialogAnimator/SkipBtn");
    Wait("\"VICTORY\"");
    EXPECT_EQ(LastSent<CutsceneSaveModel>().Key, "1-3.1");

    // With the opening marked as seen, the same stage goes directly to the player's turn. The
    // default message below is a loss, and it shows its result with no dialogue to skip.
    Account->IterateCutsceneComplete("1-3");
    OpenBattle("1-3");
    Wait("#EndTurnButton");
    Receive(GameEndModel{});
    Wait("\"DEFEAT\"");
}

TEST_F(StoryTest, TheIntroTellsThePrologueOnlyBeforeChapterOne) {
    // The intro takes its chapter from this shared game, so it has to be in place before the scene
    // loads.
    Globals::Get().GameModel = Make<CreateGameModel>(CreateGameModel{.BattleData = "1-1"});
    SceneLoader::LoadEndpoint(SceneEndpoint::Intro);
    Wait("#SkipHint");
    // The area is kept until the end of the test, where the skip button of a dialogue must match
    // it exactly.
    const Rect skip = Find("#SkipHint").Get<Box>().ScreenRect();
    for (const std::string& sentence : Split(DialogScriptsV3::Get("Prologue"), '\n')) Wait('"' + sentence + '"', 20);
    Wait("#ChapterText");
    EXPECT_EQ(Text("#ChapterText"), "Chapter i\nDazur's Forest");
    // Time runs slowly while the chapter's title shows. The check after the second intro makes
    // sure that the normal speed is back.
    EXPECT_FLOAT_EQ(World::Current().TimeScale, 0.3f);

    IntroDialog::SetChapter(3);
    SceneLoader::LoadEndpoint(SceneEndpoint::Intro);
    Run(1);
    // A second in, a prologue would already have put words on the screen; chapter three goes on to
    // its title without any.
    EXPECT_TRUE(Texts().empty());
    Wait("#ChapterText");
    EXPECT_EQ(Text("#ChapterText"), "Chapter iii\nSangril Desert");
    WaitUntil([] { return ActiveScene() == "LoadingScene"; });
    EXPECT_EQ(SceneLoader::Endpoint(), SceneEndpoint::Battle);
    EXPECT_EQ(World::Current().TimeScale, 1);

    // The prologue's skip stands where a dialogue's does.
    MainScreenManager& home = OpenHome();
    home.DialogAnimator->Show("L/4:Hello", home, {});
    Wait("#DialogAnimator/SkipBtn");
    EXPECT_EQ(Find("#DialogAnimator/SkipBtn").Get<Box>().ScreenRect(), skip);
}

TEST_F(StoryTest, EachKindOfTutorialStepWaitsForItsOwnPress) {
    // The six steps cover a plain text, four actions and one that can only be cleared by code.
    // They are taken in this order, so the presses below depend on it.
    AddContent(R"(<Layout key="BattleTutorials"><TutorialOverlay><Tutorial Type="FirstDeck">
                    <TutorialStep text="Read"/>
                    <TutorialStep text="Hero" Flag="Game" Action="TouchHero"/>
                    <TutorialStep text="Square" Flag="Game" Action="TouchSquare"/>
                    <TutorialStep text="Missing" Flag="Game" Action="TouchCard"/>
                    <TutorialStep text="End" Flag="Game" Action="EndTurn"/>
                    <TutorialStep text="Free" Flag="Game" ClearOnly="true"/>
                  </Tutorial></TutorialOverlay></Layout>)");
    Game.HeroHand = {MakeHero(Jin, 1)};
    GameManager& battle = OpenBattle();
    int finished = 0;
    battle.TutorialManager->Show(TutorialType::FirstDeck, battle, [&] { ++finished; });
    EXPECT_FALSE(IsVisible("#AutoPlayToggle"));
    Tap("#TutorialManager");
    Tap("#TutorialManager");
    EXPECT_TRUE(IsVisible("\"Hero\"") && !IsVisible("#TapToContinue"));
    Tap("#ClearFlag");
    Run(1);
    Tap("#ClearFlag");
    // The hero step and the square step make up one move between them: the first picks the hero,
    // the second places it, and a single message is sent.
    EXPECT_EQ(Sent<SpawnHeroModel>().size(), 1u);

    Wait("\"Missing\"");
    Wait("#ClearFlag");
    // The first press passes the step about a card, and the second one ends the turn, which is why
    // exactly one such message follows.
    Tap("#ClearFlag");
    Tap("#ClearFlag");
    EXPECT_EQ(Sent<EndTurnModel>().size(), 1u);
    // The step after the end of the turn stays hidden until the enemy's turn has started.
    EXPECT_FALSE(IsVisible("\"Free\""));
    Receive(EndTurnModel{.Turn = Game.MyTeam});
    Receive(StartTurnModel{.TeamTurn = Team::Right, .Turn = 2});
    Wait("\"Free\"");
    StartOwnTurn();
    Wait("\"Free\"");
    // Pressing a button of the battle does not pass a step marked ClearOnly; it ends when the
    // program calls ClearFlag itself, as happens next.
    Tap("#BottomUiButton");
    EXPECT_EQ(finished, 0);
    battle.TutorialManager->ClearFlag();
    battle.TutorialManager->ClearFlag();
    EXPECT_EQ(finished, 1);

    battle.TutorialManager->Show(TutorialType::FirstDeck, battle, [&] { ++finished; });
    Tap("#TutorialManager");
    Tap("#TutorialManager/SkipBtn");
    // Skipping calls the callback just as finishing does, so the count goes from 1 to 2.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(battle.TutorialManager->IsOn || IsVisible("#TutorialManager"));
}

TEST_F(StoryTest, AStepOfThePlayersTurnShowsThroughTheEnemysTurnButWaitsForItsOwn) {
    AddContent(R"(<Layout key="BattleTutorials"><TutorialOverlay><Tutorial Type="FirstDeck">
                    <TutorialStep text="End" Flag="Game" Action="EndTurn"/>
                    <TutorialStep text="Hero" Flag="Game" Action="TouchHero"/>
                    <TutorialStep text="Read"/>
                  </Tutorial></TutorialOverlay></Layout>)");
    Game.HeroHand = {MakeHero(Jin, 1)};
    GameManager& battle = OpenBattle();
    battle.TutorialManager->Show(TutorialType::FirstDeck, battle, {});
    Tap("#ClearFlag");
    // The order matters: the player's turn ends first, and only then does the enemy's begin.
    Receive(EndTurnModel{.Turn = Game.MyTeam});
    Receive(StartTurnModel{.TeamTurn = Team::Right, .Turn = 2});
    Wait("\"Hero\"");
    // The turn is the player's once the enemy's ends, but theirs to play only once it starts.
    for (const bool hasEnemyEnded : {false, true}) {
        // The first round checks the middle of the enemy's turn, and the second the gap between
        // its end and the start of the player's.
        if (hasEnemyEnded) Receive(EndTurnModel{.Turn = Team::Right});
        // The pause gives the arrow ample time to appear, so its absence is not just a matter of
        // checking too soon.
        Run(5);
        EXPECT_FALSE(IsVisible("#ClearFlag") || IsVisible("#TutorialManager/Arrow")) << "nothing to press yet";
        // A tap on the overlay during the wait must not use up the step, or the player would never
        // be shown what to press.
        Tap("#TutorialManager");
        EXPECT_TRUE(IsVisible("\"Hero\""));
    }

    // The start of the player's own turn brings the arrow, and one press then leads on to the next
    // step.
    StartOwnTurn();
    Wait("#TutorialManager/Arrow");
    Tap("#ClearFlag");
    EXPECT_TRUE(IsVisible("\"Read\""));
}

}  // namespace
}  // namespace game

/*
 * Runs a World of its own, step by step, and checks the order of hooks, routines, delayed calls,
 * scene loads and layout building. Components and routines write lines to a Journal in that world,
 * and error log lines are collected in the fixture. A test acts, steps, then takes the notes or
 * errors, which empties the list for its next check. Errors that a test expects have to be taken
 * before it ends, since the fixture's destructor fails on leftovers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/platform/log.h"
#include "engine/scene/event.h"
#include "engine/scene/left_out.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal : Service {
    std::vector<std::string> Lines;
};

// A free function, so that routines and lambdas can write without a reference to the fixture.
void Note(std::string line) {
    World::Get<Journal>().Lines.push_back(std::move(line));
}

// Writes "node.hook" for each lifecycle hook, so one list shows the order across several nodes.
class Probe : public Component {
    void Hook(const char* name) { Note(GetNode().Name + "." + name); }
    void OnCreate() override { Hook("create"); }
    void OnEnable() override { Hook("enable"); }
    void OnStart() override { Hook("start"); }
    void OnDisable() override { Hook("disable"); }
    void OnDestroy() override { Hook("destroy"); }
};

struct Plain : Component {};

struct Framed : Component {
    OptionalHandle<Node> Header;
    WIRED(Header)
};

// Lists only its own fields; Header is wired by the WIRED line of the base. Title is required, so
// a layout without it fails, whereas a missing Header is left unset.
struct Shelf : Framed {
    Handle<Plain> Title;
    std::vector<Handle<Plain>> Slots;
    Prefab<Plain> Row;
    int Count = 0;
    WIRED(Title, Slots, Row)
    CONFIGURED(Count)
};

struct Bench : Component {
    // SetInCode excuses a handle from the WIRED line. Early and Late stand on either side of Seat,
    // because the message for an unset handle places it relative to the nearest wired field.
    Handle<Plain> Early{SetInCode};
    Handle<Plain> Seat;
    OptionalHandle<Plain> Late{SetInCode};
    WIRED(Seat)
};

/// Each forgets to wire one field.
struct Sofa : Component {
    Handle<Plain> Seat;
    Handle<Plain> Back;
    WIRED(Seat)
};

// Adds a second unwired field to the one it inherits, so its message has to list fields from both
// classes.
struct Couch : Sofa {
    OptionalHandle<Plain> Cushion;
    Handle<Plain> Arm;
    WIRED(Arm)
};

// Has no WIRED line at all. Building it logs no error; the unset Leg is told only when it is used.
struct Stool : Component {
    Handle<Plain> Leg;
};

Routine NoteAfter(float seconds, std::string line) {
    // Runs when the coroutine frame goes, whether the routine finished or was cancelled. "x
    // cleaned" without "x" therefore means it was cancelled.
    const ScopeExit cleanUp{[line] { Note(line + " cleaned"); }};
    co_await Seconds(seconds);
    Note(line);
}

Routine NoteOn(Wait wait, std::string line) {
    co_await wait;
    Note(line);
}

// The inner routine is a parameter and so lives in this coroutine's frame: destroying the outer
// one takes the inner one with it.
Routine Await(Routine inner) {
    co_await inner;
    Note("outer");
}

Routine FailNextFrame() {
    // Suspends first, so that the exception comes out of a later step and not out of StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine broke");
}

// Switches off its own owner while running. The code up to the next co_await still runs, and the
// routine is never resumed after it.
Routine DeactivateSelf(Component* self) {
    co_await NextFrame();
    self->SetActive(false);
    Note("rest of the step");
    co_await NextFrame();
    Note("never");
}

class SceneTest : public testing::Test {
protected:
    // Layouts name components by string, so each type has to be registered before anything is
    // built.
    SceneTest() { World::Get<Registry>().Add<Probe, Plain, Framed, Shelf, Bench, Stool, Sofa, Couch>(); }
    ~SceneTest() override { EXPECT_THAT(Errors, IsEmpty()); }

    void AddContent(const std::string& entries) {
        World::Get<ContentLibrary>().AddXml("<Content>" + entries + "</Content>", "test.xml");
    }
    // Can be called repeatedly in one test: each call adds Subject again and builds the newest
    // one.
    Node& Build(const std::string& xml) {
        AddContent("<Layout key='Subject'>" + xml + "</Layout>");
        return Instantiate("Subject", TheWorld.Root());
    }
    // Plain has no hooks that write notes, so the journal holds only what the work under test
    // wrote.
    Plain& NewOwner() { return TheWorld.Root().AddChild("owner").Add<Plain>(); }
    // Each frame is 0.1 seconds before TimeScale, which the expected notes count on.
    void Step(int frames = 1) {
        while (frames-- > 0) TheWorld.Step(0.1f);
    }
    static std::vector<std::string> TakeNotes() { return std::exchange(World::Get<Journal>().Lines, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(Errors, {}); }

    // Declared before the hook and the world, so it is destroyed after them and an error logged
    // during their teardown still has a list to go to.
    std::vector<std::string> Errors;
    LogHook Hook{[this](LogType type, const std::string& line) {
        if (IsError(type)) Errors.push_back(line);
    }};
    World TheWorld;
};

TEST_F(SceneTest, HooksRunInTheStatedOrder) {
    Node& root = Build("<Node id='a' component='Probe'><Node id='b' component='Probe' active='false'/></Node>");
    // Children are created before their parent. The inactive b is created but not enabled.
    EXPECT_THAT(TakeNotes(), ElementsAre("b.create", "a.create", "a.enable"));
    root.Child(0).SetActive(true);
    // Start waits for a step; the second step shows that it does not come twice.
    Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("b.enable", "a.start", "b.start"));

    const Handle<Node> child = root.Child(0);
    root.Destroy();
    // Destroy takes effect at the next step. Until then the handle still holds, though a search no
    // longer finds the node.
    EXPECT_TRUE(child);
    EXPECT_EQ(FindInWorld<Probe>(Search::IncludeInactive), nullptr);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a.disable", "a.destroy", "b.disable", "b.destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, TransformsAndActivationFollowTheParent) {
    Node& root = Build("<Node position='1 0 0' rotation='0 90 0' scale='2'><Node position='0 0 1'/></Node>");
    Node& child = root.Child(0);
    // The quarter turn about y takes the child's z axis to x, and the scale doubles it: 1 + 2 * 1
    // = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3{3, 0, 0}), 1e-5f);
    child.SetPosition({4, 5, 6});
    EXPECT_LT(glm::distance(Vec3{child.WorldMatrix()[3]}, Vec3{4, 5, 6}), 1e-5f);
    // Making a node the child of its own child would close a loop in the tree.
    EXPECT_THROW(root.SetParent(child), std::logic_error);

    root.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    child.SetParent(TheWorld.Root());
    // Only the parent was switched off. The child's own flag stayed on, so it is active again
    // under an active parent.
    EXPECT_TRUE(child.IsActiveInHierarchy());
}

TEST_F(SceneTest, RoutinesAndDelayedCallsCountScaledTime) {
    Plain& owner = NewOwner();
    // A step now counts 0.05 seconds. After three steps, at 0.15, the call has ticked once; the
    // fourth reaches 0.2, which ends the inner wait and brings the second tick.
    TheWorld.TimeScale = 0.5f;
    owner.StartRoutine(Await(NoteAfter(0.2f, "inner")));
    owner.InvokeRepeating(0.1f, 0.1f, [] { Note("tick"); });
    Step(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("tick"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("inner", "inner cleaned", "outer", "tick"));
}

TEST_F(SceneTest, EachWaitEndsInItsPhase) {
    Plain& owner = NewOwner();
    bool isOpen = false;
    owner.StartRoutine(NoteOn(EndOfFrame(), "end of frame"));
    owner.StartRoutine(NoteOn(Until([&isOpen] { return isOpen; }), "until"));
    owner.StartRoutine(NoteOn(NextFrame(), "next frame"));
    owner.StartRoutine(NoteOn(Until([] { return true; }), "at once"));
    // Until tests its condition as soon as it is awaited, so a true one goes on inside
    // StartRoutine without a step.
    EXPECT_THAT(TakeNotes(), ElementsAre("at once"));
    Step();
    // End of frame was started first but comes last: the phase decides, not the order of starting.
    EXPECT_THAT(TakeNotes(), ElementsAre("next frame", "end of frame"));
    isOpen = true;
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("until"));
}

TEST_F(SceneTest, DeactivationCancelsRoutinesButNotDelayedCalls) {
    Plain& owner = NewOwner();
    owner.StartRoutine(NoteAfter(1, "routine"));
    owner.StartRoutine(DeactivateSelf(&owner));
    owner.Invoke(1, [] { Note("call"); });
    // Twenty steps make 2 seconds, well past both waits of 1 second.
    Step(20);
    // The waiting routine is cancelled inside SetActive, so its clean-up is noted before the rest
    // of the step that called it. The delayed call still comes, although its owner is inactive.
    EXPECT_THAT(TakeNotes(), ElementsAre("routine cleaned", "rest of the step", "call"));
}

TEST_F(SceneTest, WorkEndsWithAnOwnerThatDiesMidWait) {
    Plain& owner = NewOwner();
    Event<> event;
    event.Add(owner, [] { Note("listener"); });
    const TaskHandle routine = owner.StartRoutine(Await(NoteAfter(1, "inner")));
    owner.Invoke(1, [] { Note("call"); });
    owner.DestroyNode();
    Step(20);
    // Fired after the owner is gone, so its listener has to stay silent.
    event();
    EXPECT_FALSE(routine.IsRunning());
    // The inner routine's clean-up is the only trace: nested frames are destroyed with the owner,
    // and neither the call nor "outer" follows.
    EXPECT_THAT(TakeNotes(), ElementsAre("inner cleaned"));
}

TEST_F(SceneTest, AThrowingCallbackEndsOnlyItself) {
    Plain& owner = NewOwner();
    Event<> event;
    event.Add(owner, [] { throw std::runtime_error("listener broke"); });
    event.Add(owner, [] { Note("second listener"); });
    event();
    // The exception passes through the awaiting routine, which ends as well, so "outer" is missing
    // from the notes below.
    owner.StartRoutine(Await(FailNextFrame()));
    owner.Invoke(0, [] { Note("call"); });
    Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("second listener", "call"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listener broke"), HasSubstr("routine broke")));
}

TEST_F(SceneTest, AReplacingLoadDropsWhatTheOldSceneWasLoading) {
    AddContent(
        "<Scene key='One' component='Plain'><Node id='kept'/></Scene><Scene key='Two' index='77'/>"
        "<Scene key='Extra' component='Probe'/><Layout key='Late'><Node component='Probe'/></Layout>");
    auto& scenes = World::Get<Scenes>();
    const auto first = scenes.LoadAsync("One");
    Step();
    EXPECT_FALSE(first->IsDone);
    // A load takes two steps here: after the first it is still under way, after the second its
    // root can be used.
    Step();
    const Handle<Node> kept = first->Root->FindNamed("kept");
    scenes.KeepAcrossLoads(*kept);

    // Loads by the index of scene Two. The old scene stays until a later step, so its Plain can
    // still be found below and can start work.
    scenes.Load(77);
    const auto extra = scenes.LoadAsync("Extra", LoadMode::Additive);
    Plain& loader = *FindInWorld<Plain>();
    // The instantiation starts within a step, while the replacing load is pending. Its parent is
    // kept across loads but its owner is not, and losing the owner is enough to drop it.
    loader.Invoke(0, [&] {
        World::Get<ContentLibrary>().InstantiateAsync(loader, "Late", *kept, [](Node*) { Note("loaded"); });
    });
    Step(5);
    EXPECT_EQ(scenes.ActiveKey(), "Two");
    // A dropped load still ends, with IsDone set and no root, so code that waits for it does not
    // hang.
    EXPECT_TRUE(kept && extra->IsDone && !extra->Root && !first->Root);
    // Extra and Late both carry a Probe, so an empty journal shows that neither was created and
    // that the callback did not run.
    EXPECT_THAT(TakeNotes(), IsEmpty());

    const auto unknown = scenes.Load("Nowhere");
    Step();
    EXPECT_TRUE(unknown->IsDone && !unknown->Root);
    EXPECT_EQ(scenes.ActiveKey(), "Two");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTest, LayoutsTakeParametersSlotsAndStylesAndAreWired) {
    AddContent(R"(
        <Style class='three' Count='3'/>
        <Layout key='Rack' name='' extra=''>
          <Node component='Shelf'>
            <Node component='Plain'><Node id='Title' component='Plain'/><Node id='Header'/></Node>
            <Node><Node id='$name' component='Plain'/></Node>
            <Node id='Slots'><Node component='Plain' if='$extra'/><Slot/></Node>
            <Template id='Row'><Node id='row' component='Plain'/></Template>
          </Node>
        </Layout>)");
    Node& root = Build("<Rack name='Title' class='three'><Node><Node id='given' component='Plain'/></Node></Rack>");
    const Shelf& shelf = root.Get<Shelf>();
    EXPECT_EQ(shelf.Count, 3);
    // Header and one Title stand below the nested Plain, where the search for the Shelf's fields
    // does not take them. Header stays unset, and Title comes from the second child, whose id is
    // filled in from the name parameter.
    EXPECT_FALSE(shelf.Header);
    EXPECT_TRUE(shelf.Title->GetNode().IsWithin(root.Child(1)));
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(shelf.Slots.size(), 1u);
    EXPECT_EQ(shelf.Slots[0]->GetNode().Name, "given");
    // A template is no part of the built tree; its row exists only once the prefab is
    // instantiated.
    EXPECT_EQ(root.FindNamed("row"), nullptr);
    EXPECT_TRUE(shelf.Row.Instantiate(root).IsActiveInHierarchy());
}

TEST_F(SceneTest, AHandleThatWasNeverSetNamesItsComponentAndTheWiredFieldBesideIt) {
    AddContent(R"(<Layout key='Seats'>
          <Node><Node component='Bench'><Node id='Seat' component='Plain'/></Node><Node component='Stool'/></Node>
        </Layout>)");
    Node& root = Instantiate("Seats", TheWorld.Root());
    const Bench& bench = root.Child(0).Get<Bench>();
    const Handle<Plain> loose;
    // The loose handle belongs to no component, so its message can name only the type it points
    // to.
    const std::pair<const Handle<Plain>*, const char*> unset[] = {
        {&bench.Early, "Bench, before its wired field Seat, has a handle to engine::{anonymous}::Plain"},
        {&bench.Late, "Bench, after its wired field Seat, has"},
        {&root.Child(1).Get<Stool>().Leg, "Stool, which wires no field, has"},
        {&loose, "used a handle to engine::{anonymous}::Plain that was never set"},
    };
    for (const auto& [handle, message] : unset) {
        EXPECT_THAT([&] { (*handle)->GetNode(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, AChildOfAnIsolatingNodeThatFailsIsLeftOutAloneAndTold) {
    Node& root = Build(R"(<Node>
        <Node id='Panels' isolates='true'>
          <Node id='Misspelt' component='Shelf Probe'>
            <Node id='Titel' component='Plain'/><Node id='Seat' component='Plain'/>
          </Node>
          <Node id='Unknown'><Nope/></Node>
          <Node id='Sound' component='Probe'/>
        </Node>
        <Node component='Bench' Seat='#Seat'/>
      </Node>)");
    const Bench& bench = root.Child(1).Get<Bench>();
    // A part that cannot be built is told as it is met; one that cannot be wired, when the parts are wired.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Panels/Unknown is left out"), HasSubstr("<Nope>")),
                                          AllOf(HasSubstr("Panels/Misspelt is left out: test.xml:3: "),
                                                HasSubstr("Shelf::Title wants a Plain with the id 'Title'"),
                                                HasSubstr("the nearest is 'Titel' (test.xml:4)"))));
    EXPECT_THAT(World::Get<LeftOut>().Faults, ElementsAre(HasSubstr("Unknown"), HasSubstr("Misspelt")));
    Step();
    EXPECT_EQ(root.FindNamed("Misspelt"), nullptr);
    EXPECT_EQ(root.FindNamed("Unknown"), nullptr);
    EXPECT_TRUE(root.FindNamed("Sound")->IsActiveInHierarchy());
    // What refers into a part that was left out is left unset, not failed.
    EXPECT_FALSE(bench.Seat);
    // Misspelt carries a Probe as well, yet has no note here: a part that is left out never runs a
    // hook.
    EXPECT_THAT(TakeNotes(), ElementsAre("Sound.create", "Sound.enable", "Sound.start"));
}

TEST_F(SceneTest, AUseOfALayoutThatDidNotLoadIsLeftOutUnderItsTag) {
    // Its file failed to parse, so the use is an unknown tag with no id; what wires to it by that name runs unset.
    Node& root = Build(R"(<Node component='Bench'>
        <Node id='Panels' isolates='true'><Seat/><Node id='Sound' component='Probe'/></Node>
      </Node>)");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Panels/Seat is left out"), HasSubstr("<Seat> is neither"))));
    EXPECT_FALSE(root.Get<Bench>().Seat);
    Step();
    EXPECT_TRUE(root.FindNamed("Sound")->IsActiveInHierarchy());
}

TEST_F(SceneTest, AForgottenFieldIsToldOnceAndLeftUnsetAndTheRestIsBuilt) {
    // On the root, where nothing isolates it: the field is placed, and the file of the wiring named.
    Node& root =
        Build("<Node component='Sofa'><Node id='Seat' component='Plain'/><Node id='Sound' component='Probe'/></Node>");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("test.xml:1: "),
                                  HasSubstr("Sofa: the WIRE or WIRED lines of tests/engine/scene/scene_test.cpp "
                                            "lack the handle field Back, after its wired field Seat; name it "
                                            "there, or give it {SetInCode}"))));
    EXPECT_THAT(World::Get<LeftOut>().Faults, ElementsAre(HasSubstr("the handle field Back")));
    Step();
    EXPECT_TRUE(root.Get<Sofa>().Seat);
    EXPECT_FALSE(root.Get<Sofa>().Back);
    EXPECT_THAT(TakeNotes(), ElementsAre("Sound.create", "Sound.enable", "Sound.start"));

    // Once for its class, however many are built.
    Build("<Node><Node component='Sofa'><Node id='Seat' component='Plain'/></Node></Node>");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Couch is a class not yet told of, so it gets a message of its own. Back and Cushion are both
    // placed after Seat, the nearest wired field before them, and Cushion is counted as the
    // second.
    Build("<Node component='Couch'><Node id='Seat' component='Plain'/><Node id='Arm' component='Plain'/></Node>");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lack the handle field Back, after its wired field Seat and the "
                                                    "second handle field Cushion, after its wired field Seat;")));
}

TEST_F(SceneTest, ALayoutMistakeNamesItsFileAndLeavesNothing) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Node component='Shelf'/>", "'Title'"},
        {"<Node component='Nope'/>", "'Nope'"},
        {"<Node><Nope/></Node>", "<Nope>"},
        {"<Node class='nope'/>", "'nope'"},
        {"<Node layer='x'/>", "'x'"},
        {"<Node><Subject/></Node>", "includes itself"},
        // The field, the kind it wants, and the nearest id with its place.
        {"<Node component='Shelf'>\n<Node id='Titel' component='Plain'/></Node>",
         "Shelf::Title wants a Plain with the id 'Title' at or below "},
        {"<Node component='Shelf'>\n<Node id='Titel' component='Plain'/></Node>",
         "; the nearest is 'Titel' (test.xml:2)"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Build(mistake.first); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("test.xml:1"), HasSubstr(mistake.second))));
    }
    // None of the failed builds may leave a half-built node under the root.
    EXPECT_EQ(TheWorld.Root().ChildCount(), 0);

    // The layout that uses a frame is named, not the frame alone.
    AddContent(R"(
        <Layout key='Frame'>
          <Node><Slot/></Node>
        </Layout>
        <Layout key='Bounty'>
          <Frame component='Shelf'/>
        </Layout>)");
    EXPECT_THAT([&] { Build("<Bounty/>"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("test.xml:6 > test.xml:3")));

    // An unknown attribute on a node is only logged: the call does not throw, and the node is
    // built.
    Build("<Node component='Plain' widht='3'/>");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'widht'")));

    // A key given twice is told, and the first entry holds.
    AddContent("<Layout key='Twice'><Node id='First'/></Layout>\n<Layout key='Twice'><Node id='Second'/></Layout>");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.xml:2: Layout 'Twice' is already in test.xml:1")));
    EXPECT_EQ(Instantiate("Twice", TheWorld.Root()).Name, "First");
}

}  // namespace
}  // namespace engine

/*
 * Drives the UI controls with taps, drags, keys and raw pointer events, and checks what they
 * report and show. A test shows a layout, subscribes to events through Hear, acts, and compares
 * the words collected in Heard. Helpers such as Show, Tap and Find are inherited from EngineTest;
 * the fixture adds typed lookup, event recording and presses at a bare position.
 */
#include "engine/platform/window.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/virtual_list.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Quitter : Component, ActionHandler {
    int Quits = 0;
    // Counts and answers in one expression: for "Quit" the raised count is above zero, so the
    // result is true. Another name stops at the comparison and leaves the count alone.
    bool RunAction(std::string_view name) override { return name == "Quit" && ++Quits > 0; }
};

class ControlsTest : public EngineTest {
protected:
    template <class T>
    T& The(std::string_view target) {
        return Find(target).Get<T>();
    }

    template <class... Args>
    void Hear(Event<Args...>& event, const std::string& name) {
        // The fold appends a word for each event argument to the name: "mode" with the value 2
        // becomes "mode 2", and an event without arguments gives the bare name. The name is copied
        // because the listener outlives this call.
        event.Add(Owner, [this, name](Args... values) { Heard.push_back((name + ... + Word(values))); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    void Point(PointerEvent::Kind kind, Vec2 position) { App.Send(PointerEvent{kind, position}); }
    // Sends no move in between and needs no target, so it can press where nothing is or where a
    // control is disabled.
    void TapAt(Vec2 position) {
        Point(PointerEvent::Kind::Down, position);
        Point(PointerEvent::Kind::Up, position);
    }

    Object Owner;
    std::vector<std::string> Heard;

private:
    // A press has no text worth comparing, so clicks are heard as the bare name. The type is
    // qualified because Press is also the fixture's function for keys.
    static std::string Word(const engine::Press&) { return ""; }
    static std::string Word(const auto& value) { return fmt::format(" {}", value); }
};

TEST_F(ControlsTest, AButtonKeepsTheLayoutsActionsWhenCodeRewiresIt) {
    World::Get<Registry>().Add<Quitter>();
    Node& root =
        Show(R"(<Column component="Quitter"><Button id="Go" text="Go" onClick="Quit" shows="#Note" sound="coin"/>
        <Label id="Note" text="Gone" active="false"/></Column>)");
    auto& button = The<Button>("#Go");
    Hear(World::Get<Canvas>().ControlUsed, "sound");
    Hear(button.OnClick, "old");
    // Replaces the "old" listener, while the sound, the shown note and the Quit action from the
    // layout stay.
    button.SetAction(Owner, [this] { Heard.emplace_back("new"); });
    Tap("\"Go\"");
    EXPECT_THAT(TakeHeard(), ElementsAre("sound coin", "new"));
    EXPECT_TRUE(IsVisible("#Note"));

    button.SetInteractable(false);
    TapAt(button.ScreenRect().Center());
    button.Click();
    EXPECT_THAT(Heard, IsEmpty());
    // Still 1 from the first tap: neither the tap nor the direct Click on the disabled button ran
    // the action.
    EXPECT_EQ(root.Get<Quitter>().Quits, 1);
}

TEST_F(ControlsTest, AButtonMayRewireItselfAndDestroyItsPanelWhileItRuns) {
    const Handle<Node> panel = Show(R"(<Column><Button id="Go" text="Go"/></Column>)");
    const Handle<Button> button = The<Button>("#Go");
    // Each action reads what it captured after the step that could have freed it.
    button->SetAction(*button, [&, first = std::string(64, 'a')] {
        // The captures by reference reach the test's own locals, not the outer closure, so they
        // stay valid once that closure has been replaced.
        button->SetAction(*button, [&, second = std::string(64, 'b')] {
            panel->Destroy();
            // The button can still be used right after its panel's Destroy, since the node goes
            // only later. After the tap it is gone, and using the handle throws.
            button->SetText("Going");
            Heard.push_back(second.substr(0, 1));
        });
        Heard.push_back(first.substr(0, 1));
    });
    Tap("#Go");
    EXPECT_THAT(TakeHeard(), ElementsAre("a"));
    Tap("#Go");
    EXPECT_THAT(TakeHeard(), ElementsAre("b"));
    EXPECT_FALSE(panel);
    EXPECT_ANY_THROW(button->Click());
}

TEST_F(ControlsTest, APressThatLeavesIsCancelledOrLosesItsButtonIsNoClick) {
    Node& root = Show(R"(<Box><Button id="Go" size="100"/></Box>)");
    auto& button = The<Button>("#Go");
    Hear(button.OnClick, "click");
    const Vec2 middle = button.ScreenRect().Center();
    // Destroying comes last, because each round begins by activating the root again.
    const std::vector<Action> interruptions{
        [&] {
            Point(PointerEvent::Kind::Move, {0, 0});
        },
        [&] { Point(PointerEvent::Kind::Cancel, middle); },
        [&] { root.SetActive(false); },
        [&] { root.Destroy(); },
    };
    for (const Action& interrupt : interruptions) {
        root.SetActive(true);
        Point(PointerEvent::Kind::Down, middle);
        interrupt();
        RunFrames();
        Point(PointerEvent::Kind::Up, middle);
    }
    EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(ControlsTest, PressesStopAtADialogAndOtherwiseReachTheWorld) {
    Node& root = Show(R"(<Box><Dialog id="Ask"><Label text="Sure?"/></Dialog>
        <Button id="Corner" anchor="top-left" size="100"/><Box background="black" blocks="false"/></Box>)");
    Hear(root.FindNamed("Corner")->Get<Button>().OnClick, "corner");
    Hear(World::Get<Canvas>().WorldClick, "world");
    TapAt({50, 50});
    TapAt({500, 50});
    // The dialog takes both presses, the one over the button as well as the one over empty space.
    EXPECT_THAT(Heard, IsEmpty());

    root.FindNamed("Ask")->Destroy();
    TapAt({50, 50});
    TapAt({500, 50});
    EXPECT_THAT(Heard, ElementsAre("corner", "world"));
}

TEST_F(ControlsTest, ASwipeOnACardScrollsItsListAndIsNoTap) {
    Show(R"(<ScrollView id="List" size="300"><Box id="Card" height="200" component="PointerEvents"/>
        <Box height="2000"/><Label id="Last" text="Last"/></ScrollView>)");
    auto& card = The<PointerEvents>("#Card");
    auto& list = The<ScrollView>("#List");
    Hear(card.Down, "down");
    Hear(card.Exit, "exit");
    Hear(card.Up, "up");
    Hear(card.Click, "click");
    Tap("#Card");
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "up", "click"));

    Drag("#Card", 0, -80);
    // Once the drag becomes a scroll the card gets an exit before the up, and so no click.
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "exit", "up"));
    EXPECT_NEAR(list.ScrollOffset().y, 80, 1);

    Point(PointerEvent::Kind::Down, {640, 450});
    for (const float y : {400.0f, 350.0f, 300.0f}) {
        Point(PointerEvent::Kind::Move, {640, y});
        RunFrames();
    }
    Point(PointerEvent::Kind::Up, {640, 300});
    Run(2);
    const float flung = list.ScrollOffset().y;
    // The finger moved only 150 on top of the earlier 80, so an offset above 500 has to come from
    // the speed kept after release.
    EXPECT_GT(flung, 500);

    App.Send(WheelEvent{{640, 360}, {0, 1}});
    Run(1);
    EXPECT_LT(list.ScrollOffset().y, flung - 50);

    EXPECT_FALSE(IsVisible("#Last"));
    list.GetNode().Child(1).Get<Box>().SetSize({}, 5000);
    // The box has just grown to 5000, so the end has to be measured with the new height; the old
    // one would leave Last out of view.
    list.ScrollToEnd();
    EXPECT_TRUE(IsVisible("#Last"));
}

TEST_F(ControlsTest, ARadioGroupKeepsExactlyOneOn) {
    Node& group = Show(R"(<RadioGroup><Toggle id="A" text="A" on="true"/><Toggle id="B" text="B"/></RadioGroup>)");
    Hear(The<Toggle>("#A").OnValueChanged, "A");
    Hear(The<Toggle>("#B").OnValueChanged, "B");
    Tap("#B");
    // A second tap on the selected toggle neither turns it off nor raises an event.
    Tap("#B");
    EXPECT_EQ(group.Get<ToggleGroup>().SelectedIndex(), 1);
    The<Toggle>("#A").SetOn(true, Notify::No);
    // Without notification the selection still moves to A, but nothing is added to the list heard.
    EXPECT_EQ(group.Get<ToggleGroup>().SelectedIndex(), 0);
    EXPECT_THAT(Heard, ElementsAre("A false", "B true"));
}

TEST_F(ControlsTest, SlidersAndDropdownsChooseAmongOptions) {
    Show(R"(<Column width="400" justify="end"><Slider id="Quality" options="Low|Medium|High"/>
        <Dropdown id="Mode" options="One|Two|Three"/></Column>)");
    Hear(The<Slider>("#Quality").OnValueChanged, "quality");
    Hear(The<Dropdown>("#Mode").OnValueChanged, "mode");
    Drag("#Quality", 300, 0);
    Tap("#Mode");
    Tap("\"Three\"");
    EXPECT_THAT(Texts(), ElementsAre("High", "Three"));
    EXPECT_THAT(Heard, ElementsAre("quality 2", "mode 2"));

    Tap("#Mode");
    // A tap outside closes the open list without choosing.
    TapAt({10, 10});
    EXPECT_FALSE(IsVisible("\"One\""));
    Tap("#Mode");
    // The list is open when its dropdown is destroyed and has to go with it, or its options would
    // still be among the texts.
    Find("#Mode").Destroy();
    RunFrames(2);
    EXPECT_THAT(Texts(), ElementsAre("High"));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    Show(R"(<Column><InputField id="Name" limit="6" placeholder="Name"/><InputField id="Count" content="integer"/>
        <InputField id="Secret" content="password"/></Column>)");
    auto& name = The<InputField>("#Name");
    Hear(name.OnSubmit, "submit");
    Hear(name.OnEndEdit, "end");
    Tap("#Name");
    Type("Жук");
    Press(Key::Left);
    Press(Key::Backspace);
    // The literal is split because the hex escape would otherwise take the following letters as
    // digits. The line break and the invalid byte are dropped; two characters are already in the
    // field, so the limit of 6 leaves room for "abcd".
    World::Get<Window>().SetClipboard(
        "a\n\xff"
        "bcdefg");
    Press(Key::Paste);
    Press(Key::Enter);
    EXPECT_THAT(Heard, ElementsAre("end Жabcdк", "submit Жabcdк"));

    Tap("#Count");
    // The letter and the second minus are refused, which leaves "-12".
    Type("-1x2-");
    Tap("#Secret");
    Type("пароль");
    Press(Key::SelectAll);
    Press(Key::Cut);
    EXPECT_THAT(Texts(), ElementsAre("Жabcdк", "-12", "••••••"));
    // Cutting from a password field puts nothing on the clipboard, and the six dots above show
    // that the text stayed as well.
    EXPECT_EQ(World::Get<Window>().Clipboard().find("пароль"), std::string::npos);
}

TEST_F(ControlsTest, AVirtualGridBuildsOnlyWhatShows) {
    Show(R"(<Box size="200 100"><VirtualList id="Grid" cell="100 50" gap="0" bar="clear">
        <Template id="Item"><Label/></Template></VirtualList><EmptyNote for="#Grid" text="Nothing"/></Box>)");
    auto& grid = The<VirtualList>("#Grid");
    EXPECT_THAT(Texts(), ElementsAre("Nothing"));

    std::string prefix = "a";
    // The callback reads prefix by reference, so cells filled again later show its new value.
    grid.SetItems<Label>(Owner, 5000, [&](Label& cell, int index) { cell.SetText(prefix + std::to_string(index)); });
    grid.ScrollToItem(3001);
    RunFrames();
    // The view holds two columns and two rows. Item 3001 is in the row that begins with 3000, so
    // four cells show.
    EXPECT_THAT(Texts(), ElementsAre("a3000", "a3001", "a3002", "a3003"));

    Drag("#Grid", 0, 25);
    // Half a row down, three rows touch the view, which makes six cells.
    EXPECT_THAT(Texts(), ElementsAre("a2998", "a2999", "a3000", "a3001", "a3002", "a3003"));

    prefix = "b";
    grid.SetCount(3);
    RunFrames();
    EXPECT_THAT(Texts(), ElementsAre("b0", "b1", "b2"));
    // Cells are reused: counting inactive ones too, there are no more than the six that were
    // needed at once.
    EXPECT_LE(grid.GetNode().FindAll<Label>(Search::IncludeInactive).size(), 6u);
}

}  // namespace
}  // namespace engine

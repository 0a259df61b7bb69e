/*
 * Sends text commands to a small screen and checks both the JSON answers and their effect on the
 * controls. The fixture builds two columns with like-named buttons, a pad and an inactive dialog,
 * and notes each click by the name of the button's parent. Ask passes a line to AnswerCommand,
 * which steps the world itself where a command takes time, so an answer comes back when the
 * command is over.
 */
#include "tools/driver/commands.h"

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view done = R"({"ok":true})";

// An empty reason matches any refusal.
auto Refusal(const std::string& reason) {
    return AllOf(StartsWith(R"({"ok":false,"error":")"), HasSubstr(reason));
}

class Commands : public EngineTest {
protected:
    Commands() {
        // Inactive controls are included because the dialog's button starts hidden. The parent's
        // name is noted since the buttons share their text, and two share an id.
        for (Button* button : Screen.FindAll<Button>(Search::IncludeInactive)) {
            button->OnClick.Add(*button, [this, button] { Clicks.push_back(button->GetNode().Parent()->Name); });
        }
    }

    std::string Ask(std::string_view line) { return AnswerCommand(*this, line); }
    Node& Named(std::string_view path) const { return *Screen.FindNamed(path); }

    Node& Screen = Show(R"(
        <Box anchor="fill">
          <Column id="Left" anchor="top-left"><Button id="Buy" text="Buy"/><InputField id="Name" width="200"/></Column>
          <Column id="Right" anchor="top-right"><Button id="Buy" text="Buy"/></Column>
          <Box id="Pad" anchor="bottom-left" size="100" background="ink" component="PointerEvents"/>
          <Box id="Dialog" class="scrim" active="false"><Button text="Buy" anchor="center"/></Box>
        </Box>)");
    std::vector<std::string> Clicks;
};

TEST_F(Commands, TargetsPickByIdAncestorTextAndIndex) {
    // Indices count from zero and a target without one takes the first match here. A space before
    // the index and a trailing carriage return are accepted.
    for (const char* line : {"tap #Buy", "tap #Right/Buy", R"(tap "Buy"@1)", "tap #Buy @0\r"})
        EXPECT_EQ(Ask(line), done);
    EXPECT_THAT(Clicks, ElementsAre("Left", "Right", "Right", "Left"));

    Named("Right").FindInChildren<Label>()->SetText("Say \"hi\" @1\nnow");
    // Inside quotes, "@1" belongs to the text and is not read as an index.
    EXPECT_EQ(Ask(R"(wait "Say \"hi\" @1\nnow" 0)"), done);
    for (const char* line : {"tap #Buy@2", "tap #Right/Name", R"(tap "Bu")", "tap #Dialog"}) {
        EXPECT_THAT(Ask(line), Refusal("not visible")) << line;
    }
}

TEST_F(Commands, ACoveredControlCannotBeTapped) {
    Named("Dialog").SetActive(true);
    EXPECT_THAT(Ask("tap #Left/Buy"), Refusal("covered by"));
    // The same text is on three buttons, and the tap goes to the one that is not covered, though
    // it comes last in the tree.
    EXPECT_EQ(Ask(R"(tap "Buy")"), done);
    EXPECT_EQ(Ask("tap #Dialog"), done);
    EXPECT_EQ(Clicks.front(), "Dialog");
}

TEST_F(Commands, AControlThatLetsPressesThroughCannotBeTapped) {
    Named("Left").Get<Box>().SetBlocks(false);
    // An index pins the choice, so "@0" is refused, while the bare text below moves on to the
    // button on the right.
    for (const char* line : {"tap #Left/Buy", R"(tap "Buy"@0)"}) EXPECT_THAT(Ask(line), Refusal("through")) << line;
    EXPECT_EQ(Ask(R"(tap "Buy")"), done);
    EXPECT_THAT(Clicks, ElementsAre("Right"));
}

TEST_F(Commands, HoldsDragsAndWaitsTakeTheirTimeAndDistance) {
    Resize(1920, 1080);
    auto& pad = Named("Pad").Get<PointerEvents>();
    double downTime = 0, heldTime = 0;
    Vec2 dragged{0};
    pad.Down.Add(pad, [&](const auto&) { downTime = World::Current().Time(); });
    pad.Up.Add(pad, [&](const auto&) { heldTime = World::Current().Time() - downTime; });
    pad.EndDrag.Add(pad, [&](const auto& press) { dragged = press.Position - press.PressPosition; });

    EXPECT_EQ(Ask("hold #Pad 1.5"), done);
    EXPECT_NEAR(heldTime, 1.5, 0.02);
    EXPECT_EQ(Ask("drag #Pad 300 -150"), done);
    // The command's distance is in screen pixels and the event's in UI units. At 1920 by 1080 one
    // unit is 1.5 pixels, so 300 and -150 become 200 and -100.
    EXPECT_NEAR(glm::distance(dragged, Vec2{200, -100}), 0, 0.1f);

    // The pad goes after 2 seconds: a limit of 1 runs out first, and the default limit lasts
    // through the rest.
    pad.Invoke(2, [&] { pad.SetActive(false); });
    EXPECT_THAT(Ask("gone #Pad 1"), Refusal("still visible"));
    EXPECT_EQ(Ask("gone #Pad"), done);
    EXPECT_THAT(Ask("wait #Pad 0.1"), Refusal("not visible"));
}

TEST_F(Commands, QueriesAnswerInJson) {
    EXPECT_THAT(Ask("type x"), Refusal("focus"));
    Ask("tap #Name");
    // Everything after the first space is typed as it stands, so the second space, the quotes and
    // the backslash are kept.
    EXPECT_EQ(Ask(R"(type  "Ёж" \)"), done);
    EXPECT_EQ(Ask("texts"), R"({"ok":true,"value":["Buy"," \"Ёж\" \\","Buy"]})");
    // The pad is 100 high and sits at the bottom of a screen 720 units high, so its y is 620.
    EXPECT_THAT(Ask("tree"), AllOf(HasSubstr(R"({"id":"Pad")"), HasSubstr(R"("x":0.0,"y":620.0,"width":100.0)")));

    World::Get<Settings>().SetInt("Sound Level", 3);
    EXPECT_EQ(Ask("setting Sound Level"), R"({"ok":true,"value":3})");
    EXPECT_EQ(Ask("setting Other"), R"({"ok":true,"value":null})");

    ExpectError("broken");
    LogWarning("harmless");
    LogError("broken\n\xff");
    // The warning is left out, and the byte that is not valid UTF-8 is answered as the replacement
    // character.
    EXPECT_EQ(Ask("errors"), R"({"ok":true,"value":["broken\n\ufffd"]})");
}

TEST_F(Commands, AFaultyLineIsRefusedAndChangesNothing) {
    const int64_t frames = World::Current().FrameCount();
    for (const char* line : {"", "dance", "tap", "tap Buy", "tap \"Buy", "tap #Buy now", "hold #Buy", "hold #Buy -1",
                             "drag #Pad 1", "run nan", "run 1e30", "wait #Buy soon", "shot", "texts all"}) {
        EXPECT_THAT(Ask(line), Refusal("")) << line;
    }
    // An unchanged count shows that no faulty line stepped the world before it was refused.
    EXPECT_EQ(World::Current().FrameCount(), frames);
}

TEST_F(Commands, AShotIsTheScreenAtItsPresentSize) {
    // The folder does not exist yet, so the command has to create it, and the path holds a space.
    const std::filesystem::path file = DataFolder.Path() / "new folder" / "shot.png";
    Resize(800, 480);
    ASSERT_EQ(Ask("shot " + file.string()), done);
    const Bitmap shot = Bitmap::LoadPng(file);
    EXPECT_EQ(shot.Width, 800);
    // This point is 30 pixels above the bottom edge, inside the pad.
    EXPECT_EQ(shot.ColorAt(30, 450), ParseColor("ink"));
    EXPECT_THAT(Ask("shot " + DataFolder.Path().string()), Refusal("cannot write"));
}

}  // namespace
}  // namespace engine

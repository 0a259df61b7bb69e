/*
 * Shows small XML layouts and checks where their boxes land, which faults the canvas reports,
 * which texts appear and which colours are drawn. Positions are read through the Box of a named
 * node, while colours come from a captured picture. Several tests change a live tree and read it
 * again straight away, so they also check that layout and drawing notice the change.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BoxLayoutTest : public EngineTest {
protected:
    // The id must exist below root, as the result of the lookup is used unchecked. The rect is in
    // canvas units, which differ from window pixels once the window is resized.
    static Rect RectOf(const Node& root, std::string_view id) { return root.FindNamed(id)->Get<Box>().ScreenRect(); }

    // Rounds to whole units, so a case can be written as "x y width height" and small float errors
    // do not matter.
    static std::string Describe(const Rect& rect) {
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.X, rect.Y, rect.Width, rect.Height);
    }
};

// Some of the sums: in the first case the row's inside runs from 20 to 380, the fixed box and the
// gap end at 80, and A grows over the remaining 300. In the third, an even share would be 100 for
// each unit of grow, but the first box stops at 40, so the other 360 are split 1 to 2 and A gets
// 120. An inactive or empty box takes up no gap. An anchored box ignores its parent's padding, and
// a zoomed box takes up its scaled size.
TEST_F(BoxLayoutTest, PlacesBoxes) {
    struct Case {
        const char* Xml;
        const char* Expected;
    };
    // Each gives where the box A lands in a room of 400 x 200.
    const Case cases[] = {
        {R"(<Row gap="10" padding="20"><Box size="50"/><Box id="A" grow="1" height="40"/></Row>)", "80 80 300 40"},
        {R"(<Row gap="10"><Box size="50" active="false"/><Box/><Box id="A" size="50"/></Row>)", "0 75 50 50"},
        {R"(<Row><Box grow="1" maxWidth="40"/><Box id="A" grow="1" alignSelf="stretch"/><Box grow="2"/></Row>)",
         "40 0 120 200"},
        {R"(<Row justify="between" align="end"><Box size="50"/><Box id="A" size="50" margin="5"/></Row>)",
         "345 145 50 50"},
        {R"(<Row wrap="true" gap="10"><Box size="250 30"/><Box id="A" size="250 40"/></Row>)", "0 40 250 40"},
        {R"(<Row><Node><Box size="30"/></Node><Box id="A" height="50%" aspect="2"/></Row>)", "30 50 200 100"},
        {R"(<Row><Box size="100" zoom="0.5"><Box id="A" size="20" anchor="right"/></Box></Row>)", "40 95 10 10"},
        {R"(<Column justify="center"><Box id="A" size="100 20"/><Box height="20"/></Column>)", "150 80 100 20"},
        {R"(<Column padding="30"><Box id="A" size="10" anchor="bottom-right" x="5"/></Column>)", "395 190 10 10"},
        {R"(<Column><Column><ScrollView><Box height="900"/></ScrollView></Column><Box id="A" height="50"/></Column>)",
         "0 150 400 50"},
        {R"(<Grid columns="2" gap="20"><Box height="10"/><Box height="30"/><Box id="A" height="5"/></Grid>)",
         "0 50 190 5"},
        {R"(<Grid cell="150 60" justify="center"><Box/><Box/><Box/><Box id="A"/></Grid>)", "200 60 150 60"},
        {R"(<Box><Box id="A" anchor="point" x="25%" y="50%" size="20"/></Box>)", "90 90 20 20"},
        {R"(<Box><Box id="A" aspect="1"/></Box>)", "100 0 200 200"},
        {R"(<Box><Row id="A" anchor="bottom" gap="4" padding="2"><Box size="10"/><Box size="22"/></Row></Box>)",
         "180 174 40 26"},
    };
    for (const auto& [xml, expected] : cases) {
        // The room sits in the top left corner, so screen positions equal positions within the
        // room.
        Node& root = Show(fmt::format(R"(<Box anchor="top-left" size="400 200">{}</Box>)", xml));
        EXPECT_EQ(Describe(RectOf(root, "A")), expected) << xml;
        // Clears the screen for the next case.
        root.Destroy();
    }
}

TEST_F(BoxLayoutTest, FollowsChangesOfTextTreeAndWindow) {
    Node& root =
        Show(R"(<Column><Column id="Top"><Label id="Text" text="One"/></Column><Box id="Rest" grow="1"/></Column>)");
    // Rest starts where Top ends, so its Y is the height of one line of text.
    const float line = RectOf(root, "Rest").Y;
    auto& label = root.FindNamed("Text")->Get<Label>();

    // The text changes while the tree is hidden, so the new height has to be picked up when it is
    // shown again. No frame runs before the rect is read.
    root.SetActive(false);
    RunFrames();
    label.SetText("One\nTwo");
    root.SetActive(true);
    EXPECT_FLOAT_EQ(RectOf(root, "Rest").Y, 2 * line);

    // Top is now empty and has no height, which moves Rest to the very top.
    label.DestroyNode();
    EXPECT_EQ(RectOf(root, "Rest").Y, 0);

    // A square window of 1000 pixels measures 1280 units each way, because the canvas scales to
    // keep its width of 1280.
    Resize(1000, 1000);
    EXPECT_EQ(Describe(RectOf(root, "Rest")), "0 0 1280 1280");
}

TEST_F(BoxLayoutTest, TheLongestTextOfATightRowGivesWay) {
    Node& root = Show(R"(<Row anchor="top-left" width="200"><Label id="Short" text="Your name"/>
        <Label id="Long" text="a text that could never fit on one line"/></Row>)");
    // Short keeps its single line, and Long has to make do with what is left of the 200.
    EXPECT_EQ(root.FindNamed("Short")->Get<Label>().Layout().LineCount(), 1);
    EXPECT_NEAR(RectOf(root, "Long").Right(), 200, 0.1);
    EXPECT_THAT(World::Get<Canvas>().FindFaults(), IsEmpty());
}

TEST_F(BoxLayoutTest, ReportsWhatDoesNotFit) {
    // Has to come before Show, since loading the missing picture logs an error.
    ExpectError("no-such-picture");
    Show(R"(<Column>
        <Label width="60" lines="1" text="Far too long for this"/>
        <Label width="60" lines="1" text="Meant to be cut short" ellipsis="true"/>
        <Column class="card" height="40"><Label text="One"/><Label text="Two"/></Column>
        <Image size="20" picture="no-such-picture"/>
        <Button id="Lost" anchor="right" x="20"/>
      </Column>)");
    // The list must match exactly and in tree order. So the label with an ellipsis counts as no
    // fault, and in the card of height 40 only the second label does. Lost is pushed 20 past the
    // right edge.
    EXPECT_THAT(World::Get<Canvas>().FindFaults(), ElementsAre(HasSubstr("Far too long"), HasSubstr("Two"),
                                                               HasSubstr("no-such-picture"), HasSubstr("Lost")));
}

TEST_F(BoxLayoutTest, TranslatesCaptionsButNotWhatCodeWrites) {
    Node& root = Show(R"(<Column><Button text="Yes"/><Label id="Name" text="Name"/><Label text="No" translate="false"/>
        <Dropdown options="Low|High"/><Label id="Later" text="Later" active="false"/></Column>)");
    root.FindNamed("Name")->Get<Label>().SetText("<b>Rowan</b>");
    // Set after the layout is shown, so captions already on screen must change too. Later is still
    // inactive here and is translated once it appears.
    World::Get<Canvas>().SetTranslator([](const std::string& caption) { return caption + "!"; });
    root.FindNamed("Later")->SetActive(true);
    EXPECT_THAT(Texts(), ElementsAre("Yes!", "<b>Rowan</b>", "No", "Low!", "Later!"));
}

TEST_F(BoxLayoutTest, DrawsAgainAfterEachKindOfChange) {
    Node& root = Show(R"(<Box><Box id="Under" size="100" background="#ff0000"/><Box id="Over" size="100"
        background="#0000ff"/></Box>)");
    // Takes a fresh picture on each call, at the centre of the 1280 x 720 window where both boxes
    // start. A change that failed to cause a redraw would show the old colour.
    const auto middle = [this] { return App.Capture().ColorAt(640, 360).ToHex(); };
    auto& under = root.FindNamed("Under")->Get<Box>();
    auto& over = root.FindNamed("Over")->Get<Box>();
    EXPECT_EQ(middle(), "#0000ffff");
    over.SetBackground({0, 1, 0});
    EXPECT_EQ(middle(), "#00ff00ff");
    // Centred on 100, a box of size 100 reaches only to 150, so it uncovers Under in the middle.
    over.CenterOn({100, 100});
    EXPECT_EQ(middle(), "#ff0000ff");
    over.SetOffset({0, 0});
    EXPECT_EQ(middle(), "#00ff00ff");
    under.SetOrder(1);
    EXPECT_EQ(middle(), "#ff0000ff");
    under.SetEnabled(false);
    EXPECT_EQ(middle(), "#00ff00ff");
}

TEST_F(BoxLayoutTest, AGroupFadesAndClipsWhatItHolds) {
    Show(R"(<Box anchor="top-left" size="100" clip="true" opacity="0.5">
              <Box anchor="top-left" size="300" background="#ff0000"/>
            </Box>)");
    const Bitmap picture = App.Capture();
    // Half of 255 over black rounds to 128, which is 80 in hex.
    EXPECT_EQ(picture.ColorAt(20, 20).ToHex(), "#800000ff");
    // This point lies within the child of 300 but outside the group of 100.
    EXPECT_EQ(picture.ColorAt(150, 150), Color::Black) << "clipped";
}

}  // namespace
}  // namespace engine

/*
 * Records shapes, text and pictures in a draw list, renders them to a bitmap and checks single
 * pixels, ink bounds, covered area or draw calls. The fixture resets the list for each new
 * picture, and Render draws it over black. Several tests draw a scene twice, once with a shortcut
 * such as leaving out hidden parts, and demand the same pixels. Others look at the atlas that
 * holds glyphs and pictures: its packing, growth and clearing.
 */
#include "engine/render/draw_list.h"

#include <cstdlib>

#include "engine/content/content_library.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/interface_renderer.h"
#include "engine/render/mesh2d.h"
#include "engine/render/pictures/pictures.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/box_style.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

// Each channel may differ by just under 0.03, about 7 steps of 255. Opacity is not compared.
MATCHER_P(Is, color, color.ToHex()) {
    *result_listener << arg.ToHex();
    const Vec3 difference = glm::abs(Vec3{arg.R - color.R, arg.G - color.G, arg.B - color.B});
    return std::max({difference.x, difference.y, difference.z}) < 0.03f;
}

class Drawing : public EngineTest {
protected:
    // The list is ready when a test begins; Begin is called again only for another picture or
    // scale.
    Drawing() { Begin(); }

    // Drops what was recorded, along with any state left by an unfinished test step.
    void Begin(float scale = 1) { List.Reset(World::Get<Window>().Size(), scale); }

    Bitmap Render() const {
        const gl::Surface surface = World::Get<Window>().BeginFrame();
        // Pixels that nothing covers read as black, on which several checks rely.
        surface.Clear(Color::Black);
        World::Get<InterfaceRenderer>().Draw(List, surface);
        return surface.Read();
    }

    /// The bounds of the pixels, near the top left, that are bright in one channel.
    static Rect InkOf(const Bitmap& bitmap, int channel) {
        // With no bright pixel these stay as they are, and the width comes out as -1000000, an
        // empty rectangle.
        Vec2 low{1e6f}, high{0};
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 500; ++x) {
                if (bitmap.At(x, y)[channel] < 128) continue;
                low = glm::min(low, Vec2{x, y});
                // The far edge lies one past the pixel, so a single bright pixel gives a width of
                // 1.
                high = glm::max(high, Vec2{x + 1, y + 1});
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    DrawList List;
};

TEST_F(Drawing, RectanglesHaveCornersBordersGradientsAndShadows) {
    List.AddRect({0, 0, 1280, 720}, {Color::White});
    // A radius of 20, a green border of 4, and a black shadow with a blur of 4, moved 12 down.
    List.AddRect({100, 100, 100, 100}, {red, blue, Gradient::Vertical, 20, 4, green, Color::Black, 4, {0, 12}});
    const Bitmap picture = Render();

    // Inside the box but about 26 from the corner's centre at (120, 120), beyond the radius of 20,
    // so the white behind shows.
    EXPECT_THAT(picture.ColorAt(101, 101), Is(Color::White));
    EXPECT_THAT(picture.ColorAt(150, 99), Is(Color::White));
    EXPECT_THAT(picture.ColorAt(150, 100), Is(green));
    EXPECT_THAT(picture.ColorAt(150, 103), Is(green));
    // The gradient spans the whole box, border included: this pixel's middle, 104.5, is 4.5 of 100
    // down.
    EXPECT_THAT(picture.ColorAt(150, 104), Is(Lerp(red, blue, 0.045f)));
    EXPECT_THAT(picture.ColorAt(150, 175), Is(Lerp(red, blue, 0.75f)));
    // The shadow reaches from 112 to 212, so this row, below the box, is fully dark, and the row
    // at 212 lies on its soft edge at about half.
    EXPECT_THAT(picture.ColorAt(150, 202), Is(Color::Black));
    EXPECT_NEAR(picture.ColorAt(150, 212).R, 0.5f, 0.15f);
}

/// The pixels that the triangles cover, overlaps counted again.
float CoveredArea(const Mesh2d& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        // Keeps the first two components, the position, and drops the texture coordinates.
        const Vec2 a = mesh.Vertices[mesh.Indices[i]].PositionAndUv;
        const Vec2 b = mesh.Vertices[mesh.Indices[i + 1]].PositionAndUv;
        const Vec2 c = mesh.Vertices[mesh.Indices[i + 2]].PositionAndUv;
        // Half the cross product of two sides. The absolute value makes the winding irrelevant:
        // legs of 10 and 10 give 50 either way.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(Drawing, AGlowUnderAnOpaqueFaceLeavesOutOnlyWhatTheFaceHides) {
    const Rect face{100, 100, 140, 180};
    const auto draw = [&](std::optional<float> covered) {
        Begin();
        // The glow's box is 4 larger than the face on each side, so a covered part that starts 4
        // inside it is exactly the face.
        List.AddRect(face.Grown(4), {.Radius = 12, .ShadowColor = red, .ShadowBlur = 18, .CoveredWithin = covered});
        List.AddRect(face, {.Fill = blue, .Radius = 12});
        return std::pair{Render(), CoveredArea(List.Geometry())};
    };
    const auto [whole, wholeArea] = draw(std::nullopt);
    const auto [cut, cutArea] = draw(4.0f);
    // The face covers 25200 pixels, so leaving out the hidden part must save more than 12600.
    EXPECT_LT(cutArea, wholeArea - face.Width * face.Height / 2);
    // The range takes in the face and the glow around it, so a gap at the edge of the cut would be
    // found.
    for (int y = 60; y < 320; ++y) {
        for (int x = 60; x < 280; ++x) {
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_NEAR(whole.At(x, y)[channel], cut.At(x, y)[channel], 2) << x << "," << y;
        }
    }
}

TEST_F(Drawing, AFaceLeavesOutOnlyWhatAChildPaintsOpaqueOverIt) {
    AddContent(R"(<Picture key="P" icon="shield" tint="#ff0000" backdrop="#0000ff" backdrop2="#0000c0"/>)");
    const auto paint = [&](std::string_view xml) {
        // The fractional position puts edges between pixels, where a cut that is too large would
        // show.
        Node& shown = Show(fmt::format(R"(<Box anchor="top-left" x="21.3" y="17.6" size="300 200">{}</Box>)", xml));
        const DrawList& list = World::Get<Canvas>().Draw();
        const gl::Surface surface = World::Get<Window>().BeginFrame();
        surface.Clear(Color::Black);
        World::Get<InterfaceRenderer>().Draw(list, surface);
        // Taken before the node is destroyed, since the list is the canvas's own and only referred
        // to here.
        const std::pair painted{surface.Read(), CoveredArea(list.Geometry())};
        shown.Destroy();
        RunFrames();
        return painted;
    };
    constexpr std::string_view face = R"(background="#222c44 #161d2d" border="white" borderWidth="3" radius="12")";
    struct Case {
        // The markup of the child put over the face, and whether the face may be cut because of
        // it.
        std::string_view Cover;
        bool IsCut;
    };
    // The first three covers are opaque and upright, one of them a grandchild. The others are
    // translucent by colour, by opacity or by tint, or are tilted, and so the face must stay whole
    // under them.
    const Case cases[]{
        {R"(<Box margin="10" background="#c2483a"/>)", true},
        {R"(<Box margin="6" background="#c2483a #5e1c1a" radius="30"/>)", true},
        {R"(<Box><Image margin="12" picture="P" radius="6"/></Box>)", true},
        {R"(<Box margin="10" background="#c2483a/0.5"/>)", false},
        {R"(<Box margin="10" background="#c2483a" opacity="0.5"/>)", false},
        {R"(<Box margin="30" background="#c2483a" tilt="20"/>)", false},
        {R"(<Image margin="12" picture="P" color="#ffffff80"/>)", false},
    };
    for (const auto& [cover, isCut] : cases) {
        // The face hides nothing from a sibling's child drawn over it in the same place.
        const auto [cut, cutArea] = paint(fmt::format(R"(<Box {}>{}</Box>)", face, cover));
        const auto [whole, wholeArea] = paint(fmt::format(R"(<Box {}/><Box>{}</Box>)", face, cover));
        // A margin of 10 in a box of 300 by 200 hides up to 280 by 180, or 50400 pixels, so 10000
        // separates a real cut from small differences in the triangles.
        EXPECT_EQ(cutArea < wholeArea - 10000, isCut) << cover;
        // A gradient cut into other triangles may round a step differently.
        int largest = 0;
        for (size_t i = 0; i < cut.Pixels.size(); ++i)
            largest = std::max(largest, std::abs(cut.Pixels[i] - whole.Pixels[i]));
        EXPECT_LE(largest, 1) << cover;
    }
}

TEST_F(Drawing, AFadeAroundTheFaceShowsTheWholeGlowButTheGlowsOwnDoesNot) {
    // Painted below in a box that is 4 larger on each side than a face of 140 by 180, which the
    // covered width of 4 takes back off.
    const Surface glow{.Radius = 12, .Shadow = 18, .Glow = red, .Covered = 4};
    const auto area = [&](float around, float own) {
        Begin();
        // The list carries both fades multiplied, while Paint is told only the glow's own. What
        // remains is the fade around it, which also makes the face translucent.
        List.Fade(around * own);
        glow.Paint(List, {96, 96, 148, 188}, own);
        return CoveredArea(List.Geometry());
    };
    // With only its own fade the glow is still hidden by an opaque face and is cut; with a fade
    // around it the face lets it through and the full area is drawn.
    EXPECT_LT(area(1, 0.5f), area(0.5f, 1) - 10000);
    EXPECT_FLOAT_EQ(area(0.5f, 1), area(0.5f, 0.5f));
}

TEST_F(Drawing, ALargeTranslucentRectangleShowsNoSeamsAtAnyScale) {
    for (const float scale : {1.0f, 0.667f, 1.37f}) {
        Begin(scale);
        // Half opacity exposes both faults: a pixel painted twice would read 0.75, and one left
        // out 0.
        List.AddRect({10.3f, 10.3f, 900, 500}, {.Fill = Color::White.WithAlpha(0.5f), .Radius = 12});
        const Bitmap picture = Render();
        // Starts past the rounded corner at the largest scale and ends before the bottom edge at
        // the smallest, which lies near 340.
        for (int i = 22; i < 330; ++i) ASSERT_THAT(picture.ColorAt(i, i), Is(Color{0.5f, 0.5f, 0.5f})) << i;
        for (int i = 16; i < 330; ++i) ASSERT_THAT(picture.ColorAt(i, 200), Is(Color{0.5f, 0.5f, 0.5f})) << i;
    }
}

TEST_F(Drawing, FlatAreasLookTheSameOnTheFirstFrameAsOnLaterOnes) {
    // A translucent rounded box on a gradient, both with flat middles large enough to be drawn by themselves.
    List.AddRect({0, 0, 1280, 720}, {red, blue, Gradient::Vertical});
    List.AddRect({40.4f, 30, 900, 500},
                 {.Fill = green.WithAlpha(0.6f), .Radius = 24, .BorderWidth = 3, .BorderColor = red});
    // Makes sure that the scene does use the plain batches, without which the comparison would
    // prove nothing.
    ASSERT_TRUE(
        std::ranges::any_of(List.Geometry().Batches, [](const auto& batch) { return batch.Page == Mesh2d::plain; }));
    // The same list is drawn twice, and the pixels must match exactly.
    const Bitmap first = Render();
    const Bitmap later = Render();
    EXPECT_EQ(first.Pixels, later.Pixels);
}

TEST_F(Drawing, OnlyAnOpaqueScreenfulDropsWhatLiesBehind) {
    const Rect screen{0, 0, 1280, 720};
    bool wasDrawn = false;
    // Its callback runs only if the drawing is kept, so it shows whether what lies behind was
    // dropped.
    List.AddCustom(screen, [&](const CustomArea&) { wasDrawn = true; });
    // None of these three hides everything: one fades to clear, one has round corners, and one is
    // a pixel too narrow.
    List.AddRect(screen, {red, Color::Clear});
    List.AddRect(screen, {.Fill = red, .Radius = 8});
    List.AddRect({0, 0, 1279, 720}, {red});
    // The same full rectangle fails to qualify when it is faded to 0.9 or when a clip leaves the
    // top row bare.
    for (const auto& change : std::vector<Action>{[&] { List.Fade(0.9f); }, [&] { List.Clip({0, 1, 1280, 720}); }}) {
        List.Push();
        change();
        List.AddRect(screen, {red});
        List.Pop();
    }
    EXPECT_FALSE(List.Geometry().IsOpaque);

    // Opaque, square and full size with no fade or clip, so all that came before can go, the
    // custom drawing included.
    List.AddRect(screen, {blue});
    EXPECT_TRUE(List.Geometry().IsStill());
    EXPECT_THAT(Render().ColorAt(0, 0), Is(blue));
    EXPECT_FALSE(wasDrawn);
}

TEST_F(Drawing, StateNestsAndIsUndone) {
    List.Push();
    List.Translate({100, 0});
    // Clips follow the translation: this one covers x from 100 to 150 and y from 0 to 50 on the
    // screen.
    List.Clip({0, 0, 50, 50});
    List.Push();
    List.Fade(0.5f);
    // A nested clip can only narrow the outer one. Together they leave x from 125 to 150, despite
    // the size of 500.
    List.Clip({25, 0, 500, 500});
    List.AddRect({-100, 0, 400, 400}, {red});
    List.Pop();
    // The inner Pop has ended the fade and the narrow clip, but the translation still holds. Green
    // turns to its grey weight of 0.59.
    List.Greyscale();
    List.AddRect({0, 0, 10, 10}, {green});
    List.Pop();
    // The last Pop has removed the translation, so the pivot is in screen coordinates. A clockwise
    // quarter turn takes the 80 by 10 bar to x from 290 to 300 and y from 100 to 180.
    List.Rotate(90, {300, 100});
    List.AddRect({300, 100, 80, 10}, {blue});
    const Bitmap picture = Render();

    EXPECT_THAT(picture.ColorAt(125, 49), Is(Color{0.5f, 0, 0}));
    // Just left of, right of and below the combined clip.
    for (const glm::ivec2 out : {glm::ivec2{124, 25}, {150, 25}, {130, 50}}) {
        EXPECT_THAT(picture.ColorAt(out.x, out.y), Is(Color::Black));
    }
    EXPECT_THAT(picture.ColorAt(105, 5), Is(Color{0.59f, 0.59f, 0.59f}));
    EXPECT_THAT(picture.ColorAt(295, 170), Is(blue));
}

TEST_F(Drawing, ARadialFillKeepsItsShareOfTheTurn) {
    struct Case {
        float Fraction;
        bool IsClockwise;
        std::string Quarters;  // clockwise from the top right
    };
    for (const auto& [fraction, isClockwise, quarters] : std::vector<Case>{{0, true, "...."},
                                                                           {0.25f, true, "x..."},
                                                                           {0.5f, true, "xx.."},
                                                                           {0.75f, true, "xxx."},
                                                                           {0.25f, false, "...x"},
                                                                           {0.75f, false, ".xxx"},
                                                                           {1, true, "xxxx"}}) {
        Begin();
        // The sweep starts at the top: a quarter taken anticlockwise fills the top left, the last
        // letter of the string.
        List.Sweep({50, 50}, fraction, isClockwise);
        List.AddRect({0, 0, 100, 100}, {red});
        const Bitmap picture = Render();
        std::string drawn;
        // The sample points follow the order of the letters: top right, bottom right, bottom left,
        // top left.
        for (const glm::ivec2 at : {glm::ivec2{75, 25}, {75, 75}, {25, 75}, {25, 25}}) {
            drawn += picture.ColorAt(at.x, at.y).R > 0.5f ? 'x' : '.';
        }
        EXPECT_EQ(drawn, quarters) << fraction;
    }
}

TEST_F(Drawing, TextFillsWhatWasMeasuredInItsMarkupsColourAndSurvivesAClearedAtlas) {
    const TextLayout text{Rich("<color=#ff0000>HHHH</color>"), {.Size = 40}};
    for (const float scale : {1.0f, 2.5f}) {
        // Clearing the atlas makes the list stale, since its glyphs are no longer where it expects
        // them; it has to be begun again before text is added.
        World::Get<Atlas>().Clear();
        EXPECT_TRUE(List.IsStale());
        Begin(scale);
        // Green is only the default colour, which the markup's red must replace. The outline is
        // blue and 3 wide.
        List.AddText({20, 20}, text, {green, blue, 3});
        const Bitmap picture = Render();

        const Rect ink = InkOf(picture, 0);
        // Ink is measured in pixels and the layout in units, so the scale is divided out first.
        EXPECT_NEAR(glm::distance(ink.Center() / scale, 20.0f + text.Size() / 2.0f), 0, 1.5f);
        EXPECT_NEAR(ink.Width / scale, text.Size().x, 8);
        // The outline adds 3 units on each side: 6 pixels at scale 1 and 15 at 2.5.
        EXPECT_NEAR(InkOf(picture, 2).Width, ink.Width + 6 * scale, 2);
        EXPECT_TRUE(InkOf(picture, 1).IsEmpty());
    }
}

TEST_F(Drawing, AMarkIsDrawnWhereItsFontPutsIt) {
    // The title font has no Q with a dot below, so it moves the dot, a mark, under the Q; drawn over it, a red Q leaves
    // only the dot green.
    const TextStyle title{.Face = Typeface::Title, .Size = 100};
    // The order matters, as the red letter has to cover the green one.
    List.AddText({20, 20}, TextLayout{"Q\u0323", title}, {green});
    List.AddText({20, 20}, TextLayout{"Q", title}, {red});
    const Bitmap picture = Render();
    const Rect letter = InkOf(picture, 0);
    const Rect mark = InkOf(picture, 1);
    // The Q's tail takes its middle a little to the right of its bowl's, under which the dot sits.
    EXPECT_GT(mark.Y, letter.Center().y);
    EXPECT_NEAR(mark.Center().x, letter.Center().x, 6);
}

TEST_F(Drawing, ABackdropFillsAnyBoxAndItsIconKeepsItsShape) {
    AddContent(R"(<Picture key="P" icon="shield" tint="#ff0000" backdrop="#0000ff" backdrop2="#0000c0"/>)");
    const auto inkIn = [&](const Rect& box) {
        Begin();
        List.AddPicture(box, *World::Get<Pictures>().Get("P"));
        const Bitmap picture = Render();
        // Both ends of the backdrop's gradient are bright enough in blue to count as ink, so the
        // bounds are those of the backdrop.
        EXPECT_EQ(InkOf(picture, 2), box);
        return InkOf(picture, 0);
    };
    const Rect inSquare = inkIn({10, 10, 100, 100});
    const Rect inWide = inkIn({10, 10, 400, 100});

    EXPECT_GT(inSquare.Height, 50);
    // Four times the width must not stretch the icon. It stays centred, at 10 + 400 / 2 = 210.
    EXPECT_EQ(inWide.Size(), inSquare.Size());
    EXPECT_NEAR(inWide.Center().x, 210, 2);
}

TEST_F(Drawing, FiguresArePaintedOnceAndSpillOntoFurtherPages) {
    int paintings = 0;
    World::Get<Pictures>().SetFigurePainter([&](const Element& entry, int width, int height) {
        ++paintings;
        Bitmap bitmap{width, height};
        for (size_t i = 0; i < bitmap.Pixels.size(); i += 4) {
            // Gives each figure its own shade of red, from 0 to 200, by which the drawn strips are
            // recognised.
            bitmap.Pixels[i] = static_cast<uint8_t>(entry.Int("figure") * 40);
            bitmap.Pixels[i + 3] = 255;
        }
        return bitmap;
    });
    for (int i = 0; i < 6; ++i) AddContent(fmt::format(R"(<Picture key="P{0}" figure="{0}"/>)", i));
    // The second round asks for the same pictures at the same sizes and must find them already
    // painted.
    for (int round = 0; round < 2; ++round) {
        Begin();
        for (int i = 0; i < 6; ++i) {
            // Each picture lies 20 to the right of the one before, which leaves a strip of that
            // width showing; the check below samples the middle of each strip.
            List.AddPicture({i * 20.0f, 0, 1100, 700}, *World::Get<Pictures>().Get(fmt::format("P{}", i)));
        }
    }
    const Bitmap picture = Render();

    EXPECT_EQ(paintings, 6);
    EXPECT_GT(World::Get<Atlas>().PageCount(), 1);
    for (int i = 0; i < 6; ++i) EXPECT_THAT(picture.ColorAt(i * 20 + 10, 300), Is(Color::Bytes(i * 40, 0, 0)));
}

TEST_F(Drawing, WhatWasUploadedEarlySurvivesTheTexturesGrowing) {
    const Picture& icon = *World::Get<Pictures>().Icon("cog");
    List.AddPicture({20, 20, 64, 64}, icon);
    const Rect before = InkOf(Render(), 0);
    // Makes sure that there is a visible icon to compare.
    ASSERT_GT(before.Width, 32);

    // A large picture makes the atlas need more room after the icon has been uploaded. The old
    // list still points at the icon's place, so it must not move or vanish.
    World::Get<Atlas>().Subject(icon, {900, 900});
    const Rect after = InkOf(Render(), 0);
    EXPECT_EQ(after.Origin(), before.Origin());
    EXPECT_EQ(after.Size(), before.Size());
}

TEST_F(Drawing, AFullAtlasStartsAfreshUnlessOneFrameNeedsItAll) {
    World::Get<Pictures>().SetFigurePainter([](const Element&, int width, int height) {
        return Bitmap{width, height};
    });
    AddContent(R"(<Picture key="P" figure="Any"/>)");
    const Picture& figure = *World::Get<Pictures>().Get("P");
    Atlas& atlas = World::Get<Atlas>();
    atlas.Trim();
    for (int frame = 0; frame < 3; ++frame) {
        // Widths that differ by one make five separate entries. Each frame asks for the same five,
        // so an atlas that started afresh whenever it was full would do so again and again, and
        // its generation would pass 1.
        for (int page = 0; page < 5; ++page) atlas.Subject(figure, {1100 + page, 1100});
        atlas.Trim();
        EXPECT_EQ(atlas.Generation(), 1);
    }
}

TEST_F(Drawing, TheAtlasPacksSmallPicturesBesideLargeOnesWithoutOverlap) {
    World::Get<Pictures>().SetFigurePainter([](const Element&, int width, int height) {
        Bitmap bitmap{width, height};
        std::fill(bitmap.Pixels.begin(), bitmap.Pixels.end(), uint8_t{255});
        return bitmap;
    });
    AddContent(R"(<Picture key="P" figure="Any"/>)");
    const Picture& figure = *World::Get<Pictures>().Get("P");
    Atlas& atlas = World::Get<Atlas>();
    atlas.Clear();
    std::vector<Atlas::Region> regions{atlas.Subject(figure, {900, 900})};
    // Widths from 20 to 96 and heights from 10 to 55 combine into 200 different sizes, so no entry
    // is reused.
    for (int i = 0; i < 200; ++i) regions.push_back(atlas.Subject(figure, {20 + i % 20 * 4, 10 + i / 20 * 5}));
    // Too wide to fit beside the large picture, so it must go below it.
    regions.push_back(atlas.Subject(figure, {1900, 300}));

    EXPECT_EQ(atlas.PageCount(), 1);
    const Rect page{0, 0, Atlas::pageSide, Atlas::pageSide};
    // The page's top left corner, up to the glow and its margin, belongs to the atlas itself and
    // must stay free of pictures.
    const Rect fixtures{0, 0, Atlas::glow.Right() + 1, Atlas::glow.Bottom() + 1};
    for (size_t i = 0; i < regions.size(); ++i) {
        // With the margin that keeps filtering from reaching a neighbour.
        const Rect area = regions[i].Area.Grown(1);
        // An area equal to its own intersection with the page lies wholly inside it.
        EXPECT_EQ(area.Intersection(page), area) << i;
        EXPECT_TRUE(area.Intersection(fixtures).IsEmpty()) << i;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(area.Intersection(regions[j].Area.Grown(1)).IsEmpty()) << i << " and " << j;
        }
    }
    // Rows count, since the page's texture grows with them.
    for (size_t i = 1; i + 1 < regions.size(); ++i) EXPECT_LE(regions[i].Area.Bottom(), 902) << i;
    // The wide picture starts right under the tall one, so no rows are wasted on the small ones.
    EXPECT_LE(regions.back().Area.Y, 903);
}

TEST_F(Drawing, EveryBuiltInPictureResolves) {
    // Goes through the library's own entries, so a newly added picture is covered without a change
    // here.
    for (const Element* entry : World::Get<ContentLibrary>().All("Picture")) {
        EXPECT_NE(World::Get<Pictures>().Get(entry->Text("key")), nullptr);
    }
}

TEST(Bitmap, KeepsOpacityThroughAFileAndShrinksToTheMean) {
    Bitmap bitmap{3, 1};
    // Three pixels of four bytes each: opaque red, half-clear green and fully clear.
    bitmap.Pixels = {240, 0, 0, 255, 0, 60, 0, 120, 0, 0, 0, 0};
    const TemporaryFolder folder;
    bitmap.SavePng(folder.Path() / "a.png");
    EXPECT_EQ(Bitmap::LoadPng(folder.Path() / "a.png").Pixels, bitmap.Pixels);
    // Each new pixel averages one and a half old ones. The first takes red 240 / 1.5 = 160, green
    // 30 / 1.5 = 20 and opacity (255 + 60) / 1.5 = 210. Colours are averaged as stored, not
    // weighted by opacity again.
    EXPECT_THAT(bitmap.Shrunk(2, 1).Pixels, testing::ElementsAre(160, 20, 0, 210, 0, 20, 0, 40));
    EXPECT_THROW(Bitmap::LoadPng(folder.Path() / "none.png"), std::runtime_error);
}

TEST_F(Drawing, FaultyPicturesAreLoggedAndNoFileLeavesTheContent) {
    // An unknown icon, a path that climbs out of the content folder and an absolute path; the key
    // "Absent" below has no entry at all.
    AddContent(R"(<Picture key="Typo" icon="no-such-icon"/><Picture key="Out" file="../icons.tsv"/>
                  <Picture key="Rooted" file="/etc/passwd"/>)");
    for (const char* key : {"Absent", "Typo", "Out", "Rooted"}) {
        // The lookup comes first because it logs the error that the next line expects.
        EXPECT_EQ(World::Get<Pictures>().Get(key), nullptr);
        ExpectError(key);
    }
}

TEST_F(Drawing, ClippedCardsShareOneDrawCallAndCustomDrawingKeepsItsPlace) {
    const TextLayout caption{"Card", {}};
    for (int i = 0; i < 100; ++i) {
        // The quotient is the row and the remainder the column: card 37 is in row 3, column 7, at
        // (490, 210).
        const auto [row, column] = std::div(i, 10);
        const Rect box{static_cast<float>(column) * 70, static_cast<float>(row) * 70, 64, 64};
        List.Push();
        // Each card has a clip of its own, so the single draw call counted below shows that
        // neither a clip nor a change between shapes, pictures and text splits the batch.
        List.Clip(box.Grown(-2));
        List.AddRect(box, {.Fill = blue, .Radius = 8, .ShadowColor = Color::Black, .ShadowBlur = 4});
        List.AddPicture(box, *World::Get<Pictures>().Icon("shield"));
        List.AddText(box.Origin(), caption);
        List.Pop();
    }
    // The counter keeps running, so only the difference across one rendering means anything.
    const uint64_t before = gl::DrawCallCount();
    Render();
    EXPECT_EQ(gl::DrawCallCount() - before, 1);

    // Not undone, so it also holds for the custom drawing, which keeps its full bounds but is
    // visible only up to x = 30, a width of 20.
    List.Clip({0, 0, 30, 700});
    List.AddCustom({10, 10, 50, 50}, [](const CustomArea& area) {
        EXPECT_EQ(area.Bounds, (PixelRect{10, 10, 50, 50}));
        EXPECT_EQ(area.Visible, (PixelRect{10, 10, 20, 50}));
        area.Target.Clear(red);
    });
    // Recorded after the custom drawing, to show that ordinary shapes still work once it has drawn
    // to the target itself.
    List.AddRect({0, 0, 5, 5}, {green});
    const Bitmap picture = Render();
    EXPECT_THAT(picture.ColorAt(20, 20), Is(red));
    EXPECT_THAT(picture.ColorAt(2, 2), Is(green));
}

}  // namespace
}  // namespace engine

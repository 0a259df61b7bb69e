/*
 * Tests the 3D view from the camera's arithmetic to finished pixels: projection, presses, anchored
 * boxes, layers, fading, scenery, fog and particles. The fixture's camera stands ten units from
 * the origin, so the places of most pixels follow from 36 units of screen to one of the world,
 * around the middle at (640, 360). Tests build a scene from markup, let time run where something
 * has to move, and then read single pixels of a capture. Changes to the camera or the renderer are
 * made between captures, so that the same scene shows both states.
 */
#include "engine/platform/window.h"
#include "engine/render/gl/gl.h"
#include "engine/render/pictures/pictures.h"
#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/mesh/palette.h"
#include "engine/render3d/mesh/shape_reader.h"
#include "engine/render3d/particles/particles.h"
#include "engine/render3d/scenery/scenery.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/collider.h"
#include "engine/render3d/view/world_frame.h"
#include "engine/render3d/world_renderer.h"
#include "engine/ui/box.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ViewTest : public EngineTest {
protected:
    /// One unit at the origin is 36 on the screen.
    Camera& Eye =
        Show("<Camera position='0 0 10' lookAt='0' fov='90' minAspect='1.7' background='black'/>").Get<Camera>();
};

TEST_F(ViewTest, ProjectsPointsAndCastsRaysBackThroughThem) {
    const Vec3 point{2, 1, 0};
    const Vec2 onScreen = Eye.WorldToScreen(point).value();
    // From the middle (640, 360), two units right and one up give 640 + 72 and 360 - 36.
    EXPECT_LT(glm::distance(onScreen, Vec2{712, 324}), 0.01f);
    const Ray ray = Eye.ScreenPointToRay(onScreen);
    // The length of this cross product is the point's distance from the ray, scaled by the length
    // of the direction.
    EXPECT_LT(glm::length(glm::cross(point - ray.Origin, ray.Direction)), 0.01f);
    // The eye is at z = 10 and looks towards the origin, so this point is behind it and has no
    // place on the screen.
    EXPECT_FALSE(Eye.WorldToScreen({0, 0, 11}));

    Eye.Shake(0.3f);
    EXPECT_NE(Eye.WorldToScreen(point), onScreen);
    Run(1);
    // Compared exactly: a shake that has died away must leave nothing behind.
    EXPECT_EQ(Eye.WorldToScreen(point), onScreen);

    Resize(800, 800);
    // At a square size the view would be narrower than minAspect, so 1.7 holds: half the width is
    // 10 * 1.7 = 17 units, and that point lands on the right edge.
    EXPECT_NEAR(Eye.WorldToScreen({17, 0, 0})->x, 1280, 0.1f) << "a narrow screen keeps the sides in view";
}

TEST_F(ViewTest, APressGoesToTheNearestColliderThatListensAndIsSeen) {
    // The ray through the middle meets Deaf first, then Near, then Far. Deaf has no listener and
    // lets the press through, and Aside lies off the ray.
    Node& scene = Show(R"(<Node>
                            <Collider id="Far" size="4"/>
                            <Collider id="Near" position="0 0 4" rotation="0 45 0" layer="3"/>
                            <Collider id="Deaf" position="0 0 6"/>
                            <Collider id="Aside" position="5 0 5"/>
                          </Node>)");
    std::vector<std::string> presses;
    for (const std::string name : {"Far", "Near", "Aside"}) {
        // The name is captured by copy, because the loop's variable is gone by the time a press
        // arrives.
        scene.FindNamed(name)->Get<Collider>().Pressed.Add(scene, [&, name](WorldPress press) {
            presses.push_back(press.IsOverInterface ? name + " covered" : name);
        });
    }
    const auto pressMiddle = [&] {
        for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up})
            App.Send(PointerEvent{kind, {640, 360}});
    };
    pressMiddle();
    // Clears the bit of layer 3, so Near is no longer seen and the press goes on to Far.
    Eye.CullingMask = ~(1u << 3);
    pressMiddle();
    // A box over the whole screen does not stop the press; it only marks it as over the interface.
    Show("<Box anchor='fill' background='panel'/>");
    pressMiddle();
    EXPECT_THAT(presses, ElementsAre("Near", "Far", "Far covered"));
}

TEST_F(ViewTest, AnAnchoredBoxFollowsItsPlaceAndHidesBehindTheCamera) {
    Node& unit = Show("<Node><WorldAnchor id='Bar' position='0 2 0' width='60' height='10'/></Node>");
    unit.LocalPosition = {5, 0, 0};
    RunFrames();
    const Rect rect = Find("#Bar").Get<Box>().ScreenRect();
    // The anchor is at (5, 2, 0), so the middle of the box's lower edge belongs at 640 + 180 and
    // 360 - 72.
    EXPECT_LT(glm::distance(Vec2{rect.Center().x, rect.Bottom()}, Vec2{820, 288}), 1);
    unit.LocalPosition.z = 20;
    RunFrames();
    EXPECT_FALSE(IsVisible("#Bar"));
}

TEST_F(ViewTest, DrawsEachShapeInItsOwnColourAndOnlyInItsOwnView) {
    Show(R"(<Node>
              <Shape position="-4 0 0" color="#ff0000"><box size="2" glow="1"/></Shape>
              <Shape position="4 0 0" color="#00ff00"><box size="2" glow="1"/></Shape>
              <Shape position="0 4 0" layer="5"><box size="2" glow="1"/></Shape>
              <WorldView anchor="top-left" width="200" height="200">
                <Camera position="0 0 5" lookAt="0"/>
                <Shape color="#0000ff"><box size="2" glow="1"/></Shape>
              </WorldView>
            </Node>)");
    // Leaves only layer 0 in view, which hides the shape on layer 5; that one would have shown at
    // 360 - 144 = 216.
    Eye.CullingMask = 1;
    const Bitmap picture = App.Capture();
    EXPECT_EQ(picture.ColorAt(496, 360), Color::Bytes(255, 0, 0));
    EXPECT_EQ(picture.ColorAt(784, 360), Color::Bytes(0, 255, 0));
    EXPECT_EQ(picture.ColorAt(100, 100), Color::Bytes(0, 0, 255));
    // The blue shape stands at the origin of its own view, so the main view must stay empty here.
    EXPECT_EQ(picture.ColorAt(640, 360), Color::Black);
    EXPECT_EQ(picture.ColorAt(640, 216), Color::Black);
}

TEST_F(ViewTest, AViewThatFadesDarkStaysSolidAndShowsOnlyItsNearestFaces) {
    // A red box behind a blue one, in a view at half its opacity over white.
    Show(R"(<Box anchor="fill" background="#ffffff">
              <WorldView anchor="top-left" width="200" height="200" opacity="0.5" fade="dark">
                <Camera position="0 0 5" lookAt="0" fov="90"/>
                <Shape color="#0000ff"><box size="2" glow="1"/></Shape>
                <Shape position="0 0 -2" color="#ff0000"><box size="4" glow="1"/></Shape>
              </WorldView>
            </Box>)");
    const auto expectNear = [](Color shown, Color expected) {
        const auto channels = [](Color color) { return Vec4{color.R, color.G, color.B, color.A}; };
        // Leaves room for rounding, as half of 255 is not a whole number.
        EXPECT_LT(glm::distance(channels(shown), channels(expected)), 0.03f) << shown.ToHex();
    };
    // Smooth edges draw the view apart and lay it down whole; the lowest quality draws each mesh straight on.
    for (const int quality : {2, 0}) {
        SCOPED_TRACE(quality);
        World::Get<WorldRenderer>().QualityLevel = quality;
        const Bitmap picture = App.Capture();
        expectNear(picture.ColorAt(100, 100), Color{0, 0, 0.5f});
        // In this view the front of the blue box reaches 25 pixels from the middle and that of the
        // red one 40. So 32 above the middle only red shows, and 80 above it only the white box
        // behind the view.
        expectNear(picture.ColorAt(100, 68), Color{0.5f, 0, 0});
        expectNear(picture.ColorAt(100, 20), Color::White);
    }
}

TEST_F(ViewTest, ATallPhotographIsPaintedInBandsThatJoinWithoutASeam) {
    auto box = std::make_shared<Mesh>();
    ShapeReader{*box, Palette{}}.Add({"box", {{"size", "2"}, {"color", "#ff0000"}, {"glow", "1"}}});
    // Enlarged three times and twice; the box spans the middle three fifths of the rows and every column.
    for (const auto& [width, height] : {std::pair{30, 250}, std::pair{40, 700}}) {
        SCOPED_TRACE(height);
        WorldFrame frame;
        // At a height of 250 the scale is 75 pixels to a unit, so the box of size 2 covers 150
        // rows, from 50 to 200.
        frame.View = Projection::Flat(height * 0.3f, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        frame.Add({box, {}});
        World::Get<Window>().BeginFrame();
        const Bitmap picture = World::Get<WorldRenderer>().Photograph(frame, width, height);
        ASSERT_EQ(picture.Height, height);
        for (int row = 0; row < height; ++row) {
            // Negative inside the box and positive outside: for a height of 250, row 50 gives -0.5
            // and row 49 gives 0.5. Rows that close to the edge are skipped, since smoothing may
            // mix their colours.
            const float fromEdge = std::abs(row + 0.5f - height * 0.5f) - height * 0.3f;
            if (std::abs(fromEdge) < 1.5f) continue;
            const Color expected = fromEdge < 0 ? Color{1, 0, 0} : Color::Clear;
            for (const int column : {0, width / 2, width - 1}) ASSERT_EQ(picture.ColorAt(column, row), expected) << row;
        }
    }
}

TEST_F(ViewTest, KeptSceneryFollowsItsLightAndLayerCutsOffWhatIsBuriedAndGrowsAgainWhenSwitchedBackOn) {
    AddContent(R"(<Atmosphere key="Red" horizon="#ff0000" sky="#ff0000" zenith="#ff0000"/>
                  <Atmosphere key="Blue" horizon="#0000ff" sky="#0000ff" zenith="#0000ff"/>)");
    Node& scene = Show(R"(<Node>
                            <Scenery id="Land" atmosphere="Red" layer="8"/>
                            <Lighting id="Mood" atmosphere="Blue" active="false"/>
                            <Shape color="#00ff00"><box size="4" glow="1"/></Shape>
                          </Node>)");
    // Frames run before the capture, so that what was just switched on or off has taken effect.
    const auto colorAfterAFrame = [&](int y) {
        RunFrames();
        return App.Capture().ColorAt(640, y);
    };
    EXPECT_EQ(colorAfterAFrame(320), Color::Bytes(0, 255, 0));
    // Without the land the box would reach down to row 450, so red at 400 shows that its lower
    // part is buried.
    EXPECT_EQ(colorAfterAFrame(400), Color::Bytes(255, 0, 0));
    // Switched off, it lets its land go; back on, the same land is grown again.
    scene.FindNamed("Land")->SetActive(false);
    EXPECT_NE(colorAfterAFrame(400), Color::Bytes(255, 0, 0));
    scene.FindNamed("Land")->SetActive(true);
    EXPECT_EQ(colorAfterAFrame(400), Color::Bytes(255, 0, 0));
    scene.FindNamed("Mood")->SetActive(true);
    // Asked three times, because scenery that is kept from frame to frame must take the new light
    // and hold it.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(colorAfterAFrame(200), Color::Bytes(0, 0, 255));
    // The land is on layer 8, which this mask leaves out, so its sky goes too and the camera's
    // black background is left.
    Eye.CullingMask = 1;
    EXPECT_EQ(colorAfterAFrame(200), Color::Black);
}

TEST_F(ViewTest, SceneryLeftUndrawnForASecondLetsItsLandGoAndGrowsTheSameAgain) {
    Scenery& land = Show(R"(<Scenery biome="Forest" seed="5"/>)").Get<Scenery>();
    const auto submit = [&] {
        WorldFrame frame;
        land.Submit(frame);
        return frame.Backdrop.at(1).Model;
    };
    // Held weakly, so that the test does not itself keep the land alive; the frame that held it
    // ends with the lambda.
    std::weak_ptr<const Mesh> ground = submit();
    const size_t vertices = ground.lock()->Vertices.size();
    ASSERT_GT(vertices, 0u);
    // Drawn as often as a still screen is, it keeps its land.
    for (int draw = 0; draw < 8; ++draw) {
        Run(0.25f);
        EXPECT_EQ(submit(), ground.lock());
    }
    Run(1.5f);
    EXPECT_TRUE(ground.expired());
    // Only the size is compared, as the old mesh is gone by now.
    EXPECT_EQ(submit()->Vertices.size(), vertices);
}

TEST_F(ViewTest, FogHidesTheFarAndTheDarkenedCornersCanBeSwitchedOff) {
    AddContent(R"(<Atmosphere key="Haze" fog="#ff0000" fogRange="1 2 1"/>)");
    Show(R"(<Node>
              <Lighting atmosphere="Haze"/>
              <Shape position="-4 0 0"><box size="2"/></Shape>
              <Shape><box size="1"/></Shape>
            </Node>)");
    // Against white, even a slight darkening of the corners can be seen.
    Eye.Background = Color::White;
    const Bitmap fogged = App.Capture();
    // Both boxes are nearly as deep in the view, 9 and 9.5 units from the eye. What sets them
    // apart is that this one stands 4 units from the middle of the scene.
    EXPECT_EQ(fogged.ColorAt(496, 360), Color::Bytes(255, 0, 0));
    EXPECT_NE(fogged.ColorAt(640, 360), Color::Bytes(255, 0, 0));
    EXPECT_NE(fogged.ColorAt(4, 4), Color::White);

    World::Get<WorldRenderer>().PostProcessing = false;
    EXPECT_EQ(App.Capture().ColorAt(4, 4), Color::White);
}

TEST_F(ViewTest, TheInterfacePaintedAmidTheWorldLeavesItToDrawWhereItDid) {
    // The first picture of a figure is drawn with GL, which here comes while the world is being drawn.
    World::Get<Pictures>().SetFigurePainter([](const Element&, int width, int height) {
        const gl::RenderTarget target{width, height};
        target.AsSurface().Clear(Color::White);
        // Leaves a viewport of one pixel behind. If the renderer took it over, the rest of the
        // world would be drawn into that pixel.
        target.AsSurface().SetViewport({0, 0, 1, 1});
        return Bitmap{width, height};
    });
    AddContent(R"(<Picture key="Portrait" figure="Any"/>)");
    Eye.Background = Color::White;
    const Color corner = App.Capture().ColorAt(4, 4);
    // The corner must differ from the plain background, or the comparison below would also hold
    // for a picture that lost its darkening.
    ASSERT_NE(corner, Color::White);
    Show(R"(<Image picture="Portrait" anchor="center" size="40"/>)");
    EXPECT_EQ(App.Capture().ColorAt(4, 4), corner);
}

TEST_F(ViewTest, ASpriteCoversInItsOwnColourAndOnlyWhereItsShapeIs) {
    Eye.Background = Color::White;
    Show(R"(<Particles>
              <emit count="1" life="100" speed="0" sprite="disc" size="4" colors="#0000ff" glow="0" fade="0 0"/>
            </Particles>)");
    Run(0.1f);
    const Bitmap picture = App.Capture();
    EXPECT_EQ(picture.ColorAt(640, 360), Color::Bytes(0, 0, 255));
    // A corner of the sprite's square, outside its disc.
    EXPECT_EQ(picture.ColorAt(640 + 60, 360 + 60), Color::White);
}

TEST_F(ViewTest, ParticlesBurstPauseDieAwayAndThinOutAtLowQuality) {
    Node& node = Show(R"(<Particles autoplay="false">
                           <emit count="5" delay="0.5" life="1"/>
                           <Particles id="Stream" autoplay="false"><emit rate="10" loop="true" life="1"/></Particles>
                         </Particles>)");
    auto& burst = node.Get<Particles>();
    const auto& stream = node.FindNamed("Stream")->Get<Particles>();
    EXPECT_FALSE(burst.IsPlaying());
    burst.Play();
    Run(0.3f);
    // The delay is half a second, so nothing is out after 0.3 and all five are after 0.7.
    EXPECT_EQ(burst.ParticleCount(), 0);
    Run(0.4f);
    burst.Pause();
    Run(3);
    // The pause lasts three times as long as a particle lives, so a paused particle does not age.
    EXPECT_EQ(burst.ParticleCount(), 5);

    burst.Play();
    Run(3);
    // The burst counts as finished although the looping stream nested in it still runs.
    EXPECT_FALSE(burst.IsPlaying());
    // Ten a second, each living one second, settle at about ten.
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);
    burst.Stop();
    // Longer than one life, so the last particles of the stream have died as well; stopping the
    // outer node stops the nested one too.
    Run(1.2f);
    EXPECT_FALSE(stream.IsPlaying());

    World::Get<WorldRenderer>().QualityLevel = 0;
    burst.Play();
    Run(3);
    EXPECT_NEAR(stream.ParticleCount(), 5, 1) << "the lowest quality halves a stream";
}

}  // namespace
}  // namespace engine

/*
 * Drives Animator through its parameters and checks the clip, pose and events that result. A test
 * sets triggers, numbers or flags, lets frames run so that the controller's rules are applied, and
 * then reads the outcome. Most tests show a figure with a controller; the last one animates plain
 * boxes from rules and clips written inside the element.
 */
#include "engine/render3d/figure/animator.h"

#include "engine/render3d/figure/figure.h"
#include "engine/ui/box.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    Animator& ShowSquire(const std::string& controller) {
        return Show("<Figure figure='Squire' controller='" + controller + "'/>").Get<Animator>();
    }
};

TEST_F(AnimatorTest, EachKindOfParameterChoosesAClip) {
    AddContent(R"(<Controller key="Test" base="Monster">
                    <on float="speed" min="0.5" play="run"/> <on int="action" is="3" play="spin"/>
                    <on trigger="Go" from="run" play="thrust"/> <on trigger="Go" play="attack"/>
                  </Controller>)");
    // "Howl" and "Fly Forward" match no rule written above, so they show that the base controller
    // still applies. A speed of 0.4 stays under the minimum of 0.5. In the "thrust" case, speed
    // must bring in "run" before "Go" is weighed, though both are set before the same frame.
    const std::pair<std::function<void(Animator&)>, std::string> cases[]{
        {[](Animator& animator) { animator.SetTrigger("Howl"); }, "buff"},
        {[](Animator& animator) { animator.SetBool("Fly Forward", true); }, "run"},
        {[](Animator& animator) { animator.SetInteger("action", 3); }, "spin"},
        {[](Animator& animator) { animator.SetFloat("speed", 0.4f); }, "idle"},
        {[](Animator& animator) { animator.SetTrigger("unknown"); }, "idle"},
        {[](Animator& animator) { animator.SetTrigger("Go"); }, "attack"},
        {[](Animator& animator) { animator.SetFloat("speed", 1), animator.SetTrigger("Go"); }, "thrust"},
        {[](Animator& animator) { animator.SetTrigger("Go"), animator.ResetTrigger("Go"); }, "idle"},
    };
    for (const auto& [set, clip] : cases) {
        // A new figure for each case, so that no parameter is left over from the one before.
        Animator& animator = ShowSquire("Test");
        set(animator);
        RunFrames();
        EXPECT_EQ(animator.CurrentClip(), clip);
    }
}

TEST_F(AnimatorTest, ABlowIsFinishedBeforeTheLoopThatWasAskedFor) {
    Animator& animator = ShowSquire("Warblade");
    animator.SetInteger("action", 3);
    Run(0.2f);
    animator.SetInteger("action", 2);
    // By now 0.4 seconds have passed and the new action was asked for halfway, yet the blow goes
    // on.
    Run(0.2f);
    EXPECT_EQ(animator.CurrentClip(), "attack");
    Run(0.4f);
    EXPECT_EQ(animator.CurrentClip(), "run");
}

TEST_F(AnimatorTest, TheDeadStayDownUntilSwitchedOnAgain) {
    Animator& animator = ShowSquire("SkeletonWarrior");
    const Node& head = animator.GetNode().Get<Figure>().Attachment("head");
    const float standing = head.Position().y;
    animator.SetTrigger("Death");
    // Both triggers wait for the same frame; the later "Idle" must not raise the dead.
    animator.SetTrigger("Idle");
    Run(3);
    EXPECT_LT(head.Position().y, standing / 2);

    animator.SetActive(false);
    animator.SetActive(true);
    RunFrames();
    EXPECT_NEAR(head.Position().y, standing, 0.05f);
}

TEST_F(AnimatorTest, MovesBoxesAndFiresEachEventOnceAtItsSpeed) {
    Node& cover = Show(R"(<Box component="Animator" speed="2">
                            <on trigger="on" play="open"/>
                            <clip name="open" length="2" end="hold">
                              <key t="2" Door.move="80 0 0" self.opacity="0.5"/>
                              <event t="0" name="Began"/> <event t="2" name="Ended"/>
                            </clip>
                            <Box id="Door" width="10" height="10"/>
                          </Box>)");
    std::vector<std::string> events;
    cover.Get<Animator>().EventFired.Add(cover, [&](const std::string& name) { events.push_back(name); });
    cover.Get<Animator>().SetTrigger("on");
    // At speed 2 this is 1.6 seconds into the clip, short of the event at 2. The next run goes
    // well past the end, where "hold" keeps the last key's pose and no event may fire twice.
    Run(0.8f);
    EXPECT_THAT(events, ElementsAre("Began"));
    Run(1);
    EXPECT_THAT(events, ElementsAre("Began", "Ended"));
    EXPECT_EQ(cover.FindNamed("Door")->Get<Box>().GetPose().Offset, Vec2(80, 0));
    EXPECT_EQ(cover.Get<Box>().Opacity(), 0.5f);
}

}  // namespace
}  // namespace engine

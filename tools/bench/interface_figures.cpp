/*
 * Measures the interface's cost in three ways: a resting frame against a panel's first frame,
 * scrolling a long list against a short one, and the draw calls of one full panel. Each
 * measurement builds its own Stage, a world with the layouts below, and advances it by fixed
 * steps, so the frames do not depend on the machine's speed. The two times are divided by a
 * baseline from the same run; the draw calls are a plain count.
 */
#include "tools/bench/interface_figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/content/content_library.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl.h"
#include "engine/render/interface_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/virtual_list.h"

namespace bench {
namespace {

using namespace engine;

constexpr int runs = 15;

// Code below looks up the ids `Name` and `Tiles` and uses the result unchecked, so a rename here
// must be made there too.
constexpr std::string_view layouts = R"(<Layouts>
  <Layout key="BenchTile">
    <Row class="tile" gap="4" padding="4">
      <Image icon="two-coins" color="gold" size="24"/>
      <Label id="Name" class="small" grow="1"/>
      <Button class="small" text="Buy"/>
    </Row>
  </Layout>
  <Layout key="BenchPanel">
    <Panel title="Store" close="Close"><Grid id="Tiles" columns="6" gap="8"/></Panel>
  </Layout>
  <Layout key="BenchList"><VirtualList cell="400 72" Item="BenchTile"/></Layout>
</Layouts>)";

/// A world with the interface and nothing else.
class Stage {
public:
    // The member `_world` is constructed before this body runs, so the World::Get calls here
    // already have a world.
    Stage() {
        World::Get<Window>();
        RegisterUi(World::Get<Registry>());
        World::Get<ContentLibrary>().AddXml(layouts, "benchmark");
    }

    /// All of a frame but the GL calls.
    const DrawList& RunFrame() {
        _world.Step(1 / 60.0f);
        return World::Get<Canvas>().Draw();
    }

    void ComeToRest() {
        // Thirty steps of 1/60 s are half a second of the world's time.
        for (int frame = 0; frame < 30; ++frame) RunFrame();
    }

    // Texts repeat after fifty, so item 4999 reads "Item 49" and the long list shows the same
    // texts as the short one.
    static void Fill(Node& tile, int index) {
        tile.FindNamed("Name")->Get<Label>().SetText(fmt::format("Item {}", index % 50));
    }

    /// Sixty tiles of five widgets each.
    Node& BuildPanel() const {
        Node& panel = Instantiate("BenchPanel", _world.Root());
        for (int i = 0; i < 60; ++i) Fill(Instantiate("BenchTile", *panel.FindNamed("Tiles")), i);
        return panel;
    }

private:
    World _world;
};

// The result is the quickest resting frame over the quickest first frame: 0.2 ms against 4 ms
// gives 0.05.
double IdleFrame() {
    Stage stage;
    double first = std::numeric_limits<double>::max();
    double idle = first;
    for (int run = 0; run < runs; ++run) {
        Node& panel = stage.BuildPanel();
        // One run only, since a second frame of the same panel would no longer be its first.
        first = std::min(first, BestSeconds(1, [&] { stage.RunFrame(); }));
        stage.ComeToRest();
        idle = std::min(idle, BestSeconds(runs, [&] { stage.RunFrame(); }));
        panel.Destroy();
        // This frame follows the panel's removal untimed, so that it is not counted in the next
        // round's first frame.
        stage.RunFrame();
    }
    return idle / first;
}

/// The quickest of `journeys` journeys through a list of `count` items.
double ScrollingSeconds(int count, int journeys) {
    Stage stage;
    auto& list = Instantiate("BenchList", World::Current().Root()).Get<VirtualList>();
    list.SetItems(list, count, Stage::Fill);
    stage.ComeToRest();
    // Both lists make the same journey, which the short one can hold, about their middles.
    constexpr int frames = 40;
    constexpr float step = 12;
    // With a range of 1000, start is (1000 - 480) / 2 = 260: the offset falls from 740 to 260 and
    // climbs back to 728 in 80 frames. A range under 480 would make start negative.
    const float start = (list.ScrollRange().y - frames * step) / 2;
    return BestSeconds(journeys, [&] {
        for (int frame = -frames; frame < frames; ++frame) {
            list.SetScrollOffset({0, start + step * static_cast<float>(std::abs(frame))});
            stage.RunFrame();
        }
    });
}

// A ratio near 1 means that a frame's cost does not grow with the item count. Each length gets 10
// rounds of 6 journeys, and every round starts from a new stage.
double LongList() {
    // In turns, so that a busy spell of the machine falls on both.
    constexpr int rounds = 10;
    constexpr int journeys = 6;
    double longList = std::numeric_limits<double>::max();
    double shortList = longList;
    for (int round = 0; round < rounds; ++round) {
        longList = std::min(longList, ScrollingSeconds(5000, journeys));
        shortList = std::min(shortList, ScrollingSeconds(50, journeys));
    }
    return longList / shortList;
}

double PanelDraws() {
    Stage stage;
    stage.BuildPanel();
    stage.ComeToRest();
    const gl::Surface surface = World::Get<Window>().BeginFrame();
    // Read after BeginFrame, so that only the calls made from here to the end of Draw are counted.
    const uint64_t before = gl::DrawCallCount();
    World::Get<InterfaceRenderer>().Draw(stage.RunFrame(), surface);
    return static_cast<double>(gl::DrawCallCount() - before);
}

}  // namespace

void AddInterfaceFigures(Figures& figures) {
    figures.push_back({"idle-frame", 0.1, IdleFrame});
    figures.push_back({"long-list", 1.25, LongList});
    figures.push_back({"panel-draws", 50, PanelDraws});
}

}  // namespace bench

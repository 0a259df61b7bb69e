// Draws contact sheets of the 3D content, and prints what each row shows. docs/content.md describes its use.

#include <fmt/format.h>

#include <cstdlib>

#include "engine/content/content_library.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl.h"
#include "engine/render3d/figure/animator.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/figure/portrait.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/world_renderer.h"
#include "engine/scene/registry.h"
#include "tools/sheet/contact_sheet.h"

namespace {

using namespace engine;
using sheet::ContactSheet;

/// Half bright and half dark, since an effect has to read on both.
constexpr std::string_view EffectBackdrop = R"(<Layout key="EffectBackdrop"><Shape>
  <box size="10 0.1 60" at="-5 -0.05 0" color="#a9c468" glow="1"/>
  <box size="10 0.1 60" at="5 -0.05 0" color="#2b2f42" glow="1"/>
</Shape></Layout>)";

/// Holds what one picture shows, and takes it away again.
class Set {
public:
    // Flushes at once, because the next picture may be shot in a new set and must not show this
    // one.
    ~Set() {
        _root.Destroy();
        World::Current().FlushDestroyed();
    }

    Node& Root() const { return _root; }
    // The figure hangs below the set's root, so the reference is good only as long as the set.
    Figure& AddFigure(const std::string& key, float turn, Vec3 position = Vec3{0}) const {
        Node& node = Instantiate("Figure", {{"figure", key}}, _root);
        node.LocalRotation = FromEuler({0, turn, 0});
        node.LocalPosition = position;
        return node.Get<Figure>();
    }

private:
    Node& _root = World::Current().Root().AddChild("Set");
};

// Splits the time into equal steps of at most a sixtieth of a second that add up to the whole:
// 0.08 s is 4.8 frames, so 5 steps of 0.016 s.
void Pass(float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds * 60));
    for (int frame = 0; frame < frames; ++frame) World::Current().Step(seconds / frames);
}

/// Figures up to a person's size share one scale, so that they can be compared.
void ShootFigure(ContactSheet& sheet, std::string caption, const Figure& figure) {
    // The camera's distance grows with the room while its angle stays the same. A figure 1.5 high
    // needs 1.725 and gets the common 1.9; one 2 high gets 2.3 and is seen from further off.
    const float room = std::max(figure.Height() * 1.15f, 1.9f);
    sheet.Shoot(std::move(caption), Vec3{0, 1.5f, 4} * room, {0, room * 0.45f, 0}, 16);
}

void DrawCostumes(ContactSheet& sheet, const Element& entry) {
    const Set set;
    Figure& figure = set.AddFigure(entry.Text("key"), 35);
    for (int costume = 0; costume < figure.CostumeCount(); ++costume) {
        figure.SetCostume(costume);
        // One short step runs between the change of costume and the reading of the model, so both
        // the triangle count and the picture come after it.
        Pass(0.01f);
        const size_t triangles = figure.Model()->GetMesh()->Indices.size() / 3;
        ShootFigure(sheet, fmt::format("{}/{}({})", figure.Key(), costume, triangles), figure);
    }
}

void DrawSides(ContactSheet& sheet, const Element& entry) {
    // Four turns fill the four columns of this kind, so each figure has a row to itself, with its
    // key on the first picture only.
    for (const float turn : {0, 50, 90, 200}) {
        const Set set;
        ShootFigure(sheet, turn == 0 ? entry.Text("key") : "", set.AddFigure(entry.Text("key"), turn));
    }
}

void DrawClips(ContactSheet& sheet, const Element& entry) {
    constexpr int Frames = 6;
    for (const auto& [name, clip] : World::Get<ModelLibrary>().FigureOf({entry.Text("key")})->Clips) {
        const Set set;
        Figure& figure = set.AddFigure(entry.Text("key"), 65);
        figure.GetNode().Get<Animator>().Play(name);
        for (int frame = 0; frame < Frames; ++frame) {
            // Six steps of Length / 6.5 stop short of the clip's end, where a looping clip would
            // be back at its start. A clip of 1.3 s is shown at 0.2 s, 0.4 s and so on up to 1.2
            // s.
            Pass(clip->Length / (Frames + 0.5f));
            ShootFigure(sheet, frame == 0 ? name : "", figure);
        }
    }
}

void DrawPortrait(ContactSheet& sheet, const Element& entry) {
    // A picture entry without a figure adds nothing to the sheet.
    if (entry.Has("figure")) sheet.Add(entry.Text("key"), PaintPortrait(entry, sheet.Cell().x, sheet.Cell().y));
}

void DrawEffect(ContactSheet& sheet, const Element& entry) {
    const Set set;
    set.AddFigure("Squire", 60);
    Instantiate("EffectBackdrop", set.Root());
    Node& effect = Instantiate("Particles", {{"effect", entry.Text("key")}}, set.Root());
    effect.LocalPosition.y = entry.Float("hangs");
    std::string caption = entry.Text("key");
    // These are the gaps between pictures, not times from the start: the effect is seen at 0.08,
    // 0.2, 0.4, 0.7 and 1.2 s. The exchange empties the caption after the first.
    for (const float seconds : {0.08f, 0.12f, 0.2f, 0.3f, 0.5f}) {
        Pass(seconds);
        sheet.Shoot(std::exchange(caption, ""), {0, 5.5f, 12}, {0, 1.05f, 0}, 15);
    }
}

void DrawScenery(ContactSheet& sheet, const Element& entry) {
    const Set set;
    Instantiate(World::Get<ContentLibrary>().Expand(entry).Children.at(0), set.Root());
    // The stock camera comes in only when the entry has brought none, so a scene with its own
    // camera is shown through that.
    if (!Camera::Main()) Instantiate("BattlefieldCamera", set.Root());
    for (const Vec3 place : {Vec3{-7, 0, -0.75f}, Vec3{-1, 0, 0.75f}, Vec3{1, 0, -0.75f}, Vec3{7, 0, 0.75f}}) {
        set.AddFigure("Squire", place.x < 0 ? 60 : -60, place);
    }
    Pass(0.1f);
    // Read after the step, so that the picture follows wherever the camera then stands. Shoot
    // wants a point to look at, and one unit ahead is enough, as only the direction counts.
    const Node& camera = Camera::Main()->GetNode();
    sheet.Shoot(entry.Text("key"), camera.Position(), camera.Position() + camera.Forward(),
                Camera::Main()->FieldOfView);
}

// One kind of sheet: the name given on the command line, the tag of the content entries it goes
// through, its grid, and the function that adds the pictures of one entry.
struct SheetKind {
    std::string_view Name;
    std::string_view Tag;
    glm::ivec2 Cell;
    int Columns;
    void (*Draw)(ContactSheet&, const Element&);
};

// Columns go with the number of pictures an entry adds: clips add 6 to rows of 12 and effects 5 to
// rows of 10, so two fit a row. Keep them in step when changing either.
const SheetKind Kinds[]{
    {"figures", "Figure", {200, 220}, 8, DrawCostumes}, {"sides", "Figure", {360, 400}, 4, DrawSides},
    {"clips", "Figure", {140, 150}, 12, DrawClips},     {"portraits", "Picture", {128, 128}, 12, DrawPortrait},
    {"effects", "Effect", {160, 160}, 10, DrawEffect},  {"scenes", "Scene", {640, 360}, 3, DrawScenery},
    {"layouts", "Layout", {1280, 720}, 1, DrawScenery},
};

// A star counts only at the end: "Sq*" takes "Squire", and "*" alone takes every key.
bool Matches(std::string_view key, std::string_view pattern) {
    return pattern.ends_with('*') ? key.starts_with(pattern.substr(0, pattern.size() - 1)) : key == pattern;
}

void DrawSheet(const SheetKind& kind, const std::string& file, std::span<const std::string> patterns) {
    World::Get<Window>().BeginFrame();
    // Has to come before any effect is drawn, as DrawEffect makes the backdrop by this key.
    World::Get<ContentLibrary>().AddXml(EffectBackdrop, "dunmarrow-sheet");
    ContactSheet sheet{kind.Cell, kind.Columns};
    // Pictures follow the order of the patterns, and an entry that fits two of them is drawn
    // twice.
    for (const std::string& pattern : patterns) {
        for (const Element* entry : World::Get<ContentLibrary>().All(kind.Tag)) {
            const std::string key = entry->Text("key");
            // Each entry has its own guard, so that one that fails does not keep the others off
            // the sheet.
            if (Matches(key, pattern)) Guarded(key, [&] { kind.Draw(sheet, *entry); });
        }
    }
    sheet.Save(file);
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments{values, values + count};
    // Needs the program's name, a kind, a file and at least one key. Too few arguments and an
    // unknown kind both end up at the end of Kinds, and so at the usage text.
    const SheetKind* kind = count < 4 ? std::end(Kinds) : std::ranges::find(Kinds, arguments[1], &SheetKind::Name);
    if (kind == std::end(Kinds)) {
        fmt::print(stderr,
                   "usage: dunmarrow-sheet figures|sides|clips|portraits|effects|scenes|layouts FILE KEY|PREFIX*...\n");
        return EXIT_FAILURE;
    }
    // Never used by name, but it has to live through all the World::Get calls below.
    const World world;
    // The window comes first so that its GL context ends last.
    World::Get<Window>();
    RegisterRender3d(World::Get<Registry>());
    const bool isSaved =
        Guarded("dunmarrow-sheet", [&] { DrawSheet(*kind, arguments[2], std::span{arguments}.subspan(3)); });
    return isSaved ? EXIT_SUCCESS : EXIT_FAILURE;
}

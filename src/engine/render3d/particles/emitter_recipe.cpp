/*
 * Reads `<emit>` elements into recipes with their defaults filled in. `ReadEffect` gathers the
 * layers of an effect, builds one palette from all of them and constructs a recipe for each
 * emitter; the constructor merges in the preset and enforces the limits that `Emitter` counts on.
 */
#include "engine/render3d/particles/emitter_recipe.h"

#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/particles/sprite_sheet.h"
#include "engine/render3d/reading.h"

namespace engine {

EmitterRecipe::EmitterRecipe(const Element& emit, const Palette& palette) {
    std::vector<const Element*> layers;
    if (emit.Has("preset")) layers = Lineage("Emitter", emit.Text("preset"));
    layers.push_back(&emit);
    Attributes given = MergedAttributes(layers);
    // Already used above and read nowhere below, so it would fail `RequireAllRead`.
    given.Remove("preset");

    Sprite = SpriteSheet::BuiltIn(given.Text("sprite", "glow"));
    if (given.Has("icon")) Sprite = World::Get<SpriteSheet>().Icon(given.Text("icon"));
    if (given.Has("part")) {
        // The part is wrapped in a `<use>` inside a holder, so that it is read like any other
        // content.
        Element holder;
        holder.Children.emplace_back("use", Attributes{{"part", given.Text("part")}});
        Solid = World::Get<ModelLibrary>().MeshOf(holder);
    }
    // The words stand in the order of the enumerators; change both together, as with `from` below.
    Faces = given.Choice("facing", {"camera", "ground", "upright", "motion"}, Facing::Camera);
    Glow = given.Float("glow", 0.6f);
    for (const std::string& color : SplitWords(given.Text("colors", "main"))) Colors.push_back(palette.Resolve(color));
    Growth = given.Floats("grow");
    // `Along` needs at least one stop, and an empty attribute gives none.
    if (Colors.empty()) Colors.push_back(Color::White);
    if (Growth.empty()) Growth.push_back(1);
    Fade = given.GetVec2("fade", {0.1f, 0.4f});
    Opacity = given.Float("opacity", 1);
    Size = given.GetVec2("size", Vec2{0.3f});
    Stretch = given.Float("stretch", 1);
    Angle = given.GetVec2("angle");
    Spin = given.GetVec2("spin");
    Front = given.Float("front");

    Count = given.Int("count");
    Rate = given.Float("rate");
    Delay = given.Float("delay");
    // Must stay above zero, because a looping emitter takes its time modulo the duration.
    Duration = std::max(given.Float("duration", 1), 0.02f);
    Loops = given.Bool("loop");
    StartsWarm = given.Bool("warm");
    // Both ends stay above zero, since progress is age divided by life.
    Life = glm::max(given.GetVec2("life", Vec2{1}), 0.01f);

    From = given.Choice("from", {"point", "sphere", "ring", "disc", "box"}, Source::Point);
    At = given.GetVec3("at");
    Travel = given.GetVec3("travel");
    Radius = given.Float("radius", 0.3f);
    BoxSize = given.GetVec3("box", Vec3{1});
    Direction = given.GetVec3("direction", {0, 1, 0});
    Spread = given.Float("spread");
    Speed = given.GetVec2("speed");
    Outward = given.Float("outward");
    Gravity = given.Float("gravity");
    Drag = given.Float("drag");
    Orbit = given.Float("orbit");
    Wander = given.Float("wander");
    Trails = given.Bool("trail");
    // A direction of no length could not be normalized when particles spawn.
    if (glm::length(Direction) == 0) throw ContentError("the direction has no length");
    RequireAllRead(given);
}

std::vector<EmitterRecipe> ReadEffect(std::string_view key, const Element* own) {
    std::vector<const Element*> layers;
    if (!key.empty()) layers = Lineage("Effect", key);
    if (own) layers.push_back(own);

    Palette palette;
    // Set before the layers are added, so that `main`, the default of `colors`, resolves even in
    // an effect that has no palette.
    palette.Set("main", "white");
    palette.Set("light", "white");
    palette.Set("dark", "main*0.5");
    // All layers add their colors before any emitter is read, so a later layer can recolor the
    // emitters of an earlier one.
    for (const Element* layer : layers) palette.AddFrom(*layer);

    std::vector<EmitterRecipe> recipes;
    for (const Element* layer : layers) {
        for (const Element& child : layer->Children) {
            if (child.Tag == "emit") ReadingAt(child, [&] { recipes.emplace_back(child, palette); });
        }
    }
    // Taken from the last element of the lineage alone, yet it lowers every emitter, also those
    // from `own`: with 0.5, a height of 1 becomes 0.5.
    const float hangs = key.empty() ? 0 : Lineage("Effect", key).back()->Float("hangs");
    for (EmitterRecipe& recipe : recipes) recipe.At.y -= hangs;
    return recipes;
}

}  // namespace engine

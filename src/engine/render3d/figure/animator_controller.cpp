/*
 * Folds a chain of elements into one start clip, one rule list and one clip table. The key
 * constructor looks the chain up and hands it to the layer constructor, which turns `<on>`
 * children into rules. Later layers replace the start and clips of earlier ones and put their
 * rules in front.
 */
#include "engine/render3d/figure/animator_controller.h"

#include <limits>

#include "engine/render3d/reading.h"

namespace engine {
namespace {

AnimatorRule ReadRule(const Element& on) {
    using Cause = AnimatorCause;
    constexpr float Endless = std::numeric_limits<float>::max();
    AnimatorRule rule;
    // The first of these attributes that is present decides; with none, the parameter stays empty
    // and the check below throws.
    if (on.Has("trigger")) {
        rule = {Cause::Trigger, on.Text("trigger")};
    } else if (on.Has("reset")) {
        rule = {Cause::Reset, on.Text("reset")};
    } else if (on.Has("bool")) {
        const float value = on.Bool("is", true) ? 1 : 0;
        rule = {Cause::Value, on.Text("bool"), value, value};
    } else if (on.Has("int")) {
        rule = {Cause::Value, on.Text("int"), on.Float("is"), on.Float("is")};
    } else if (on.Has("float")) {
        rule = {Cause::Value, on.Text("float"), on.Float("min", -Endless), on.Float("max", Endless)};
    }
    rule.From = on.Words("from");
    rule.Clips = on.Words("play");
    rule.IsFinal = on.Bool("final");
    if (rule.Parameter.empty() || rule.Clips.empty()) throw ContentError("a rule names a parameter and a clip to play");
    RequireAllRead(on);
    return rule;
}

}  // namespace

AnimatorController::AnimatorController(std::string_view key) : AnimatorController(Lineage("Controller", key)) {}

AnimatorController::AnimatorController(const std::vector<const Element*>& layers) {
    for (const Element* layer : layers) {
        Start = layer->Text("start", Start);
        ReadClips(*layer, Clips);
        auto place = Rules.begin();
        for (const Element& child : layer->Children) {
            // A later layer's rules keep their own order: a, b and then c, d give c, d, a, b.
            // Inserting may move the storage, so the place is renewed from the result.
            if (child.Tag == "on") ReadingAt(child, [&] { place = Rules.insert(place, ReadRule(child)) + 1; });
        }
    }
}

}  // namespace engine

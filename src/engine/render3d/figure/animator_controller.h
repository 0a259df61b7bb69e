#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render3d/figure/clip.h"

namespace engine {

enum class AnimatorCause { Trigger, Reset, Value };

/// One `<on>` of a controller: which clip a parameter asks for.
struct AnimatorRule {
    AnimatorCause When = AnimatorCause::Trigger;
    std::string Parameter;
    /// The values that it answers to, both ends included.
    float Least = 0;
    float Most = 0;
    /// If any, one of them must be playing or be the loop to return to.
    std::vector<std::string> From;
    /// One is picked at random.
    std::vector<std::string> Clips;
    /// Nothing takes over afterwards.
    bool IsFinal = false;
};

/// A `<Controller>` with its bases worked in.
struct AnimatorController {
    /// Throws `ContentError`.
    explicit AnimatorController(std::string_view key);
    /// From the `<on>` and `<clip>` children of any elements; a later one holds over an earlier.
    explicit AnimatorController(const std::vector<const Element*>& layers);

    std::string Start = "idle";
    std::vector<AnimatorRule> Rules;
    /// For what the figure has no clip of its own.
    AnimationClips Clips;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render3d/figure/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

struct AnimationClip;
struct AnimatorController;
struct AnimatorRule;
enum class AnimatorCause;

/// Plays key-framed clips, chosen by a `<Controller>` from the parameters that code sets. It moves the bones of its
/// node's `Figure`, or else the nodes below it, in the world or in the interface.
///
/// Parameters take effect in the next frame, in the order set; one that the controller does not know does nothing.
/// Switching the node off and on starts it afresh.
class Animator : public Component {
public:
    /// Throws `ContentError` for an unknown key.
    void SetController(std::string_view key);

    void SetTrigger(std::string_view name);
    /// Withdraws a trigger that has not taken effect yet.
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Starts a clip now, whatever the controller says. Tells whether there is such a clip.
    bool Play(std::string_view name);
    /// Empty while none plays.
    const std::string& CurrentClip() const { return _playing.Name; }

    float Speed = 1;
    /// Each `<event>` of a clip, by name, as the clip passes it.
    Event<const std::string&> EventFired;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Playback {
        std::string Name;
        std::shared_ptr<const AnimationClip> Clip;
        float Time = 0;
        /// Unlike the time, it never wraps or stops.
        float Age = 0;
    };

    struct Signal {
        AnimatorCause Is;
        std::string Name;
        float Value = 0;
    };

    /// A node that clips have moved, and where it stood before.
    struct MovedNode {
        Handle<Node> Target;
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
        float Opacity = 1;
    };

    void Step(float seconds);
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
    bool Matches(const AnimatorRule& rule, const Signal& signal) const;
    void Obey(const Signal& signal);
    void Request(const std::string& name);
    void Advance(float seconds);
    void ApplyPoses();
    void MoveNode(const std::string& name, const BonePose& pose);

    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, float, std::less<>> _values;
    std::vector<Signal> _signals;
    Playback _playing;
    /// The loop that a passing clip returns to.
    std::string _restingClip;
    bool _isFinal = false;
    NamedPoses _poses;
    NamedPoses _fadingFrom;
    std::map<std::string, MovedNode> _movedNodes;
};

}  // namespace engine

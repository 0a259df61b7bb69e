/*
 * Plays named clips by posing a figure's bones or, without a figure, named nodes. Triggers and
 * values are queued when set; Step picks a first clip if none plays, obeys the queue in order
 * through the controller's rules, moves time on and writes the poses. A looping clip that plays
 * becomes the resting one, to which a clip with the Return ending goes back. During a fade the new
 * clip is mixed with the poses shown when it began.
 */
#include "engine/render3d/figure/animator.h"

#include "engine/render3d/figure/animator_controller.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/reading.h"
#include "engine/ui/box.h"

namespace engine {
namespace {

using Ending = AnimationClip::Ending;

// Turns blend the short way round: 350 to 10 degrees starts from -10 and covers 20 degrees.
BonePose Blended(const BonePose& from, const BonePose& to, float share) {
    // A clip that ends on a whole turn must not unwind it.
    const Vec3 turn = from.Turn - 360.0f * glm::round((from.Turn - to.Turn) / 360.0f);
    return {Lerp(from.Move, to.Move, share), Lerp(turn, to.Turn, share), Lerp(from.Scale, to.Scale, share),
            Lerp(from.Opacity, to.Opacity, share)};
}

}  // namespace

void Animator::Configure(const Attributes& attributes) {
    Speed = attributes.Float("speed", 1);
    const Element& own = *GetNode().Source();
    const auto isOwn = [](const Element& child) { return child.Tag == "on" || child.Tag == "clip"; };
    // An element with a start, or with on or clip children, gets a controller to itself, built on
    // the named one's lineage; otherwise the library's is used.
    if (own.Has("start") || std::ranges::any_of(own.Children, isOwn)) {
        std::vector<const Element*> layers;
        if (own.Has("controller")) layers = Lineage("Controller", own.Text("controller"));
        layers.push_back(&own);
        _controller = std::make_shared<AnimatorController>(layers);
    } else if (own.Has("controller")) {
        SetController(own.Text("controller"));
    }
}

void Animator::SetController(std::string_view key) {
    _controller = World::Get<ModelLibrary>().ControllerOf(key);
}

void Animator::SetTrigger(std::string_view name) {
    _signals.push_back({AnimatorCause::Trigger, std::string{name}});
}

void Animator::ResetTrigger(std::string_view name) {
    // Takes back triggers not yet obeyed, but keeps values, then sends a reset that rules can
    // match.
    std::erase_if(_signals,
                  [&](const Signal& signal) { return signal.Is != AnimatorCause::Value && signal.Name == name; });
    _signals.push_back({AnimatorCause::Reset, std::string{name}});
}

void Animator::SetFloat(std::string_view name, float value) {
    _values[std::string{name}] = value;
    _signals.push_back({AnimatorCause::Value, std::string{name}, value});
}

float Animator::GetFloat(std::string_view name) const {
    const auto value = _values.find(name);
    return value == _values.end() ? 0 : value->second;
}

void Animator::OnEnable() {
    Step(0);
}

void Animator::OnDisable() {
    _signals.clear();
    _values.clear();
    // With no clip playing, ApplyPoses clears each pose, which puts bones and nodes back at rest.
    _playing = {};
    _restingClip.clear();
    _isFinal = false;
    ApplyPoses();
}

void Animator::OnFrame() {
    Step(DeltaTime());
}

void Animator::Step(float seconds) {
    // A figure may be given its model long after its animator has started.
    if (!_playing.Clip) Play(_controller ? _controller->Start : "idle");
    // The queue is emptied first. Signals sent by an event while the clip advances wait for the
    // next step.
    for (const Signal& signal : std::exchange(_signals, {})) Obey(signal);
    if (!_playing.Clip) return;
    // Once a clip has ended and its fade is over, nodes without a figure are no longer written, so
    // other code can move them.
    const bool isSettled = _playing.Clip->End != Ending::Loop && _playing.Time >= _playing.Clip->Length;
    if (isSettled && _fadingFrom.empty() && !GetNode().Find<Figure>()) return;
    Advance(seconds * std::max(Speed, 0.0f));
    ApplyPoses();
}

std::shared_ptr<const AnimationClip> Animator::FindClip(std::string_view name) const {
    const Figure* figure = GetNode().Find<Figure>();
    for (const AnimationClips* clips :
         {figure && figure->Model() ? &figure->Model()->Clips : nullptr, _controller ? &_controller->Clips : nullptr}) {
        if (!clips) continue;
        if (const auto clip = clips->find(name); clip != clips->end()) return clip->second;
    }
    return nullptr;
}

bool Animator::Matches(const AnimatorRule& rule, const Signal& signal) const {
    const auto isCurrent = [&](const std::string& clip) { return clip == _playing.Name || clip == _restingClip; };
    return rule.When == signal.Is && rule.Parameter == signal.Name && signal.Value >= rule.Least &&
           signal.Value <= rule.Most && (rule.From.empty() || std::ranges::any_of(rule.From, isCurrent));
}

void Animator::Obey(const Signal& signal) {
    if (!_controller || _isFinal) return;
    for (const AnimatorRule& rule : _controller->Rules) {
        if (!Matches(rule, signal)) continue;
        Request(rule.Clips[RandomRange(0, static_cast<int>(rule.Clips.size()))]);
        // Set after Request, because Play clears it. While it is set, signals are ignored until
        // the next Play or OnDisable.
        _isFinal = rule.IsFinal;
        return;
    }
}

void Animator::Request(const std::string& name) {
    const std::shared_ptr<const AnimationClip> clip = FindClip(name);
    if (!clip) return;
    if (clip == _playing.Clip && clip->End != Ending::Return) return;
    const bool isPassing =
        _playing.Clip && _playing.Clip->End == Ending::Return && _playing.Time < _playing.Clip->Length;
    // A loop asked for during a returning clip waits as the resting clip and starts when that one
    // ends.
    if (clip->End == Ending::Loop && isPassing) {
        _restingClip = name;
    } else {
        Play(name);
    }
}

bool Animator::Play(std::string_view name) {
    const std::shared_ptr<const AnimationClip> clip = FindClip(name);
    if (!clip) return false;
    // The fade starts from the poses last shown, even halfway through another fade, so nothing
    // jumps.
    _fadingFrom = _playing.Clip && clip->Fade > 0 ? _poses : NamedPoses{};
    _playing = {std::string{name}, clip};
    _isFinal = false;
    if (clip->End == Ending::Loop) _restingClip = _playing.Name;
    return true;
}

void Animator::Advance(float seconds) {
    // Held here because Play below replaces the playing clip while this one's cues are still to be
    // fired.
    const std::shared_ptr<const AnimationClip> clip = _playing.Clip;
    const float from = _playing.Time;
    const float to = _playing.Time += seconds;
    _playing.Age += seconds;
    if (to >= clip->Length) {
        _playing.Time = clip->End == Ending::Loop ? std::fmod(to, clip->Length) : clip->Length;
        if (clip->End == Ending::Return) Play(std::string{_restingClip});
    }
    for (const AnimationClip::Cue& cue : clip->Events) {
        // A cue at the new time waits for the next step, except that one at the very end fires as
        // the clip ends. With a length of 1 and a step from 0.9 to 1.2, a loop fires the cues at
        // 0.95 and 0.1. A cue fires at most once a step.
        const bool isPassed = cue.Time >= from && from < clip->Length && (cue.Time < to || to >= clip->Length);
        const bool isPassedAgain = clip->End == Ending::Loop && cue.Time < to - clip->Length;
        if (isPassed || isPassedAgain) EventFired(cue.Name);
    }
}

void Animator::ApplyPoses() {
    Figure* figure = GetNode().Find<Figure>();
    if (figure && !figure->Model()) return;
    // Targets stay in the list when reset, so what the new clip does not move goes back to rest.
    for (auto& [target, pose] : _poses) pose = {};
    if (const AnimationClip* clip = _playing.Clip.get()) {
        clip->Sample(_playing.Time, figure ? &figure->Model()->Bones : nullptr, _poses);
        if (_playing.Age >= clip->Fade) _fadingFrom.clear();
        if (!_fadingFrom.empty()) {
            for (auto& [target, pose] : _poses) pose = Blended(_fadingFrom[target], pose, _playing.Age / clip->Fade);
        }
    }
    if (figure) return figure->Model()->Bones.Assign(_poses, figure->Poses);
    for (const auto& [target, pose] : _poses) MoveNode(target, pose);
}

void Animator::MoveNode(const std::string& name, const BonePose& pose) {
    MovedNode& moved = _movedNodes[name];
    // The rest place is noted once, at the first move, and poses are added to it, so they do not
    // pile up. A name not found is looked for again next time.
    if (!moved.Target) {
        Node* node = name == "self" ? &GetNode() : GetNode().FindNamed(name);
        if (!node) return;
        moved = {node, node->LocalPosition, node->LocalRotation, node->LocalScale};
    }
    Node& node = *moved.Target;
    if (Box* box = node.Find<Box>())
        return box->SetPose({Vec2{pose.Move}, Vec2{pose.Scale}, pose.Turn.z, pose.Opacity});
    node.LocalPosition = moved.Position + pose.Move;
    node.LocalRotation = moved.Rotation * FromEuler(pose.Turn);
    node.LocalScale = moved.Scale * pose.Scale;
    Drawable* drawable = node.Find<Drawable>();
    // Written only when the opacity changes, so a tint set elsewhere holds in between.
    if (drawable && pose.Opacity != moved.Opacity) drawable->Tint.A = moved.Opacity = pose.Opacity;
}

}  // namespace engine

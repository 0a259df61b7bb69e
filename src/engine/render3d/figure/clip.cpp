/*
 * Turns `<clip>` elements into key-framed tracks and works out the poses they give at a moment.
 * Reading gathers keys by target and channel, then closes the ends of each track, so that sampling
 * needs no case for the way a clip ends. The caller wraps the time of a loop; beyond its last key
 * a track just holds the last value.
 */
#include "engine/render3d/figure/clip.h"

#include "engine/render3d/reading.h"

namespace engine {
namespace {

using Channel = ClipTrack::Channel;
using Ease = ClipTrack::Ease;

// All run from 0 to 1. Progress 0.25 gives 0.15625 for smooth, 0.0625 for in, 0.4375 for out and
// 0.25 for linear.
float Eased(float progress, Ease ease) {
    switch (ease) {
        case Ease::Smooth: return glm::smoothstep(0.0f, 1.0f, progress);
        case Ease::In: return progress * progress;
        case Ease::Out: return progress * (2 - progress);
        case Ease::Linear: break;
    }
    return progress;
}

/// `name` is "head" or "head.move".
ClipTrack& TrackFor(std::vector<ClipTrack>& tracks, const std::string& name) {
    const size_t dot = name.find('.');
    const std::string target = name.substr(0, dot);
    const Attributes suffix{{"channel", dot == name.npos ? "turn" : name.substr(dot + 1)}};
    const Channel channel = suffix.Choice("channel", {"turn", "move", "scale", "opacity"}, Channel::Turn);
    for (ClipTrack& track : tracks) {
        if (track.Target == target && track.Drives == channel) return track;
    }
    return tracks.emplace_back(ClipTrack{target, channel});
}

void ReadKey(const Element& key, std::vector<ClipTrack>& tracks, Ease defaultEase) {
    const float time = key.Float("t");
    const Ease ease = key.Choice("ease", {"smooth", "linear", "in", "out"}, defaultEase);
    for (const auto& entry : key.Entries()) {
        if (entry.Name == "t" || entry.Name == "ease") continue;
        TrackFor(tracks, entry.Name).Keys.push_back({time, key.GetVec3(entry.Name), ease});
    }
}

/// Gives the track a key at or beyond each end of the clip.
void CloseEnds(ClipTrack& track, const AnimationClip& clip, Ease ease) {
    auto& keys = track.Keys;
    // Stable, so two keys at one time keep their written order and make a jump: the value travels
    // to the first and goes on from the second.
    std::ranges::stable_sort(keys, {}, &ClipTrack::Key::Time);
    const ClipTrack::Key first = keys.front(), last = keys.back();
    if (clip.End == AnimationClip::Ending::Loop) {
        // Each end borrows the key from across the seam: with length 2 and keys at 0.5 and 1.5,
        // they land at -0.5 and 2.5. Both stretches over the seam arrive with the same ease, so
        // times 0 and 2 give the same value.
        keys.insert(keys.begin(), {last.Time - clip.Length, last.Value, ease});
        keys.push_back({first.Time + clip.Length, first.Value, first.Arrival});
        return;
    }
    const Vec3 rest{track.Drives == Channel::Scale || track.Drives == Channel::Opacity ? 1.0f : 0.0f};
    if (first.Time > 0) keys.insert(keys.begin(), {0, rest, ease});
    // A hold gets no closing key, because Apply keeps the last value after the last key.
    if (clip.End == AnimationClip::Ending::Return && last.Time < clip.Length) keys.push_back({clip.Length, rest, ease});
}

}  // namespace

void ClipTrack::Apply(float time, bool isMirrored, BonePose& pose) const {
    // This is the first key later than `time`, so the one before it is at or before `time` and the
    // division below is never by zero.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    Vec3 value = next == Keys.end() ? Keys.back().Value : next->Value;
    if (next != Keys.begin() && next != Keys.end()) {
        const Key& last = *(next - 1);
        value = glm::mix(last.Value, value, Eased((time - last.Time) / (next->Time - last.Time), next->Arrival));
    }
    switch (Drives) {
        case Channel::Turn: pose.Turn = isMirrored ? value * Vec3{1, -1, -1} : value; break;
        case Channel::Move: pose.Move = isMirrored ? value * Vec3{-1, 1, 1} : value; break;
        case Channel::Scale: pose.Scale = value; break;
        case Channel::Opacity: pose.Opacity = value.x; break;
    }
}

AnimationClip::AnimationClip(const Element& clip)
    : Length(std::max(clip.Float("length", 1), 0.001f)),
      Fade(clip.Float("fade", 0.1f)),
      End(clip.Choice("end", {"return", "loop", "hold"}, Ending::Return)) {
    const Ease ease = clip.Choice("ease", {"smooth", "linear", "in", "out"}, Ease::Smooth);
    for (const Element& child : clip.Children) {
        if (child.Tag == "event") {
            Events.push_back({std::min(child.Float("t"), Length), child.Text("name")});
        } else {
            ReadKey(child, Tracks, ease);
        }
    }
    // This waits for all children, since the keys of one track may be spread over them.
    for (ClipTrack& track : Tracks) CloseEnds(track, *this, ease);
}

void AnimationClip::Sample(float time, const Skeleton* skeleton, NamedPoses& poses) const {
    for (const ClipTrack& track : Tracks) {
        // A bone that really has this name is moved as itself; only a missing one is split into
        // two sides.
        if (skeleton && track.Target.ends_with('s') && skeleton->Find(track.Target) < 0) {
            const std::string stem = track.Target.substr(0, track.Target.size() - 1);
            track.Apply(time, false, poses[stem + 'L']);
            track.Apply(time, true, poses[stem + 'R']);
        } else {
            track.Apply(time, false, poses[track.Target]);
        }
    }
}

void ReadClips(const Element& holder, AnimationClips& clips) {
    for (const Element& child : holder.Children) {
        if (child.Tag != "clip") continue;
        ReadingAt(child, [&] {
            // The clip is built before the map is touched, so if its constructor throws, the entry
            // of that name stays as it was.
            clips[child.Text("name")] = std::make_shared<AnimationClip>(child);
            RequireAllRead(child);
        });
    }
}

}  // namespace engine

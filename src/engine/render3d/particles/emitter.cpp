/*
 * Simulates the particles of one recipe and hands them to the frame as sprites or solid meshes.
 * `Start` resets the clock, `Advance` moves and ages the particles, removes the spent ones and
 * then lets `Emit` spawn new ones, and `Submit` works out their look from age without changing
 * them. Positions are kept in the node's space and become world positions only in `Submit`.
 */
#include "engine/render3d/particles/emitter.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/view/world_frame.h"

namespace engine {
namespace {

using Source = EmitterRecipe::Source;
using Facing = EmitterRecipe::Facing;

constexpr size_t MaxParticles = 400;
constexpr float Turn = glm::two_pi<float>();

float Pick(Vec2 range) {
    return glm::mix(range.x, range.y, RandomRange(0.0f, 1.0f));
}

/// A direction at most that many degrees from +y.
Vec3 PickDirection(float spread) {
    // Equal slices of a sphere's height have equal area, so picking y evenly spreads directions
    // evenly over the cap. A spread of 0 gives +y alone, 180 the whole sphere.
    const float y = Pick({std::cos(glm::radians(spread)), 1});
    const float across = std::sqrt(std::max(1 - y * y, 0.0f)), angle = Pick({0, Turn});
    return {across * std::sin(angle), y, across * std::cos(angle)};
}

// Blends between evenly spaced stops: with three stops, progress 0.75 gives place 1.5, halfway
// from the second to the third. Needs at least one stop and a progress from 0 to 1; at 1 the last
// stop is blended with itself.
template <class T>
T Along(const std::vector<T>& stops, float progress) {
    const float place = progress * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    return glm::length(vector) > 1e-5f ? glm::normalize(vector) : fallback;
}

/// A sprite's right and up before it is turned.
std::pair<Vec3, Vec3> AxesOf(Facing facing, const Projection& view, Vec3 velocity) {
    switch (facing) {
        case Facing::Ground: return {{1, 0, 0}, {0, 0, -1}};
        case Facing::Upright: return {view.Right, {0, 1, 0}};
        case Facing::Motion: {
            // Up becomes the part of the velocity that lies across the view. For a particle flying
            // straight along the view there is none, hence the fallback.
            const Vec3 right = UnitOr(glm::cross(view.Forward, velocity), view.Right);
            return {right, glm::cross(right, view.Forward)};
        }
        case Facing::Camera: break;
    }
    return {view.Right, view.Up};
}

}  // namespace

void Emitter::Start(Vec3 origin, float density) {
    Clear();
    _time = -_recipe.Delay;
    // Starting with one owed makes the stream begin at once instead of after a first interval.
    _owed = _recipe.Rate > 0 ? 1 : 0;
    _density = density;
    _hasBurst = false;
    _isEmitting = true;
    constexpr int WarmingSteps = 16;
    // Runs the effect ahead by its longest life, so that it appears already filled: a life of up
    // to 3.2 seconds gives 16 steps of 0.2. Any delay passes within that time too.
    for (int step = 0; _recipe.StartsWarm && step < WarmingSteps; ++step)
        Advance(_recipe.Life.y / WarmingSteps, origin);
}

void Emitter::Clear() {
    _particles.clear();
    _isEmitting = false;
}

void Emitter::Advance(float seconds, Vec3 origin) {
    const Quat orbit = glm::angleAxis(glm::radians(_recipe.Orbit * seconds), Vec3{0, 1, 0});
    // Exponential slowing makes two half steps brake as much as one whole step, whatever the frame
    // rate.
    const float slowing = std::exp(-_recipe.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity.y -= _recipe.Gravity * seconds;
        particle.Velocity *= slowing;
        particle.Position += particle.Velocity * seconds;
        if (_recipe.Orbit != 0) particle.Position = orbit * particle.Position;
    }
    // Comes before emitting, to make room under the limit, and leaves only ages below `Life`,
    // which `ColorOf` and `Along` rely on.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (_isEmitting) Emit(seconds, origin);
}

void Emitter::Emit(float seconds, Vec3 origin) {
    _time += seconds;
    if (_time < 0) return;
    if (_recipe.Loops && _time >= _recipe.Duration) {
        // Keeps the time that ran past the end: at a duration of 1, a time of 1.03 becomes 0.03.
        // Each new cycle has its burst again.
        _time = std::fmod(_time, _recipe.Duration);
        _hasBurst = false;
    }
    if (!std::exchange(_hasBurst, true)) {
        // The burst is spaced evenly, so four particles on a ring stand at quarter turns.
        for (int i = 0; i < _recipe.Count; ++i) Spawn(static_cast<float>(i) / _recipe.Count, origin);
    }
    // Fractions carry over between frames: a rate of 20 at density 0.5 owes 0.6 after 0.06
    // seconds, and after two such frames spawns one and keeps 0.2. The density leaves the burst
    // untouched.
    for (_owed += _recipe.Rate * _density * seconds; _owed >= 1; --_owed) Spawn(Pick({0, 1}), origin);
    // Without a loop or a rate, emission ends right after the burst.
    _isEmitting = _recipe.Loops || (_recipe.Rate > 0 && _time < _recipe.Duration);
}

Vec3 Emitter::PickOffset(float turn) const {
    const Vec3 around{std::sin(turn * Turn), 0, std::cos(turn * Turn)};
    switch (_recipe.From) {
        case Source::Sphere: return PickDirection(180) * _recipe.Radius;
        case Source::Ring: return around * _recipe.Radius;
        // The square root evens out the area; without it particles would crowd at the centre.
        case Source::Disc: return around * (_recipe.Radius * std::sqrt(Pick({0, 1})));
        case Source::Box: return Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})} * _recipe.BoxSize / 2.0f;
        case Source::Point: break;
    }
    return Vec3{0};
}

void Emitter::Spawn(float turn, Vec3 origin) {
    // At the limit new particles are dropped, not the oldest replaced. The limit holds for each
    // emitter separately.
    if (_particles.size() == MaxParticles) return;
    const Vec3 offset = PickOffset(turn);
    // Tilts a cone around +y towards the direction, which must have a length; `EmitterRecipe`
    // rejects one without.
    const Vec3 heading = Quat{Vec3{0, 1, 0}, glm::normalize(_recipe.Direction)} * PickDirection(_recipe.Spread);
    _particles.push_back({.Position = _recipe.At + _recipe.Travel * _time + offset,
                          .Velocity = heading * Pick(_recipe.Speed) + UnitOr(offset, Vec3{0}) * _recipe.Outward,
                          .Origin = origin,
                          .Life = Pick(_recipe.Life),
                          .Size = Pick(_recipe.Size),
                          .Angle = Pick(_recipe.Angle),
                          .Spin = Pick(_recipe.Spin),
                          .Phase = Pick({0, Turn})});
}

Color Emitter::ColorOf(const Particle& particle) const {
    const float progress = particle.Age / particle.Life;
    // A share of zero returns 1 before the division, which switches that fade off. With a share of
    // 0.1, progress 0.05 gives half.
    const auto faded = [](float done, float share) { return done >= share ? 1 : done / share; };
    const Color color = Along(_recipe.Colors, progress);
    return color.WithAlpha(color.A * _recipe.Opacity * faded(progress, _recipe.Fade.x) *
                           faded(1 - progress, _recipe.Fade.y));
}

void Emitter::Submit(const Mat4& toWorld, Color tint, WorldFrame& frame) const {
    const float scale = glm::length(Vec3{toWorld[0]});
    // In an effect that is turned right round, sprites lean the other way, so that a slash still points its way.
    const float handedness = glm::dot(Vec3{toWorld[0]}, frame.View.Right) < -0.7f * scale ? -1 : 1;
    for (const Particle& particle : _particles) {
        // Worked out from the age and not stored in the position, so the drift sways about the
        // path without adding up. The phase sets particles apart.
        const Vec3 drift = glm::sin(particle.Age * Vec3{1.7f, 2.3f, 1.3f} + particle.Phase * Vec3{1, 2, 3});
        const Vec3 local = particle.Position + drift * _recipe.Wander;
        // Cancels the effect's movement since the birth: born with the effect at x 2 and drawn
        // with it at 5, a particle shifts by -3. Later turning or scaling of the node still
        // carries it along.
        const Vec3 leftBehind = _recipe.Trails ? particle.Origin - Vec3{toWorld[3]} : Vec3{0};
        const float size = particle.Size * Along(_recipe.Growth, particle.Age / particle.Life);
        const float angle = particle.Angle + particle.Spin * particle.Age;
        const Color color = ColorOf(particle) * tint;

        if (_recipe.Solid) {
            Mat4 placement =
                Placement(local, Vec3{angle, angle * 1.3f, angle * 0.7f}, Vec3{size, size * _recipe.Stretch, size});
            if (_recipe.Faces != Facing::Camera) {
                const Vec3 up = _recipe.Faces == Facing::Motion ? UnitOr(particle.Velocity, {0, 1, 0}) : Vec3{0, 1, 0};
                placement = Placement(local, Vec3{0}, Vec3{1}) * glm::mat4_cast(Quat{Vec3{0, 1, 0}, up}) *
                            Placement(Vec3{0}, {0, angle, 0}, Vec3{size, size * _recipe.Stretch, size});
            }
            placement = toWorld * placement;
            // The shift is in world units, so it is added after `toWorld` and not scaled or turned
            // by it.
            placement[3] += Vec4{leftBehind, 0};
            frame.Add({_recipe.Solid, {placement, color}});
            continue;
        }
        const auto [right, up] = AxesOf(_recipe.Faces, frame.View, glm::mat3{toWorld} * particle.Velocity);
        Vec3 center = TransformPoint(toWorld, local) + leftBehind;
        if (_recipe.Front != 0) center += UnitOr(frame.View.Eye - center, Vec3{0}) * (_recipe.Front * scale);
        const float half = size * scale / 2;
        const float turn = glm::radians(angle * handedness);
        const float sine = std::sin(turn) * half, cosine = std::cos(turn) * half;
        frame.Sprites.push_back({center, right * cosine + up * sine, (up * cosine - right * sine) * _recipe.Stretch,
                                 color, _recipe.Glow, _recipe.Sprite});
    }
}

}  // namespace engine

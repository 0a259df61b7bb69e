#pragma once

#include <vector>

#include "engine/render3d/particles/emitter_recipe.h"

namespace engine {

struct WorldFrame;

/// The running of one recipe. Its particles live in the space of the effect's node.
class Emitter {
public:
    explicit Emitter(EmitterRecipe recipe) : _recipe(std::move(recipe)) {}

    /// `origin` is where the effect stands in the world; `density` thins out the steady stream.
    void Start(Vec3 origin, float density);
    void Advance(float seconds, Vec3 origin);
    void Stop() { _isEmitting = false; }
    void Clear();

    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }
    void Submit(const Mat4& toWorld, Color tint, WorldFrame& frame) const;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        /// Where in the world the effect stood at its birth.
        Vec3 Origin;
        float Life;
        float Size;
        float Angle;
        float Spin;
        float Phase;
        float Age = 0;
    };

    void Emit(float seconds, Vec3 origin);
    void Spawn(float turn, Vec3 origin);
    Vec3 PickOffset(float turn) const;
    Color ColorOf(const Particle& particle) const;

    EmitterRecipe _recipe;
    std::vector<Particle> _particles;
    /// Within the present cycle; negative during the delay.
    float _time = 0;
    float _owed = 0;
    float _density = 1;
    bool _hasBurst = false;
    bool _isEmitting = false;
};

}  // namespace engine

/*
 * Ties a list of emitters to a node: enabling starts them, each late frame advances them and
 * `Submit` draws them at the node's place. `Play`, `Stop` and `Pause` act on all the effects found
 * from the node, while the other methods concern this one alone.
 */
#include "engine/render3d/particles/particles.h"

#include "engine/content/element.h"
#include "engine/render3d/particles/emitter.h"
#include "engine/render3d/world_renderer.h"

namespace engine {

// Defined here because the header only declares `Emitter`, and the vector needs the whole type to
// destroy its elements.
Particles::Particles() = default;
Particles::~Particles() = default;

void Particles::Configure(const Attributes& attributes) {
    Drawable::Configure(attributes);
    _playsOnEnable = attributes.Bool("autoplay", true);
    for (EmitterRecipe& recipe : ReadEffect(attributes.Text("effect"), GetNode().Source())) {
        _emitters.emplace_back(std::move(recipe));
    }
}

void Particles::SetEffect(std::string_view key) {
    // Read before the old emitters are cleared, so an unknown key throws and leaves the present
    // effect as it was. Emitters inside the node's own element are not read again, unlike in
    // `Configure`.
    std::vector<EmitterRecipe> recipes = ReadEffect(key);
    _emitters.clear();
    for (EmitterRecipe& recipe : recipes) _emitters.emplace_back(std::move(recipe));
}

void Particles::OnEnable() {
    Drawable::OnEnable();
    if (_playsOnEnable) Restart();
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    for (Emitter& emitter : _emitters) emitter.Clear();
}

void Particles::Restart() {
    _isPaused = false;
    // At the lowest quality the steady stream is halved, while bursts keep their count. The level
    // is read only at a start, so a change shows at the next one.
    const float density = World::Get<WorldRenderer>().QualityLevel > 0 ? 1 : 0.5f;
    for (Emitter& emitter : _emitters) emitter.Start(GetNode().Position(), density);
}

void Particles::Play() {
    for (Particles* effect : GetNode().FindAll<Particles>()) effect->Restart();
}

void Particles::Stop() {
    for (Particles* effect : GetNode().FindAll<Particles>()) {
        for (Emitter& emitter : effect->_emitters) emitter.Stop();
    }
}

void Particles::Pause() {
    for (Particles* effect : GetNode().FindAll<Particles>()) effect->_isPaused = true;
}

bool Particles::IsPlaying() const {
    return std::ranges::any_of(_emitters, &Emitter::IsAlive);
}

int Particles::ParticleCount() const {
    int count = 0;
    for (const Emitter& emitter : _emitters) count += emitter.Count();
    return count;
}

void Particles::OnLateFrame() {
    // A pause stops only the advancing. `Submit` ignores it, so frozen particles can still be
    // drawn.
    if (_isPaused || !IsPlaying()) return;
    const Vec3 origin = GetNode().Position();
    for (Emitter& emitter : _emitters) emitter.Advance(DeltaTime(), origin);
}

void Particles::Submit(WorldFrame& frame) {
    const Mat4 toWorld = GetNode().WorldMatrix();
    for (const Emitter& emitter : _emitters) emitter.Submit(toWorld, Tint, frame);
}

}  // namespace engine

/*
 * Reads a named atmosphere from the content, blends one towards another and gives the colour of
 * the sky in a direction. An entry need only state what differs from its bases, since Named reads
 * them merged.
 */
#include "engine/render3d/view/atmosphere.h"

#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/reading.h"

namespace engine {

Atmosphere Atmosphere::Named(std::string_view key) {
    const std::vector<const Element*> lineage = Lineage("Atmosphere", key);
    const Attributes settings = MergedAttributes(lineage);
    Atmosphere air;
    // The last of the lineage is the entry asked for, so errors are reported at its place even if
    // a base holds the faulty value.
    ReadingAt(*lineage.back(), [&] {
        const std::pair<const char*, Vec3*> colors[]{
            {"sun", &air.Sunlight},       {"skyLight", &air.SkyLight}, {"groundLight", &air.GroundLight},
            {"shade", &air.Shade},        {"fog", &air.Fog},           {"horizon", &air.Sky[0]},
            {"sky", &air.Sky[1]},         {"zenith", &air.Sky[2]},     {"glare", &air.Glare},
            {"glowLight", &air.GlowLight}};
        for (const auto& [name, color] : colors) {
            if (settings.Has(name)) *color = Rgb(settings.GetColor(name));
        }
        // Only the direction counts: {0, 5, 0} becomes {0, 1, 0}. A vector of length zero has none
        // and must not be given.
        air.TowardsSun = glm::normalize(settings.GetVec3("sunAt", air.TowardsSun));
        air.TowardsGlare = glm::normalize(settings.GetVec3("glareAt", air.TowardsGlare));
        air.Saturation = settings.Float("saturation", 1);
        air.FogRange = settings.GetVec3("fogRange", air.FogRange);
        air.SkyRange = settings.GetVec2("skyRange", air.SkyRange);
        RequireAllRead(settings);
    });
    return air;
}

// Shade, SkyRange and the directions of sun and glare keep their own values, whatever the share.
void Atmosphere::BlendTowards(const Atmosphere& other, float share) {
    for (const auto member : {&Atmosphere::Sunlight, &Atmosphere::SkyLight, &Atmosphere::GroundLight, &Atmosphere::Fog,
                              &Atmosphere::FogRange, &Atmosphere::Glare, &Atmosphere::GlowLight}) {
        this->*member = Lerp(this->*member, other.*member, share);
    }
    Saturation = Lerp(Saturation, other.Saturation, share);
    for (size_t band = 0; band < Sky.size(); ++band) Sky[band] = Lerp(Sky[band], other.Sky[band], share);
}

Vec3 Atmosphere::SkyColor(Vec3 direction) const {
    // Rounding can push y slightly past 1, where asin gives no number.
    const float degrees = glm::degrees(std::asin(std::clamp(direction.y, -1.0f, 1.0f)));
    const float height = (degrees - SkyRange.x) / std::max(SkyRange.y - SkyRange.x, 1.0f);
    constexpr float MiddleBand = 0.4f;
    // The two blends meet in the middle colour: with a range of 0 to 90 degrees, that is at 36.
    const Vec3 plain =
        Lerp(Lerp(Sky[0], Sky[1], height / MiddleBand), Sky[2], (height - MiddleBand) / (1 - MiddleBand));
    const float glare = std::pow(std::max(glm::dot(direction, TowardsGlare), 0.0f), 40.0f);
    // Glare fills only what the sky leaves below 1, so colours up to 1 stay within it.
    return plain + Glare * (1.0f - plain) * glare;
}

}  // namespace engine

/*
 * Fills reward views from a Reward record and fires random particle effects. The equipment icon is
 * filled in two steps: SetDataAsReward sets the border and picture, then SetAsEquipment adds the
 * marks of an item but no picture, so it has to come second. The hero and experience views ignore
 * rewards of other types and keep what they showed.
 */
#include "ui/rewards/reward_views.h"

#include "core/helpers/text.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "engine/render3d/particles/particles.h"
#include "ui/equipment/equipment_face.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

void BorderImageReward::WireFields(Wirer& wirer) {
    WIRE(Face);
}

void BorderImageReward::SetDataAsReward(const Reward& reward) {
    Face->Reset(RarityBorderColor(reward.Color));
    // Cleared first, so a reward of another type, or one whose identifier is no number, shows no
    // picture.
    Face->Icon->SetPicture({});
    const auto identifier = ParseInt(reward.Identifier);
    if (reward.Type == RewardType::Equipment && identifier) {
        ResourceConsts::GetEquipmentProfileFromId(*identifier, *Face->Icon);
    }
}

void BorderImageReward::SetAsEquipment(const Equipment& item) {
    const List<Shared<Stat>> preview = item.GetMockStats();
    Face->Reset(RarityBorderColor(item.Color));
    Face->ShowTierAndLevel(item.Tier, item.Level);
    Face->ShowSetBonus(item.Stats);
    Face->SetSpecialBorder(preview);
    Face->ShowMainStatIcon(preview);
}

void BorderImageReward::OnPointerClick(const Press&) {
    // The copy keeps the closure alive if the click changes OnClick.
    if (const Action click = OnClick) click();
}

void ImageReward::SetDataAsReward(const Reward& reward) {
    if (reward.Type != RewardType::Hero) return;
    HeroResourceHolder::GetProfileFromId(ParseInt(reward.Identifier).value_or(0), GetNode().Get<Image>());
}

void TextReward::SetDataAsReward(const Reward& reward) {
    if (reward.Type != RewardType::Exp) return;
    GetNode().Get<Label>().SetText(fmt::format("{}\n+{}", Translate::String("Exp"), reward.Quantity));
}

void RandomElectricParticleGenerator::WireFields(Wirer& wirer) {
    WIRE(Particles);
}

void RandomElectricParticleGenerator::OnStart() {
    constexpr float firstDelay = 5;
    if (Particles.empty()) return;
    // With the default Repeat of 15, effects start after 5, 20 and 35 seconds, and so on.
    InvokeRepeating(firstDelay, static_cast<float>(Repeat), [this] {
        // at() throws on an index equal to the size, so this relies on RandomRange leaving out its
        // upper bound.
        const auto& effect = Particles.at(static_cast<size_t>(RandomRange(0, static_cast<int>(Particles.size()))));
        effect->SetActive(true);
        effect->Play();
    });
}

}  // namespace game

/*
 * Fills a hero tile with level, power, skill, frame and portrait, and handles its glow, selection
 * and taps. `RefreshData` stores the hero before it builds the texts, since the getters read
 * `Data`; the variant with `showCd` runs the plain one first and then overrides cooldown and glow.
 * `HeroDescriptive` builds on that and takes both away again.
 */
#include "ui/heroes/hero_profile.h"

#include "core/translation/translate.h"
#include "ui/cards/card_glow.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

void HeroProfile::WireFields(Wirer& wirer) {
    WIRE(Image, Level, Battlepower, SkillLevel, Darkening, Frame, Glow, SelectedImage, CooldownHolder, Cooldown);
}

void HeroProfile::RefreshData(Shared<Hero> hero, IManager&, bool refresh) {
    // Needs the old hero, so it comes before the assignment; the same hero keeps its glow.
    if (Data && Data->ElementId != hero->ElementId) StopGlow();
    Data = std::move(hero);
    // The holder is optional, but a tile that has one needs `Cooldown` too.
    if (CooldownHolder) {
        CooldownHolder->SetActive(true);
        Cooldown->SetText(GetCd());
    }
    Frame->SetBorderColor(GetFrame());
    Level->SetText(GetLevel());
    SkillLevel->SetText(GetSkill());
    Darken(false);
    Battlepower->SetText(GetBp());
    if (!refresh) HeroResourceHolder::GetProfileFromId(Data->Identifier, *Image, true, Data->Costume);
    SetSelected(false);
}

void HeroProfile::RefreshData(Shared<Hero> hero, bool showCd, IManager& manager) {
    RefreshData(std::move(hero), manager);
    if (!showCd) return;
    // Replaces the maximum written above with what is left; at 0 the tile glows.
    if (Cooldown) Cooldown->SetText(std::to_string(Data->CooldownLeft));
    Data->CooldownLeft == 0 ? SetGlow() : StopGlow();
}

std::string HeroProfile::GetBp() const {
    return Translate::Format("BP {0}", Data->GetPower());
}

std::string HeroProfile::GetLevel() const {
    return Translate::Format("L {0}", Data->Level);
}

std::string HeroProfile::GetCd() const {
    return Data->CooldownMax == 0 ? "" : Translate::Format("CD {0}", Data->CooldownMax);
}

std::string HeroProfile::GetSkill() const {
    return Data->SkillLevel == 0 ? "" : fmt::format("+{0}", Data->SkillLevel);
}

Color HeroProfile::GetFrame() const {
    const int32_t id = Data->Identifier;
    // Ids 0 to 10 and the four listed get the main frame: 10 does, 11 does not.
    return (id >= 0 && id <= 10) || id == 34 || id == 59 || id == 60 || id == 79 ? MainFrame : MonsterFrame;
}

void HeroProfile::SetGlow() {
    if (Glow) Glow->Show();
}

void HeroProfile::StopGlow() {
    if (Glow) Glow->Hide();
}

void HeroProfile::SetSelected(bool selected) {
    if (!SelectedImage) return;
    IsSelected = selected;
    if (!selected) SelectedImage->SetActive(false);
}

bool HeroProfile::SetSelected() {
    const bool selected = !IsSelected;
    SetSelected(selected);
    return selected;
}

void HeroProfile::OnPointerClick(const Press&) {
    // A darkened tile ignores taps.
    if (const Action action = OnClick; action && !Darkening->IsActive()) action();
}

void HeroDescriptive::RefreshData(Shared<Hero> hero, bool showCd, IManager& manager) {
    HeroProfile::RefreshData(std::move(hero), showCd, manager);
    // Has to follow the base call, which may have started the glow and filled in the cooldown.
    StopGlow();
    if (CooldownHolder) CooldownHolder->SetActive(false);
    if (Cooldown) Cooldown->SetText("");
}

}  // namespace game

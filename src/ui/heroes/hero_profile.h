#pragma once

#include "core/prelude.h"

namespace game {

class CardGlow;
class IManager;

/// A hero's framed portrait, with its level, skill level, power and perhaps its cooldown.
class HeroProfile : public Component, public PointerHandler {
public:
    /// `refresh` keeps the picture, for when only the numbers have changed.
    void RefreshData(Shared<Hero> hero, IManager& manager, bool refresh = false);
    /// `showCd` shows the turns left in place of the full cooldown, and a glow once there are none.
    virtual void RefreshData(Shared<Hero> hero, bool showCd, IManager& manager);

    /// A darkened portrait ignores taps.
    void Darken(bool isDark) { Darkening->SetActive(isDark); }
    void SetGlow();
    void StopGlow();
    /// Needs a `SelectedImage`, which it only ever hides: screens show a selection by moving the portrait.
    void SetSelected(bool selected);
    /// Asks for the opposite of `IsSelected`, and returns that.
    bool SetSelected();

    void OnPointerClick(const Press&) override;

    Handle<engine::Image> Image;
    Handle<Label> Level, Battlepower, SkillLevel;
    Handle<Node> Darkening;
    Handle<Box> Frame;
    OptionalHandle<CardGlow> Glow;
    OptionalHandle<Node> SelectedImage, CooldownHolder;
    OptionalHandle<Label> Cooldown;
    void WireFields(Wirer& wirer);
    /// The frame's colour for playable heroes, and for all others.
    Color MainFrame, MonsterFrame;
    CONFIGURED(MainFrame, MonsterFrame)

    bool IsSelected = false;
    Action OnClick;
    Shared<Hero> Data;

private:
    std::string GetBp() const;
    std::string GetLevel() const;
    std::string GetCd() const;
    std::string GetSkill() const;
    Color GetFrame() const;
};

/// The large hero of the battle's card viewer, which shows neither cooldown nor glow.
class HeroDescriptive : public HeroProfile {
public:
    using HeroProfile::RefreshData;
    void RefreshData(Shared<Hero> hero, bool showCd, IManager& manager) override;
};

}  // namespace game

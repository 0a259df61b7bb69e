#pragma once

#include "core/panels/panel_base.h"

namespace game {

class CurrencyHolder;

/// A control that acts for as long as it is held.
class RotatorButton : public Component, public PointerHandler {
public:
    Action Down, Up;

private:
    void OnPointerDown(const Press&) override;
    void OnPointerUp(const Press&) override;
};

/// The showcase's turntable.
class PurchaseHeroModelHolder : public Component {
public:
    void ResetRotation();
    /// Borrows one of the home screen's stands, until `Release` puts it back where it was.
    void Carry(Node& stand);
    void Release();

    /// Left wins while both are set.
    bool IsRotateLeft = false, IsRotateRight = false;
    /// Degrees a second.
    float RotationSpeed = 90;
    CONFIGURED(RotationSpeed)
    /// Where a borrowed stand goes.
    Handle<Node> Mount;
    WIRED(Mount)

private:
    void OnFrame() override;

    Handle<Node> _stand{SetInCode}, _standParent{SetInCode};
    Vec3 _standPosition{0};
    Quat _standRotation{1, 0, 0, 0};
};

/// What the hero and costume showcases share: one hero on the turntable in place of the home screen, a name, a price
/// and a button. Layout: `Showcase`.
class ShowcasePanel : public PanelBase {
public:
    Handle<RotatorButton> RotatorLeft, RotatorRight;
    Handle<PurchaseHeroModelHolder> ModelHolder;
    Handle<Node> MainCamera, HeroCamera, Stage, Shell;
    Handle<Label> HeroName;
    Handle<Button> Purchase;
    Handle<game::CurrencyHolder> CurrencyHolder;
    void WireFields(Wirer& wirer);

protected:
    /// Puts the hero on the stage and shows the panel.
    void Present(MainScreenManager& manager, int32_t heroId, int32_t costumeId);
    /// Gives the screen back to the home scene.
    void OnClose() override;
    /// Without an action the button is switched off.
    void SetButton(std::string_view caption, Action action = {});

private:
    void SetRotators() const;
    void SetStaged(bool isStaged) const;

    /// Panels that were open beneath, and would hide the stage.
    std::vector<Handle<Node>> _covered;
};

}  // namespace game

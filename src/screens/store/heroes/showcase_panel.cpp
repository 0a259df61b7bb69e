/*
 * Stages one hero on a mount with a camera of its own and puts the previous screen back on
 * closing. Present borrows the main hero's stand through ModelHolder, notes the active panels
 * beside this one, then hides them along with the shell and the main camera; OnClose returns the
 * stand and shows them again. The rotator arrows only set flags on the holder, and its OnFrame
 * does the turning.
 */
#include "screens/store/heroes/showcase_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "ui/heroes/hero_spawner.h"
#include "ui/prices/currency_holder.h"

namespace game {
namespace {

constexpr Quat NoRotation{1, 0, 0, 0};

}  // namespace

void RotatorButton::OnPointerDown(const Press&) {
    if (Down) Down();
}

void RotatorButton::OnPointerUp(const Press&) {
    if (Up) Up();
}

void PurchaseHeroModelHolder::ResetRotation() {
    GetNode().SetRotation(NoRotation);
}

void PurchaseHeroModelHolder::Carry(Node& stand) {
    // Present can run again while the panel is open, as after a costume reply. The stand is then
    // already on Mount, and saving again would overwrite its real parent and place.
    if (_stand) return;
    _stand = stand;
    _standParent = stand.Parent();
    _standPosition = std::exchange(stand.LocalPosition, Vec3{0});
    _standRotation = std::exchange(stand.LocalRotation, NoRotation);
    stand.SetParent(*Mount);
}

void PurchaseHeroModelHolder::Release() {
    // An arrow still held at closing would otherwise leave its flag set, and the holder would keep
    // turning.
    IsRotateLeft = IsRotateRight = false;
    if (!_stand) return;
    _stand->SetParent(*_standParent);
    _stand->LocalPosition = _standPosition;
    _stand->LocalRotation = _standRotation;
    _stand = nullptr;
}

void PurchaseHeroModelHolder::OnFrame() {
    if (!IsRotateLeft && !IsRotateRight) return;
    // Left wins if both arrows are held. RotationSpeed is in degrees per second: at 90, a frame of
    // 0.1 seconds turns the model by 9 degrees.
    const Vec3 axis{0, IsRotateLeft ? 1 : -1, 0};
    GetNode().SetRotation(glm::angleAxis(glm::radians(RotationSpeed * DeltaTime()), axis) * GetNode().Rotation());
}

void ShowcasePanel::WireFields(Wirer& wirer) {
    WIRE(RotatorLeft, RotatorRight, ModelHolder, MainCamera, HeroCamera, Stage, Shell);
    WIRE(HeroName, Purchase, CurrencyHolder);
}

void ShowcasePanel::Present(MainScreenManager& manager, int32_t heroId, int32_t costumeId) {
    _manager = manager;
    ModelHolder->ResetRotation();
    SetRotators();
    ClearBackdrop();
    ModelHolder->Carry(manager.HeroPlaces.front()->GetNode());
    for (Node* panel : GetNode().Parent()->Children()) {
        // Gathered before SetStaged hides them, and only if active, so that closing does not show
        // a panel that was already hidden. When Present runs again, the covered ones are inactive
        // and are not added twice.
        if (panel != &GetNode() && panel->IsActive()) _covered.emplace_back(panel);
    }
    SetStaged(true);
    manager.SetMainHero(true, heroId, costumeId);
    PanelBase::Show(manager);
}

void ShowcasePanel::OnClose() {
    ModelHolder->Release();
    SetStaged(false);
    // Cleared last, as SetStaged walks this list to show the panels again.
    _covered.clear();
}

void ShowcasePanel::SetStaged(bool isStaged) const {
    for (const Handle<Node>& panel : _covered) panel->SetActive(!isStaged);
    Shell->SetActive(!isStaged);
    _manager->ModelHolder->SetActive(!isStaged);
    MainCamera->SetActive(!isStaged);
    Stage->SetActive(isStaged);
    HeroCamera->SetActive(isStaged);
}

void ShowcasePanel::SetRotators() const {
    const auto holds = [table = ModelHolder](RotatorButton& arrow, bool PurchaseHeroModelHolder::*isTurning) {
        arrow.Down = [table, isTurning] { (*table).*isTurning = true; };
        arrow.Up = [table, isTurning] { (*table).*isTurning = false; };
    };
    holds(*RotatorLeft, &PurchaseHeroModelHolder::IsRotateLeft);
    holds(*RotatorRight, &PurchaseHeroModelHolder::IsRotateRight);
}

void ShowcasePanel::SetButton(std::string_view caption, Action action) {
    Purchase->SetText(Translate::String(caption));
    // An empty action only disables the button; the action set before stays attached.
    Purchase->SetInteractable(action != nullptr);
    if (action) Purchase->SetAction(*this, std::move(action));
}

}  // namespace game

/*
 * Puts an item into the tile: sound, rarity colours, texts, marks and picture, then answers taps
 * with whatever action the owner has set. An item must be given before the colour and data getters
 * are used, as they read it unchecked.
 */
#include "ui/equipment/equipment_profile.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/manager.h"
#include "core/state/resource_consts.h"

namespace game {

void EquipmentProfile::RefreshData(Shared<Equipment> item, bool refresh) {
    // Compared by `ElementId` before the old item is replaced; `item` must not be null.
    const bool isSameItem = _equipData && _equipData->ElementId == item->ElementId;
    if (_equipData && !isSameItem) {
        SetSelected(false);
        IsUpgrade->SetActive(false);
    }
    _equipData = std::move(item);
    const Equipment& shown = *_equipData;

    PlaySound = [isWeapon = shown.Type == EquipType::Weapon](IManager& manager) {
        MenuSFX& sounds = *manager.AudioManager->MenuSFX;
        isWeapon ? sounds.PlayDropWeapon() : sounds.PlayDropArmor();
    };
    // `Reset` clears the marks on the face, so it has to come before the calls that set them.
    Face->Reset(BackgroundColor());
    Face->SetSpecialBorder(shown.BaseStats);
    Face->ShowTierAndLevel(shown.Tier, shown.Level);
    Face->ShowMainStatIcon(shown.Stats);
    Face->ShowSetBonus(shown.Stats);
    IsLocked->SetActive(shown.Locked);
    Init();
    if (!refresh || !isSameItem) {
        ResourceConsts::GetEquipmentProfileFromId(shown.Identifier, *Face->Icon, Action{ImageLoadCallback});
    }
}

void EquipmentProfile::SetSelected(bool isSelected) {
    IsSelected = isSelected;
    SelectedImg->SetActive(isSelected);
}

void EquipmentProfile::SetIsUpgrade(const Shared<Equipment>& compare) const {
    IsUpgrade->SetActive(!compare || _equipData->BattlePower > compare->GetBattlePower());
}

void EquipmentProfile::OnTouch() {
    // A copy is run, so the handler may replace or clear the action while it runs.
    if (const Action click = IsPlaceHolder ? OnClickPlaceholder : OnClick) click();
}

void EquipmentProfile::OnLongTouch() {
    if (const auto longClick = OnLongClick) longClick(*this);
}

}  // namespace game

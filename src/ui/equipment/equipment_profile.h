#pragma once

#include "ui/cards/fusable_view.h"
#include "ui/equipment/equipment_face.h"
#include "ui/touch/ui_event_handler.h"

namespace game {

/// One item as a small square, which can be tapped, long-pressed and selected. Layout: `EquipmentTile`.
class EquipmentProfile : public UIEventHandler, public IFusableView {
public:
    /// `refresh` keeps the picture if it is the same item. Another item starts unselected and with no upgrade mark.
    void RefreshData(Shared<Equipment> item, bool refresh = false);
    const Shared<Equipment>& GetData() const { return _equipData; }

    void ToggleSelectOn() { SetSelected(true); }
    void ToggleSelectOff() { SetSelected(false); }
    void ToggleSelect() { SetSelected(!IsSelected); }
    void SetSelected(bool isSelected);
    /// Marks the item if it is stronger than `compare`, or if that is null.
    void SetIsUpgrade(const Shared<Equipment>& compare) const;

    Color BackgroundColor() const { return RarityColor(_equipData->Color); }
    Color BorderColor() const { return RarityTextColor(_equipData->Color); }

    void OnTouch() override;
    void OnLongTouch() override;

    void SetStackCount(int32_t) override {}
    ColorLevel GetColor() const override { return _equipData->Color; }
    int32_t GetIdentifier() const override { return _equipData->Identifier; }
    std::string GetCheatCode() const override { return _equipData->GetCheatCode(); }
    int32_t GetType() const override { return 7; }

    Handle<EquipmentFace> Face;
    Handle<Node> IsUpgrade, IsLocked, SelectedImg;
    WIRED(Face, IsUpgrade, IsLocked, SelectedImg)
    /// A placeholder stands for an empty slot, and runs `OnClickPlaceholder` in place of `OnClick`.
    bool IsPlaceHolder = false;
    CONFIGURED(IsPlaceHolder)

    bool IsSelected = false;
    Action OnClick, OnClickPlaceholder;
    /// Run when a picture has been put in.
    Action ImageLoadCallback;
    std::function<void(EquipmentProfile&)> OnLongClick;

private:
    Shared<Equipment> _equipData;
};

}  // namespace game

/*
 * Turns the outcome of an upgrade into a reward popup that carries the item, or into a plain
 * failure message, and then tints the panel to match.
 */
#include "ui/viewers/upgrade_equipment_notification_panel.h"

#include "core/translation/translate.h"

namespace game {

void UpgradeEquipmentNotificationPanel::Show(IManager& manager, bool success, const Shared<Equipment>& equip) {
    if (success) {
        const auto reward = Make<Reward>(Reward{.Type = RewardType::Equipment,
                                                .Quantity = 1,
                                                .Identifier = std::to_string(equip->Identifier),
                                                .Level = equip->Level,
                                                .Color = equip->Color});
        NotificationPanel::Show(Translate::String("SUCCESS"), "", {reward}, manager, {equip});
    } else {
        NotificationPanel::Show(manager, Translate::String("FAIL"), "", true);
    }
    // Both outcomes set every one of these properties, so nothing from an earlier showing of the
    // same panel stays behind.
    Shadow->EditSurface().Glow = success ? Blue : Red;
    Shadow->SetBorderColor(success ? Blue : Red);
    // Their effects play whenever they appear.
    Sunray->SetActive(success);
    Floating->SetActive(success);
}

}  // namespace game

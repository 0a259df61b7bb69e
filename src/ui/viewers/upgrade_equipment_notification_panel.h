#pragma once

#include "core/panels/notification_panel.h"

namespace game {

/// Reports how an attempt to upgrade an item went.
class UpgradeEquipmentNotificationPanel : public NotificationPanel {
public:
    /// A failure needs no item.
    void Show(IManager& manager, bool success, const Shared<Equipment>& equip);

    Handle<Box> Shadow;
    Handle<Node> Sunray, Floating;
    WIRED(Shadow, Sunray, Floating)
};

}  // namespace game

#pragma once

#include "core/panels/panel_base.h"

namespace game {

/// A developer's form for the server's address and ports. What is typed is not applied anywhere.
class ServerSelectionPanel : public PanelBase {
public:
    using PanelBase::Show;
    void Show() override;

    Handle<Button> SaveBtn;
    Handle<InputField> IpField, MainPortField, BattlePortField;
    WIRED(SaveBtn, IpField, MainPortField, BattlePortField)

    /// As last saved; 0 for what was not a number.
    int32_t MainPort = 0;
    int32_t BattlePort = 0;
};

/// A developer's form whose button loads the home screen again. What is typed is not read.
class LoginPanelPrototype : public PanelBase {
public:
    using PanelBase::Show;
    void Show(MainScreenManager& manager) override;

    Handle<InputField> LoginKey, IpAddress, BattlePort, IdlePort;
    Handle<Button> LoginBtn;
    WIRED(LoginKey, IpAddress, BattlePort, IdlePort, LoginBtn)
};

}  // namespace game

/*
 * Fills two developer forms from the current globals on each show, so earlier typing is not
 * brought back, and then lets `PanelBase` bring them up.
 */
#include "core/start/servers/developer_forms.h"

#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/state/globals.h"

namespace game {

void ServerSelectionPanel::Show() {
    IpField->SetText(Globals::IPAddress());
    MainPortField->SetText(std::to_string(Globals::LoginServerPort));
    BattlePortField->SetText(std::to_string(Globals::BattleServerPort));
    SaveBtn->SetAction(*this, [this] {
        MainPort = ParseInt(MainPortField->Text()).value_or(0);
        BattlePort = ParseInt(BattlePortField->Text()).value_or(0);
        Close();
    });
    PanelBase::Show();
}

void LoginPanelPrototype::Show(MainScreenManager& manager) {
    LoginKey->SetText("");
    IpAddress->SetText(Globals::IPAddress());
    BattlePort->SetText(std::to_string(Globals::BattleServerPort));
    IdlePort->SetText(std::to_string(Globals::LoginServerPort));
    // The action reads `_manager` only when pressed, by which time `PanelBase::Show` below has
    // stored it.
    LoginBtn->SetAction(*this, [this] {
        _manager->IsLoaded = false;
        _manager->Load();
        Close();
    });
    PanelBase::Show(manager);
}

}  // namespace game

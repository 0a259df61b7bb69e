#pragma once

#include "core/panels/panel_base.h"
#include "core/start/sign_in/auth.h"

namespace game {

class GameManager;
class IManager;
class QualitySection;
class RewardHolder;
class TabsSelector;

/// The settings of the start, home and battle scenes; the layout says which sections each has.
class SettingsPanel : public PanelBase {
public:
    /// The home scene's form, which also fills the account section.
    void Show(MainScreenManager& manager) override;
    void Show(IManager& manager);

    /// Sends the captured log with the message, unless this scene has sent a report already.
    void SendBugReport(IManager& manager, const std::string& message);

    bool Account = false, Quality = false, BugReport = false, Battle = false;
    CONFIGURED(Account, Quality, BugReport, Battle)

    Handle<TabsSelector> TabSelector;
    Handle<QualitySection> QualityPanel;
    Handle<Node> AccountPanel, BattlePanel, BugReportPanel;
    Handle<Button> Save, AppleButton, GoogleButton, SurrenderButton, SendButton;
    Handle<Label> AccountId, AccountLinkHint, ChallengesText, AreaText;
    Handle<game::RewardHolder> RewardHolder;
    Handle<InputField> BugReportMessage;
    void WireFields(Wirer& wirer);

    /// The sign-in service of the latest attempt to link the account.
    std::unique_ptr<IAuth> authPortal;

private:
    void OnFrame() override;
    void ShowTabs();
    void SetBattle(GameManager& manager);
    template <class Service>
    void Link(MainScreenManager& manager, int accountType);
};

}  // namespace game

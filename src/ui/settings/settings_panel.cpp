/*
 * Runs the settings panel for both the home screen and a battle. The MainScreenManager overload
 * sets up the account page and passes on to the shared overload, which builds the tabs, fills the
 * battle page when the manager is a GameManager, and wires the bug report and quality pages.
 * Linking keeps a login service in authPortal, which OnFrame updates; its code goes out as a
 * LinkAccountModel, and LinkAccountEvent takes the reply.
 */
#include "ui/settings/settings_panel.h"

#include "battle/game_manager.h"
#include "core/diagnostics/exception_logger.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/panels/notification_panel.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/opponents.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "engine/platform/device.h"
#include "model/messages/battle_messages.h"
#include "model/messages/session_messages.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/rewards/reward_holder.h"
#include "ui/settings/quality_section.h"

namespace game {
namespace {

void AskToSurrender(GameManager& manager) {
    const Action surrender = [] {
        // Ends auto-play and any auto-repeat run, with its count, so that the next run starts at its first battle.
        Globals::Get().EndAutoRepeatRun();
        SceneLoader::LoadEndpoint(SceneEndpoint::Main);
    };
    manager.AnnouncementPanel->Show(Translate::String("Do you wish to abandon this battle?"), surrender,
                                    Translate::String("Surrender"), Translate::String("SURRENDER"),
                                    Translate::String("Cancel"), true);
}

}  // namespace

void SettingsPanel::WireFields(Wirer& wirer) {
    WIRE(TabSelector, QualityPanel, AccountPanel, BattlePanel, BugReportPanel, Save, AppleButton, GoogleButton,
         SurrenderButton, SendButton, AccountId, AccountLinkHint, ChallengesText, AreaText, RewardHolder,
         BugReportMessage);
}

void SettingsPanel::Show(MainScreenManager& manager) {
    // Stored before the buttons are wired, since the link callbacks reach the manager through it.
    _manager = manager;
    const bool isLinked = manager.Player->IsLinkedAccount();
    AccountId->SetText(manager.Player->AccountId);
    if (isLinked) AccountLinkHint->SetCaption("Account has been linked.");
    AppleButton->SetActive(false);
    GoogleButton->SetActive(!isLinked);
    AppleButton->SetAction(*this, [this] { Link<AppleAuth>(*_manager, LoginMethod::Apple); });
    GoogleButton->SetAction(*this, [this] { Link<GoogleAuth>(*_manager, LoginMethod::Google); });
    // The cast picks the IManager overload; without it this method would call itself without end.
    Show(static_cast<IManager&>(manager));
}

void SettingsPanel::Show(IManager& manager) {
    ShowTabs();
    if (auto* battle = dynamic_cast<GameManager*>(&manager)) SetBattle(*battle);
    SendButton->SetAction(manager, [this, &manager] {
        SendBugReport(manager, BugReportMessage->Text());
        Close();
    });
    QualityPanel->Show(*manager.AudioManager);
    Save->SetAction(manager, [this, &manager] {
        QualityPanel->Save(*manager.AudioManager);
        Close();
    });
    PanelBase::Show();
}

void SettingsPanel::ShowTabs() {
    struct Section {
        bool IsOffered;
        const char* Title;
        Handle<Node> Page;
    };
    const std::array<Section, 4> sections{{{Battle, "Battle", BattlePanel},
                                           {Quality, "Quality", QualityPanel->GetNode()},
                                           {Account, "Account", AccountPanel},
                                           {BugReport, "Bug Report", BugReportPanel}}};
    std::vector<Tab> tabs;
    for (const Section& shown : sections) {
        if (!shown.IsOffered) continue;
        // Each tab holds its own copy of the array, because the local one is gone when the tab is
        // tapped. The loop covers all four pages, so those without a tab are switched off too.
        tabs.push_back({Translate::String(shown.Title), [sections, shown](int) {
                            for (const Section& section : sections) section.Page->SetActive(section.Page == shown.Page);
                        }});
    }
    TabSelector->Show(tabs);
}

void SettingsPanel::SetBattle(GameManager& manager) {
    SurrenderButton->SetAction(manager, [&manager] { AskToSurrender(manager); });
    const std::string battleKey = Globals::Get().GameModel->BattleData;
    const std::string challenges = ChallengesOf(battleKey);
    ChallengesText->SetText(challenges.empty() ? Translate::String("None") : challenges);
    // Level 1 is used when the manager has no player. The opponent may be null: the raw battle key
    // then becomes the area text and no rewards are shown.
    const Shared<Player> opponent = GetStoryModePlayer(battleKey, manager.Player ? manager.Player->Level : 1);
    AreaText->SetText(opponent ? opponent->PlayerId.Text() : battleKey);
    // Emptied separately because without an opponent Show does not run and old icons would stay.
    RewardHolder->Empty();
    // Repeated equipment is merged, and experience is included.
    if (opponent) RewardHolder->Show(RewardsOf(*opponent), manager, false, true);
}

template <class Service>
void SettingsPanel::Link(MainScreenManager& manager, int accountType) {
    // After a successful login the loading screen stays up until LinkAccountEvent handles the
    // reply. On an error no request goes out, so onError has to take it down.
    manager.SetLoadingScreen(true);
    const auto onError = [this](const std::string& error) {
        _manager->SetLoadingScreen(false);
        _manager->AnnouncementPanel->Show(error);
    };
    // Held as a member because OnFrame has to keep updating it and the Override step of
    // LinkAccountEvent uses it again. A new attempt destroys the previous service.
    authPortal = std::make_unique<Service>(onError, nullptr);
    authPortal->Login([this, accountType](const std::string& code) {
        _manager->Send(LinkAccountModel{
            .AccountType = accountType, .DeviceId = World::Get<Device>().UniqueIdentifier(), .LinkAccountAuth = code});
    });
}

void SettingsPanel::SendBugReport(IManager& manager, const std::string& message) {
    // The button is disabled after a report, so a repeated call sends nothing.
    if (!SendButton->IsInteractable()) return;
    const auto* battle = dynamic_cast<GameManager*>(&manager);
    // A report from outside a battle carries GameId 0.
    BugEncounteredModel report{.PlayerId = manager.Player->PlayerId,
                               .Message = message,
                               .StackTrace = List<String>::Empty(),
                               .GameId = battle ? battle->GameId : 0};
    for (const RichText& line : World::Get<ExceptionLogger>().GetQueue()) report.StackTrace.Add(line.Source());
    manager.Send(report);
    SendButton->SetInteractable(false);
    // Where no such node exists, the report has still been sent, just without a confirmation.
    if (const Node* dialog = manager.GetNode().FindNamed("NotificationPanel")) {
        dialog->Get<NotificationPanel>().Show(manager, Translate::String("NOTIFICATION"),
                                              Translate::String("Bug Report was successfully submitted!"));
    }
}

void SettingsPanel::OnFrame() {
    // Null until the first link attempt.
    if (authPortal) authPortal->Update();
}

}  // namespace game

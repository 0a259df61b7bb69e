#include "ui/navigation/navigation_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {

void NavigationPanel::Show(MainScreenManager& manager) {
    constexpr int32_t guildLevel = 15;
    PanelBase::Show(manager);
    const UiContainer& shell = *manager.UiContainer;
    const auto leadsTo = [this](Button& shortcut, const Handle<Button>& target) {
        shortcut.SetAction(*this, [this, target] {
            target->OnClick();
            Close();
        });
    };
    leadsTo(*AdventureBtn, shell.AdventureBtn);
    leadsTo(*BattleBtn, shell.StoryBtn);
    leadsTo(*DecksBtn, shell.DecksBtn);
    leadsTo(*QuestsBtn, shell.QuestBtn);
    leadsTo(*StoreBtn, shell.CardStoreBtn);
    leadsTo(*HeroesBtn, shell.HeroesBtn);
    leadsTo(*SocialBtn, shell.SocialBtn);
    leadsTo(*LeaderboardBtn, shell.LeaderboardBtn);

    GuildBtn->SetUnlockedClick([this, &shell] {
        shell.GuildButton->Element().OnClick();
        Close();
    });
    GuildBtn->SetLockClick([&manager] {
        manager.NotificationPanel->Show(manager, Translate::String("NOTIFICATION"),
                                        Translate::String("Guild unlocks at level 15"));
    });
    if (manager.Player->Level < guildLevel) GuildBtn->Lock(true);
}

}  // namespace game

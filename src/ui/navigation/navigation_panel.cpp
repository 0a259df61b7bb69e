/*
 * Forwards taps on the panel's shortcuts to the matching buttons of the shell, so a shortcut does
 * whatever its target's click does. `Show` wires the shortcuts anew on each call, and their
 * actions close the panel once the target has run. The guild shortcut has two clicks instead of
 * one, and the player's level decides whether it gets locked.
 */
#include "ui/navigation/navigation_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {

void NavigationPanel::Show(MainScreenManager& manager) {
    PanelBase::Show(manager);
    const UiContainer& shell = *manager.UiContainer;
    const auto leadsTo = [this](Button& shortcut, const Handle<Button>& target) {
        // The action outlives this call, so it holds its own copy of the handle.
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
    const LevelLock& guild = LevelLockOf("GuildButton");
    GuildBtn->SetLockClick([&manager, &guild] {
        manager.NotificationPanel->Show(manager, Translate::String("NOTIFICATION"),
                                        Translate::String(guild.Explanation));
    });
    // The limit itself is enough: with an `UnlockLevel` of 10, level 9 locks the shortcut and
    // level 10 does not.
    if (manager.Player->Level < guild.UnlockLevel) GuildBtn->Lock(true);
}

}  // namespace game

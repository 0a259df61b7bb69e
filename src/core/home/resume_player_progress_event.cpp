/*
 * Spreads one account reply over the home scene: the player goes to the manager and the globals,
 * the banner and seasonal fields to the manager. Missing static tables raise a reconnect dialog
 * without stopping the rest. One-shot callbacks run next, and the messages queued on the server
 * then go through the manager's own Receive, at once if the intro camera has activated, otherwise
 * through its callback.
 */
#include "core/home/resume_player_progress_event.h"

#include "core/home/intro_camera_callback_listener.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"

namespace game {
namespace {

void HandleStaticData(MainScreenManager& manager) {
    const ResourceConsts& tables = ResourceConsts::Get();
    const std::pair<bool, const char*> checks[] = {{tables.NpcList.IsNull(), "Refresh Static Story Mode Data"},
                                                   {tables.EquipList.IsNull(), "Refresh Static Equipment Data"},
                                                   {tables.HeroList.IsNull(), "Refresh Static Hero Data"},
                                                   {tables.CardList.IsNull(), "Refresh Static Card Data"}};
    for (const auto& [isMissing, type] : checks) {
        if (!isMissing) continue;
        const std::string apology =
            Translate::String("Uh -oh! There seems to be an issue with the data that was just received. \nError Type:");
        // All missing tables share one dialog, so each call replaces the text before it: with
        // NpcList and CardList both null, the card message is the one left showing.
        manager.AnnouncementPanel->ShowReconnect(apology + " " + Translate::String(type), true);
    }
}

void RunOneShotCallbacks(MainScreenManager& manager) {
    // Each field is emptied before its callback runs, so a callback that sets the field again
    // keeps the new one for the next account reply.
    if (const Action callback = std::exchange(manager.ResumePlayerProgressCallback, nullptr)) callback();
    if (const auto callback = std::exchange(manager.ResumePlayerProcessCallbackNewManager, nullptr)) callback(manager);
}

/// Handles the messages that the server queued while the player was away, and has it drop them.
void CheckEventList(const List<String>& events, MainScreenManager& manager, const Sender& peer) {
    if (events.empty()) return;
    for (const String& text : events) manager.Receive(peer, text);
    // A replayed reply has no peer to answer, so the server is not asked to drop the queue then.
    if (peer && !manager.Player->PlayerId.empty()) {
        Send(ClearPlayerEventsModel{.PlayerId = manager.Player->PlayerId}, *peer);
    }
}

}  // namespace

void ResumePlayerProgressEvent::OnHome(const Model& account, const Sender& peer, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    const Player& player = *account.Player;
    manager.SetPlayer(account.Player);
    HandleStaticData(manager);
    manager.PlayerName = player.PlayerName;
    Globals::Get().SetPlayer(player);
    manager.CardPackBannerHeroes = account.BannerHeroes;
    manager.CardPackBannerIcon = account.BannerIcon;
    manager.CardPackBannerType = account.BannerType;
    manager.SeasonalEventActive = account.SeasonalEventActive;
    manager.SeasonalEventBackground->SetActive(account.SeasonalEventActive);
    manager.AccountChanged();
    RunOneShotCallbacks(manager);

    // This may run after OnHome has returned, so it holds the events and the peer itself instead
    // of referring to the parameters.
    const Action checkEvents = [events = player.EventList, &manager, peer] { CheckEventList(events, manager, peer); };
    IntroCameraCallbackListener& camera = *manager.IntroCameraCallbackListener;
    camera.HasActivated ? checkEvents() : camera.CallbackAction.Add(manager, checkEvents);
}

}  // namespace game

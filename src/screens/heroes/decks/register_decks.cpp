#include "core/home/main_screen_manager.h"
#include "core/registrar.h"
#include "model/messages/collection_messages.h"
#include "screens/heroes/collection/collection_panel.h"
#include "screens/heroes/decks/decks_panel.h"
#include "screens/heroes/decks/decks_tab_holder.h"
#include "screens/heroes/pick_list/card_filter.h"

namespace game {
namespace {

/// The server has the decks. If a battle waited for that, the overlay stays until the scene is left.
class UpdateActiveDeckEvent : public ReplyEvent<UpdateActiveDeckModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override {
        if (!reply.StartGame) return manager.SetLoadingScreen(false);
        if (const Action start = manager.StartBattleCallback) start();
    }
};

using CardCollectionRefreshEvent = IgnoredAtHomeEvent<CardCollectionRefreshModel>;

}  // namespace

void RegisterDecks(Registrar& add) {
    add.Components.Add<CardFilter, CardFilterV2, DecksTabHolder, DecksPanel, CollectionPanel>();
    add.Handlers.Add<UpdateActiveDeckEvent, CardCollectionRefreshEvent>();
}

}  // namespace game

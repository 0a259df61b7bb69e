/*
 * Saves the player's decks: which cards belong to which decks, the heroes of each deck, and the
 * deck in use. A deck is a single bit, and a card holds the bits of all the decks it is in. Both
 * handlers test what the client sends against the mask from OwnedDecks. Decks and heroes that the
 * player does not own are dropped, but an active deck of that sort is refused.
 */
#include <map>

#include "model/messages/collection_messages.h"
#include "model/records/player.h"
#include "standin/accounts/collection.h"
#include "standin/core/realm.h"

namespace standin {

using namespace model;

namespace {

/// The flags of all the decks that the player has bought.
int32_t OwnedDecks(const Player& player) {
    // Bit 0 is not used. With three decks, 2 << 3 is 16, and less 2 that is 14, the sum of the
    // flags 2, 4 and 8.
    return (2 << player.DeckCount) - 2;
}

bool OwnsDeck(const Player& player, int32_t flag) {
    // The middle test admits a single bit: 6 & 5 is 4, so 6 is refused as two decks at once.
    return flag > 0 && (flag & (flag - 1)) == 0 && (flag & OwnedDecks(player)) != 0;
}

/// Only the cards' decks are taken from the request.
void SaveCards(Request& request, const CardCollectionRefreshModel& edit) {
    std::map<int32_t, int32_t> decksOf;
    for (const auto& card : edit.CardCollection) {
        if (card) decksOf[card->ElementId] = static_cast<int32_t>(card->DeckId);
    }
    const PlayerRef player = request.Player();
    for (const auto& card : player->CardCollection) {
        const auto decks = decksOf.find(card->ElementId);
        // Cards that the request leaves out keep their decks. Bits of decks not owned are cleared:
        // with three decks, 18 & 14 leaves 2.
        if (decks != decksOf.end()) card->DeckId = static_cast<DeckId>(decks->second & OwnedDecks(*player));
    }
    request.Reply(CardCollectionRefreshModel{.PlayerId = player->PlayerId});
}

void SaveLineUp(Player& player, const Deck& edit) {
    Shared<Deck> deck = player.Decks.Find([&](const auto& own) { return own->DeckId == edit.DeckId; });
    if (!deck) {
        deck = Make<Deck>(Deck{.DeckId = edit.DeckId});
        player.Decks.Add(deck);
    }
    deck->HasHeroInnHelper = edit.HasHeroInnHelper;
    deck->Heroes.Clear();
    for (const int32_t hero : edit.Heroes) {
        if (FindHero(player, hero) && !deck->Heroes.Contains(hero)) deck->Heroes.Add(hero);
    }
}

void SaveDecks(Request& request, const UpdateActiveDeckModel& edit) {
    const PlayerRef player = request.Player();
    Require(OwnsDeck(*player, edit.ActiveDeck), "You do not own that deck.");
    player->ActiveDeck = edit.ActiveDeck;
    for (const auto& deck : edit.Decks) {
        if (deck && OwnsDeck(*player, deck->DeckId)) SaveLineUp(*player, *deck);
    }
    // The stored decks are sent back and not the client's, so it sees what was dropped.
    request.Reply(UpdateActiveDeckModel{.Decks = player->Decks,
                                        .PlayerId = player->PlayerId,
                                        .ActiveDeck = player->ActiveDeck,
                                        .StartGame = edit.StartGame});
}

}  // namespace

void AddDeckRequests(Realm& realm) {
    realm.Main.On<CardCollectionRefreshModel>(SaveCards);
    realm.Main.On<UpdateActiveDeckModel>(SaveDecks);
}

}  // namespace standin

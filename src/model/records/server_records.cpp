/*
 * Creates entries for the player activity log and maps them, login tokens and card store entries
 * to their database rows.
 */
#include "model/records/server_records.h"

#include "model/rows/row.h"

namespace model {

// The enums are stored as their names, so reordering them does not change the meaning of old rows,
// but renaming a value does. EventTime is taken at construction, not when the row is saved.
PlayerEvent::PlayerEvent(String playerId, EventAction action, EventType type, String data)
    : PlayerId(std::move(playerId)),
      Action(EnumName(action)),
      Type(EnumName(type)),
      Data(std::move(data)),
      EventTime(Time::Now()) {}

void PlayerEvent::MapRow(Row& row) {
    row.Column("PlayerId", PlayerId);
    row.Column("Action", Action);
    row.Column("Type", Type);
    row.Column("Data", Data);
    row.FileTimeUtc("__timeBlob", EventTime);
}

void LoginTokenObject::MapRow(Row& row) {
    row.UsePlainNames();
    row.Column("Id", Id);
    row.Column("Token", Token);
}

void CardStoreCard::MapRow(Row& row) {
    row.UsePlainNames();
    row.Column("Identifier", Identifier);
    row.Column("CardId", CardId);
    row.Column("Color", Color);
    row.Column("Weight", Weight);
    row.Column("Bloc", Bloc);
    row.Column("RequiredHero", RequiredHero);
}

}  // namespace model

#pragma once

#include "model/json/fields.h"
#include "model/records/color_level.h"
#include "model/rows/queryable.h"

namespace model {

NAMED_ENUM(EventAction, SELL, COMBINE, DESTROY, EQUIP, COLLECT, CHANGE, PURCHASE, CONSUME, LOGIN);
NAMED_ENUM(EventType, CARD, EQUIPMENT, GEM, MAIL, USERNAME, HERO, POTION, CONSUMABLE, COSTUME, PLAYER);

/// An entry of the servers' log of player activity.
struct PlayerEvent : Queryable {
    PlayerEvent() = default;
    /// An entry for this moment.
    PlayerEvent(String playerId, EventAction action, EventType type, String data);

    String PlayerId;
    String Action;  // the name of an EventAction
    String Type;    // the name of an EventType
    String Data;
    DateTime EventTime;

    FIELDS(PlayerId, Action, Type, Data, EventTime)

private:
    void MapRow(Row& row) override;
};

/// A stored login token.
struct LoginTokenObject : Queryable {
    int32_t Id = 0;
    String Token;

    FIELDS(Id, Token)

private:
    void MapRow(Row& row) override;
};

/// An entry of the card store's table. It is a template only: nobody owns one, so it has no element id and no copy.
struct CardStoreCard : Queryable {
    int32_t Identifier = 0;
    int32_t CardId = 0;
    ColorLevel Color = ColorLevel::White;
    int32_t Weight = 0;
    int32_t Bloc = 0;
    int32_t RequiredHero = 0;  // a hero template, or 0

    FIELDS(Identifier, CardId, Color, Weight, Bloc, RequiredHero)

private:
    void MapRow(Row& row) override;
};

}  // namespace model

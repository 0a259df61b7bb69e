#pragma once

// What a record's header includes. A record is default-constructible and names its JSON keys once, in wire order,
// in a public FIELDS(...). A member that is not named stays off the wire.
//
//     struct Player : LevelingElement {
//         String PlayerId;                                        // starts null
//         List<Shared<Deck>> Decks = List<Shared<Deck>>::Empty();
//         int32_t StaminaCap() const;
//         bool IsLinkedAccount() const;
//         void SetIsLinkedAccount(bool linked);
//
//         FIELDS(PlayerId, Decks,                                 // stored, under their own names
//                RENAMED("__allowApplication", allowApplication), // stored, under another key
//                COMPUTED(StaminaCap),                            // written from StaminaCap(); skipped when read
//                WRITE_ONLY(SpecialStatBonus),                    // stored and written; skipped when read
//                PROPERTY(IsLinkedAccount),                       // IsLinkedAccount() and SetIsLinkedAccount(value)
//                PROPERTY_AS("__playersBlob", PlayersBlob),       // the same, under another key
//                INHERITED(LevelingElement))                      // the base's own FIELDS, at this place
//     };
//
// A value is a bool, int32_t, int64_t, float, double, enumeration, String, std::string, DateTime, record, or a
// Shared, List or Map of these. Setters run as their keys are met. Nothing here is instantiated until a source file
// writes or reads the record through model/json/json.h.

#include "model/values/values.h"

#define FIELDS(...)                               \
    template <class Table>                        \
    void DeclareFields(Table& table) {            \
        table.Declare(#__VA_ARGS__, __VA_ARGS__); \
    }

#define RENAMED(key, member) table.Stored(key, member)
#define WRITE_ONLY(member) table.WriteOnly(#member, member)
#define COMPUTED(getter) table.Property(#getter, *this, [](auto& self) -> decltype(auto) { return self.getter(); })
#define PROPERTY(name) PROPERTY_AS(#name, name)
#define PROPERTY_AS(key, name)                                                \
    table.Property(                                                           \
        key, *this, [](auto& self) -> decltype(auto) { return self.name(); }, \
        [](auto& self, auto value) { self.Set##name(std::move(value)); })
#define INHERITED(Base) table.Inherited(static_cast<Base&>(*this))

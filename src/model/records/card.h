#pragma once

#include <cstdint>
#include <string>

#include "model/json/fields.h"
#include "model/records/element.h"
#include "model/rows/queryable.h"

namespace model {

struct CardStoreCard;

/// A Class card is one that only its own hero can use.
NAMED_ENUM(CardType, Buff, Enchant, Support, Class, Summon);
NAMED_ENUM(CardElement, Physical, Fire, Water, Light, Dark);
FLAGS_ENUM(StatusEffectType, None = 0, Stun = 2, Freeze = 4, Paralyze = 8, Sleep = 16, Disabled = 32, Wall = 64,
           Fear = 128, AttackBackHero = 256, HeroBuff = 512, OneSpacePierce = 1024, Bleed = 2048, Charge = 4096,
           Silenced = 8192, TakeDamageIncremental = 16384, Poison = 32768);
FLAGS_ENUM(DeckId, None = 0, One = 2, Two = 4, Three = 8, Four = 16, Five = 32, Six = 64, Seven = 128);

/// A card of the card table, a card that a player owns, or a status effect on a hero.
struct Card : IFusableObject, Queryable {
    String PlayerId;
    CardType Type = CardType::Buff;
    CardElement Element = CardElement::Physical;
    model::StatusEffectType StatusEffectType = model::StatusEffectType::None;
    String CardName;
    String CardDescription;   // with the markers that ConvertDescription expands
    String ShortDescription;  // expanded for this card's colour
    int32_t RequiredHero = 0;
    int32_t TurnMax = 0;
    int32_t TurnsLeft = 0;
    int32_t Cooldown = 0;
    int32_t CooldownLeft = 0;
    int32_t StatusLengthMax = 0;
    int32_t StatusLengthLeft = 0;
    model::DeckId DeckId = model::DeckId::None;  // every deck that holds the card
    ColorLevel BaseColor = ColorLevel::White;
    bool Collected = false;
    String Icon;
    int32_t DataWhite = 0;
    int32_t DataGreen = 0;
    int32_t DataBlue = 0;
    int32_t DataPurple = 0;
    int32_t DataOrange = 0;
    int32_t DataRed = 0;
    bool IsNegativeStatus = false;

    FIELDS(PlayerId, Identifier, ElementId, Color, Type, Element, StatusEffectType, CardName, CardDescription,
           ShortDescription, RequiredHero, TurnMax, TurnsLeft, Cooldown, CooldownLeft, StatusLengthMax,
           StatusLengthLeft, DeckId, BaseColor, Collected, Icon, DataWhite, DataGreen, DataBlue, DataPurple, DataOrange,
           DataRed, IsNegativeStatus)

    /// This template with the id, colour, decks and collected mark of an owned or rewarded card.
    Shared<Card> Copy(const Card& owned) const;
    /// This template in the colour of a store entry.
    Shared<Card> GetFromCard(const CardStoreCard& entry) const;
    /// Fills `card` from this template, describes it for its own colour, and returns it.
    Shared<Card> GetThis(Shared<Card> card) const;
    /// Fills this card from a template, keeping its RequiredHero.
    void ReverseCopy(const Card& source);

    /// The description with its markers expanded for a colour. It holds <i> and <b> tags.
    std::string ConvertDescription(ColorLevel color) const;
    /// The effect's value at this card's colour.
    int32_t Modifier() const;
    int32_t GetSellPrice() const;
    std::string GetCheatCode() const override;

    static int32_t ApplyPercentage(int32_t stat, int32_t percent);

protected:
    void MapRow(Row& row) override;
};

}  // namespace model

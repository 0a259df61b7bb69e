/*
 * Builds cards from templates of the card table and derives what depends on a card's colour: its
 * effect value, description and sell price. Copy and GetFromCard set the new card's own state
 * first, then pass it to GetThis, which fills in the rest through ReverseCopy. That order matters,
 * because ReverseCopy ends by writing the short description for the colour the card already has.
 */
#include "model/records/card.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "model/records/server_records.h"
#include "model/rows/row.h"
#include "model/values/arithmetic.h"
#include "model/values/lookup.h"

namespace model {
namespace {

static_assert(IElement<Card>);

// The values are listed in colour order, white to red, and must stay in step with ColorLevel.
int32_t DataOf(const Card& card, ColorLevel color) {
    return Lookup(color,
                  {card.DataWhite, card.DataGreen, card.DataBlue, card.DataPurple, card.DataOrange, card.DataRed}, 0);
}

// Replaces every occurrence in one pass. The marker must not be empty, as an empty one would be
// found at 0 without end.
std::string Replaced(std::string_view text, std::string_view marker, std::string_view replacement) {
    std::string result;
    for (size_t found = text.find(marker); found != std::string_view::npos; found = text.find(marker)) {
        result.append(text.substr(0, found)).append(replacement);
        // Moving past the match keeps inserted text from being searched again.
        text.remove_prefix(found + marker.size());
    }
    return result.append(text);
}

}  // namespace

Shared<Card> Card::Copy(const Card& owned) const {
    auto card = Make<Card>();
    card->ElementId = owned.ElementId;
    // Must be set before GetThis, or the description would be written for white, the default.
    card->Color = owned.Color;
    card->DeckId = owned.DeckId;
    card->Collected = owned.Collected;
    return GetThis(card);
}

Shared<Card> Card::GetFromCard(const CardStoreCard& entry) const {
    auto card = Make<Card>();
    card->Color = entry.Color;
    return GetThis(card);
}

Shared<Card> Card::GetThis(Shared<Card> card) const {
    card->ReverseCopy(*this);
    // ReverseCopy leaves this field alone, so a new card would otherwise stay at 0.
    card->RequiredHero = RequiredHero;
    return card;
}

void Card::ReverseCopy(const Card& source) {
    Identifier = source.Identifier;
    CardName = source.CardName;
    CardDescription = source.CardDescription;
    Type = source.Type;
    Icon = source.Icon;
    BaseColor = source.BaseColor;
    // Both counters restart at their full length; what the source has left is not taken over.
    TurnsLeft = TurnMax = source.TurnMax;
    CooldownLeft = Cooldown = source.Cooldown;
    StatusLengthMax = source.StatusLengthMax;
    StatusEffectType = source.StatusEffectType;
    DataWhite = source.DataWhite;
    DataGreen = source.DataGreen;
    DataBlue = source.DataBlue;
    DataPurple = source.DataPurple;
    DataOrange = source.DataOrange;
    DataRed = source.DataRed;
    // Must come last, as it reads the description, status length and colour values copied above.
    // Color is this card's own, not the source's.
    ShortDescription = ConvertDescription(Color);
}

// Divided values are whole numbers, rounded toward zero: with a value of 30, "&s2" gives 15 and
// "&s4" gives 7, both in bold. Were "&s" expanded first, "&s2" would end up as a bold 30 followed
// by a stray 2.
std::string Card::ConvertDescription(ColorLevel color) const {
    const int32_t value = DataOf(*this, color);
    const auto bold = [](int32_t number) { return fmt::format("<b>{0}</b>", number); };
    // "&s" comes last because it begins three other markers.
    const std::pair<std::string_view, std::string> markers[] = {
        {"[0]", "<i>Instant:</i>\n"},
        {"[1]", "<i>Buff:</i>\n"},
        {"[2]", "<i>Enchant:</i>\n"},
        {"[3]", "<i>Summon:</i>\n"},
        {"<t>", "<i>"},
        {"</t>", "</i>"},
        {"&s2", bold(value / 2)},
        {"&s3", bold(value / 3)},
        {"&s4", bold(value / 4)},
        {"&t", bold(StatusLengthMax)},
        {"&s", bold(value)},
    };
    std::string text = CardDescription;
    for (const auto& [marker, replacement] : markers)
        if (text.find(marker) != std::string::npos) text = Replaced(text, marker, replacement);
    return text;
}

int32_t Card::Modifier() const {
    return DataOf(*this, Color);
}

// Depends on the current colour alone, from 5 for white to 4000 for red; BaseColor plays no part.
int32_t Card::GetSellPrice() const {
    return Lookup(Color, {5, 50, 100, 250, 1000, 4000}, 5);
}

// The colour is written as its number: identifier 12 with colour value 3 gives "<Card=12:3>".
std::string Card::GetCheatCode() const {
    return fmt::format("<Card={0}:{1}>", Identifier, static_cast<int32_t>(Color));
}

int32_t Card::ApplyPercentage(int32_t stat, int32_t percent) {
    // PercentOf takes the percentage first, the reverse of this method's order. Both are int32_t,
    // so the compiler would not notice a swap.
    return PercentOf(percent, stat);
}

// PlayerId and IsNegativeStatus are among the JSON fields but have no column here, so a new field
// must be added to each list separately.
void Card::MapRow(Row& row) {
    row.UsePlainNames();
    row.Column("Identifier", Identifier);
    row.Column("ElementId", ElementId);
    row.Column("Color", Color);
    row.Column("Type", Type);
    row.Column("Element", Element);
    row.Column("StatusEffectType", StatusEffectType);
    row.Column("CardName", CardName);
    row.Column("CardDescription", CardDescription);
    row.Column("RequiredHero", RequiredHero);
    row.Column("TurnMax", TurnMax);
    row.Column("TurnsLeft", TurnsLeft);
    row.Column("Cooldown", Cooldown);
    row.Column("CooldownLeft", CooldownLeft);
    row.Column("StatusLengthMax", StatusLengthMax);
    row.Column("StatusLengthLeft", StatusLengthLeft);
    row.Column("DeckId", DeckId);
    row.Column("BaseColor", BaseColor);
    row.Column("Collected", Collected);
    row.Column("Icon", Icon);
    row.Column("DataWhite", DataWhite);
    row.Column("DataGreen", DataGreen);
    row.Column("DataBlue", DataBlue);
    row.Column("DataPurple", DataPurple);
    row.Column("DataOrange", DataOrange);
    row.Column("DataRed", DataRed);
    row.Column("ShortDescription", ShortDescription);
}

}  // namespace model

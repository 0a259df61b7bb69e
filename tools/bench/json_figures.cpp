/*
 * Measures reading and writing a large player account as JSON, each as a ratio to a bare simdjson
 * parse of the same text. The account is built in memory from numbered cards and items, without
 * random values, so every run handles the same data. Building it stays outside the timed work.
 * SampleAccount feeds both figures, and BareParseSeconds supplies the divisor for both.
 */
#include "tools/bench/json_figures.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <stdexcept>

#include "model/messages/session_messages.h"
#include "model/records/player.h"

namespace bench {
namespace {

using namespace model;

constexpr int Runs = 40;
constexpr int CardCount = 3000;
constexpr int ItemCount = 500;
constexpr int StatsOfAnItem = 6;
constexpr const char* Owner = "6f1c2a9e-53b7-4d08-9a41-c7e5d2b8f360";

// Identifiers repeat every 200 cards, so 3000 cards hold 15 of each, while ElementId runs from
// 1000 to 3999 without a repeat.
Shared<Card> SampleCard(int index) {
    auto card = Make<Card>();
    card->PlayerId = Owner;
    card->Identifier = index % 200;
    card->ElementId = 1000 + index;
    card->Color = static_cast<ColorLevel>(index % 6);
    card->CardName = fmt::format("Ember Ward {}", card->Identifier);
    card->CardDescription = "Raises the hero's defence while it lasts, and burns whoever strikes it.";
    card->ShortDescription = "Raises defence and burns attackers.";
    card->Icon = fmt::format("card_{}", card->Identifier);
    card->TurnMax = 3;
    card->DataWhite = 10;
    card->DataRed = 120;
    return card;
}

Shared<Equipment> SampleItem(int index) {
    auto item = Make<Equipment>();
    item->PlayerId = Owner;
    item->Identifier = index % 80;
    // Item ids run from 5000 to 5499 and so stay clear of the cards' ids.
    item->ElementId = 5000 + index;
    item->EquipName = fmt::format("Warden's Helm {}", item->Identifier);
    item->BattlePower = 1200 + index;
    for (int i = 0; i < StatsOfAnItem; ++i) {
        // Each pass sets a different single bit: 1, 2, 4, 8, 16, 32.
        const Stat stat{.StatType = static_cast<EquipStat>(1 << i), .StatData = 5 + index % 90};
        // Both lists get a Stat object of their own, which makes 12 for an item and 6000 for the
        // account.
        item->BaseStats.Add(Make<Stat>(stat));
        item->Stats.Add(Make<Stat>(stat));
    }
    return item;
}

ResumePlayerProgressModel SampleAccount() {
    ResumePlayerProgressModel account{.Player = Make<Player>()};
    for (int i = 0; i < CardCount; ++i) account.Player->CardCollection.Add(SampleCard(i));
    for (int i = 0; i < ItemCount; ++i) account.Player->EquipmentCollection.Add(SampleItem(i));
    return account;
}

/// simdjson at its best: a warm parser, a padded text, and nothing taken out.
double BareParseSeconds(const std::string& text) {
    // The padded copy is made once, before the clock starts; the parser also outlives the runs and
    // reuses its buffers.
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    return BestSeconds(Runs, [&] {
        if (parser.parse(padded).error() != simdjson::SUCCESS) throw std::runtime_error("The account is not JSON");
    });
}

double ReadAccount() {
    const std::string text = SampleAccount().JsonSerialize();
    const double seconds = BestSeconds(Runs, [&] {
        // A read that loses cards would look fast, so a wrong count ends the measurement with an
        // error. The check costs next to nothing beside the parse.
        if (FromJson<ResumePlayerProgressModel>(text).Player->CardCollection.Count() != CardCount)
            throw std::runtime_error("The account was not read whole");
    });
    return seconds / BareParseSeconds(text);
}

double WriteAccount() {
    const auto account = SampleAccount();
    std::string text;
    // The last run leaves its output in `text`, which the baseline then parses. If writing takes
    // 10 ms and the bare parse 4 ms, the figure is 2.5.
    const double seconds = BestSeconds(Runs, [&] { text = account.JsonSerialize(); });
    return seconds / BareParseSeconds(text);
}

}  // namespace

void AddJsonFigures(Figures& figures) {
    figures.push_back({"read-account", 5, ReadAccount});
    figures.push_back({"write-account", 5, WriteAccount});
}

}  // namespace bench

/*
 * Builds the game's content once and hands out either shared templates or new records made from
 * them. The first call of Get fills each table from its generator. The Find methods search those
 * tables by id, and the New methods start from what a Find method returns and put their changes on
 * the new record, so the templates stay as generated.
 */
#include "standin/tables/tables.h"

#include "model/records/card.h"
#include "model/records/equipment.h"
#include "model/records/hero.h"
#include "model/records/player.h"
#include "model/rules/helpers.h"
#include "standin/tables/generators.h"

namespace standin {
namespace {

template <class T>
model::Shared<T> FindById(const Tables::Table<T>& table, int32_t id) {
    return table.Find([id](const auto& entry) { return entry->Identifier == id; });
}

Tables Generate() {
    Tables tables;
    tables.Cards = MakeCards();
    tables.Heroes = MakeHeroes();
    tables.Costumes = MakeCostumes();
    tables.Equipment = MakeEquipment();
    tables.Quests = MakeQuests();
    tables.Missions = MakeMissions();
    // Comes last because it is given the tables filled above.
    tables.Opponents = MakeOpponents(tables);
    return tables;
}

}  // namespace

const Tables& Tables::Get() {
    // A local static is initialised once, even if several threads make the first call together.
    static const Tables tables = Generate();
    return tables;
}

model::Shared<model::Card> Tables::FindCard(int32_t id) const {
    return FindById(Cards, id);
}

model::Shared<model::Hero> Tables::FindHero(int32_t id) const {
    return FindById(Heroes, id);
}

model::Shared<model::Equipment> Tables::FindEquipment(int32_t id) const {
    return FindById(Equipment, id);
}

model::Shared<model::Player> Tables::FindOpponent(std::string_view levelId, int32_t playerLevel) const {
    std::string id(levelId);
    // Only these two levels have an id that depends on the player's level; any other is looked up
    // as given.
    if (id == "100-1" || id == "100-2") id += model::Helpers::GetHuntScalingSuffix(playerLevel);
    return Opponents.Find([&](const auto& opponent) { return opponent->PlayerId == id; });
}

model::Shared<model::Card> Tables::NewCard(int32_t id, model::ColorLevel color) const {
    auto card = model::Make<model::Card>(*FindCard(id));
    card->Color = color;
    return card;
}

model::Shared<model::Hero> Tables::NewHero(int32_t id, int32_t level) const {
    model::Hero progress;
    // A scratch hero gains one level at a time until it reaches the wanted one, and its progress
    // is then applied to the template's hero.
    progress.SetNewHero();
    while (progress.Level < level) progress.LevelingEvent();
    auto hero = FindHero(id)->Copy(progress);
    hero->ApplyStats();
    return hero;
}

model::Shared<model::Equipment> Tables::NewEquipment(int32_t id, model::ColorLevel color) const {
    auto item = model::Make<model::Equipment>(*FindEquipment(id));
    item->Color = color;
    item->CreateEquipment();
    return item;
}

}  // namespace standin

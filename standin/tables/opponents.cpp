/*
 * Builds the opponents with their units, cards and rewards, from tables of chapter data and
 * formulas over chapter, area, floor or band. OpponentMaker runs through the battles, and each of
 * its Add methods opens a Stage, which puts a new record into the table at once and then fills it.
 * LedBy, Fields and Plays return the Stage for chaining, while Pays ends a chain. Battle ids such
 * as 1-5-h and 100-3-7 are also the forms that quests.cpp looks for, so both must change together.
 */
#include <fmt/format.h>

#include <algorithm>

#include "model/records/card.h"
#include "model/records/hero.h"
#include "model/records/player.h"
#include "model/records/reward.h"
#include "standin/tables/generators.h"

namespace standin {
namespace {

using model::ColorLevel;
using model::RewardType;
using Ids = std::vector<int32_t>;

/// Puts one opponent together.
class Stage {
public:
    Stage(const Tables& tables, Tables::Table<model::Player>& opponents, const std::string& id, int32_t level)
        : _tables(tables), _record(model::Make<model::Player>()) {
        _record->PlayerId = id;
        _record->IsNpc = true;
        _record->Level = std::min(level, model::Player::LevelCap);
        _record->BaseHealth = 50 + 25 * level;
        // The table and this Stage share the record, so whatever is set after this line reaches
        // the table too.
        opponents.Add(_record);
    }

    model::Player* operator->() const { return _record.Get(); }

    Stage& LedBy(int32_t figure, std::string_view name = {}) {
        _record->PlayerModel = figure;
        // Without a name the hero record supplies it, and that lookup is dereferenced, so a figure
        // with no hero record, such as -19, needs a name.
        _record->PlayerName = name.empty() ? _tables.FindHero(figure)->HeroName : model::String(name);
        return *this;
    }

    Stage& Fields(const Ids& monsters, double difficulty) {
        for (const int32_t id : monsters) {
            auto monster = _tables.NewHero(id, _record->Level);
            monster->DifficultyModifier = difficulty;
            // Numbers the units 1, 2, 3 in the order given, so two of the same monster can be told
            // apart.
            monster->ElementId = _record->HeroCollection.Count() + 1;
            _record->HeroCollection.Add(monster);
        }
        return *this;
    }

    Stage& Plays(const Ids& cards, ColorLevel color) {
        for (const int32_t id : cards) _record->CardCollection.Add(_tables.NewCard(id, color));
        return *this;
    }

    /// Returns the reward, for the caller to refine.
    model::Reward& Gives(RewardType type, int32_t quantity, int32_t dropRate = 100, int32_t group = 0) {
        auto reward = model::Make<model::Reward>();
        reward->Type = type;
        reward->Quantity = quantity;
        reward->DropRate = dropRate;
        reward->Group = group;
        _record->RewardPool.Add(reward);
        return *reward;
    }

    void GivesOne(RewardType type, int32_t id, ColorLevel color, int32_t dropRate, int32_t group = 0) {
        auto& reward = Gives(type, 1, dropRate, group);
        reward.Identifier = std::to_string(id);
        reward.Color = color;
    }

    /// Two story battles give about one level.
    void Pays(int32_t goldShare, int32_t experienceShare) {
        // At level 10 one share is 2600 gold and 134 experience.
        const int32_t level = _record->Level;
        Gives(RewardType::Gold, (600 + 200 * level) * goldShare);
        Gives(RewardType::Exp, (14 + level * (level + 2)) * experienceShare);
    }

    /// One piece of a run, of which only one kind in each slot drops here.
    void GivesPieceOf(int32_t run, ColorLevel color) {
        // Places in a run, counted from 1: 1 and 2 are the weapons, then follow one each for helm,
        // armour, gloves, boots and offhand. Run 6 gives items 109, 110, 113, 114, 119, 122 and
        // 125.
        for (const int32_t piece : {1, 2, 5, 6, 11, 14, 17})
            GivesOne(RewardType::Equipment, run * ItemsInRun + piece, color, 100, EquipmentGroup);
    }

    static constexpr int32_t EquipmentGroup = 1;

private:
    const Tables& _tables;
    model::Shared<model::Player> _record;
};

/// What lives in a chapter. Its leaders command the areas 5, 10 and 14, and fight in the last.
struct Land {
    Ids Monsters;
    std::array<int32_t, 3> Leaders;
    Ids Cards;
};

const Land Lands[Chapters] = {
    {{15, 14, 16, 17, 12, 49, 51, 11}, {18, 61, 8}, {1, 5, 22, 2, 3}},
    {{23, 28, 31, 69, 63, 24, 29, 70, 32, 26, 72, 27, 73}, {25, 71, 30}, {67, 66, 21, 18, 75}},
    {{40, 37, 43, 38, 42, 44, 45, 13, 46, 64}, {39, 41, 20}, {4, 31, 19, 70, 13}},
    {{47, 54, 67, 52, 53, 48, 66, 51, 50, 49}, {65, 62, 62}, {64, 65, 24, 25, 58}},
    {{55, 56, 57, 55, 65, 56, 64, 57}, {56, 57, 58}, {7, 6, 32, 11, 9}},
};

struct Difficulty {
    const char* Suffix;
    int32_t ExtraLevels;
    double Strength;
    // Added once for each chapter after the first: chapter 5 fights at 4 * 0.22 = 0.88 on the
    // first difficulty and at 1.6 + 4 * 0.35 = 3.0 on the last.
    double StrengthPerChapter;
    int32_t Rank;
};

constexpr Difficulty Difficulties[] = {{"", 0, 0, 0.22, 0}, {"-h", 14, 0.5, 0.25, 1}, {"-nm", 49, 1.6, 0.35, 2}};

/// The heroes who join the player, by the area that brings them.
const std::pair<std::string_view, int32_t> Companions[] = {{"1-5", 2}, {"2-1", 34}};

// This and LastTierRun are indices into Runs in equipment.cpp, and must move when a tier is added
// there.
constexpr int32_t FirstSetRun = 6;
constexpr int32_t LastTierRun = 5;

// Takes `count` ids from `start` on and goes back to the front when the list ends, so a short list
// repeats. `start` must not be negative, and the list must not be empty unless `count` is 0, as
// its size is the divisor.
Ids Rotate(const Ids& ids, int32_t start, int32_t count) {
    Ids picked;
    for (int32_t i = 0; i < count; ++i) picked.push_back(ids[(start + i) % ids.size()]);
    return picked;
}

// The deepest areas reach grade 209 / 35 = 5, hence the cap. A grade must not be negative.
ColorLevel Color(int32_t grade) {
    return static_cast<ColorLevel>(std::min(grade, 4));
}

/// Makes the opponents of every kind of battle.
class OpponentMaker {
public:
    explicit OpponentMaker(const Tables& tables) : _tables(tables) {
        for (const auto& card : tables.Cards)
            if (card->Type != model::CardType::Class) _commonCards.push_back(card->Identifier);
    }

    Tables::Table<model::Player> Make() {
        for (const Difficulty& difficulty : Difficulties)
            for (int32_t chapter = 1; chapter <= Chapters; ++chapter)
                for (int32_t area = 1; area <= AreasInChapter; ++area) AddArea(chapter, area, difficulty);
        for (int32_t floor = 1; floor <= VoidFloors; ++floor) AddVoidFloor(floor);
        for (int32_t band = 1; band <= 4; ++band) AddHunts(band);
        for (int32_t chapter = 1; chapter < Chapters; ++chapter) AddDungeon(chapter);
        AddArena();
        AddWorldBoss();
        return _opponents;
    }

private:
    Stage Add(const std::string& id, int32_t level) { return {_tables, _opponents, id, level}; }

    void AddArea(int32_t chapter, int32_t area, const Difficulty& difficulty) {
        const Land& land = Lands[chapter - 1];
        // `index` counts the areas through all chapters from 0, and `depth` goes on counting
        // through the difficulties: 2-1 has 14 for both, while 2-1-h has index 14 and depth 84.
        // The equipment places and the card follow the index; the sizes of lineup and hand and the
        // colour of the hand follow the depth.
        const int32_t index = (chapter - 1) * AreasInChapter + area - 1;
        const int32_t depth = index + difficulty.Rank * Chapters * AreasInChapter;
        Stage stage =
            Add(fmt::format("{}-{}{}", chapter, area, difficulty.Suffix), 1 + index / 2 + difficulty.ExtraLevels);
        stage->Stamina = 3 + chapter + 3 * difficulty.Rank;

        // Two monsters in 1-1 and 1-2, three up to 1-9, then four, with the start moving on by one
        // each area. The hand grows likewise, from no cards at depths 0 and 1 to three from depth
        // 6.
        Ids monsters = Rotate(land.Monsters, area - 1, depth < 2 ? 2 : depth < 9 ? 3 : 4);
        const int32_t leader = area == 5 ? 0 : area == 10 ? 1 : area == AreasInChapter ? 2 : -1;
        // Must follow Rotate, since it overwrites the last pick: with Leaders[2] in even chapters
        // and Leaders[1] in odd ones.
        if (area == AreasInChapter) monsters.back() = land.Leaders[chapter % 2 == 0 ? 2 : 1];
        // An area without a leader takes its figure four places after its first monster, just past
        // the longest lineup: 1-1 fields 15 and 14 and is led by 12.
        stage.LedBy(leader >= 0 ? land.Leaders.at(leader) : land.Monsters[(area + 3) % land.Monsters.size()])
            .Fields(monsters, difficulty.Strength + difficulty.StrengthPerChapter * (chapter - 1))
            .Plays(Rotate(land.Cards, area, std::min(depth / 2, 3)), Color(depth / 35));
        stage->ShadowPlayerModel = leader == 2;

        stage.Pays(1, 1);
        const int32_t run = std::min(stage->Level / 10, LastTierRun);
        // The second place is half a run ahead, so nine areas in a row cover all 18 places. 1-1
        // offers items 1 and 10; 2-5, at level 10 and so in run 1, offers 19 and 28.
        for (const int32_t piece : {index, index + ItemsInRun / 2})
            stage.GivesOne(RewardType::Equipment, run * ItemsInRun + piece % ItemsInRun + 1,
                           Color(difficulty.Rank + (leader >= 0)), depth < 5 ? 100 : 60, Stage::EquipmentGroup);
        stage.GivesOne(RewardType::Card, Rotate(_commonCards, index, 1)[0], Color(difficulty.Rank), 40);
        stage.Gives(RewardType::Diamonds, leader >= 0 ? 150 : 30, 100, FirstWinGroup);
        // The ids compared here and below carry no suffix, so the ticket and the companions come
        // only from the first difficulty.
        if (stage->PlayerId == "1-3") stage.Gives(RewardType::HeroTicket, 1, 100, FirstWinGroup);
        for (const auto& [id, hero] : Companions)
            if (stage->PlayerId == id) stage.GivesOne(RewardType::Hero, hero, ColorLevel::White, 100, FirstWinGroup);
    }

    void AddVoidFloor(int32_t floor) {
        // The floors go round the lands starting with the second: floor 1 uses Lands[1], floor 5
        // uses Lands[0].
        const Land& land = Lands[floor % Chapters];
        Stage stage = Add(fmt::format("100-3-{}", floor), floor + 2);
        stage.LedBy(41, "Voice of the Void")
            .Fields(Rotate(land.Monsters, floor, floor < 5 ? 3 : 4), 0.055 * floor)
            .Plays(Rotate(land.Cards, floor, 3), Color(floor / 11));
        stage->ShadowPlayerModel = 1;
        stage.Gives(RewardType::Gold, 1000 * floor);
        stage.Gives(RewardType::VoidToken, 10 + 2 * floor);
        // Floors 5 and 10 give level 1, floors 15 and 20 level 2.
        if (floor % 5 == 0) stage.Gives(RewardType::GemPack, 1).Level = (floor + 5) / 10;
    }

    void AddHunts(int32_t band) {
        const int32_t level = band * 13 - 8;
        Stage treasure = Add(fmt::format("100-1-{}", band), level);
        treasure.LedBy(-19, "Hoard Keeper").Fields({68, 19, 21, 22}, 0).Plays({8, 5}, Color(band - 1)).Pays(10, 1);

        Stage experience = Add(fmt::format("100-2-{}", band), level);
        experience.LedBy(52).Fields({49, 51, 16}, 0).Plays({2, 3}, Color(band - 1)).Pays(1, 3);
        experience.Gives(RewardType::XpPotion, 3).Level = band;

        // The colour of the books follows the day of the week.
        Stage books = Add(fmt::format("100-4-{}", band), level + 4);
        books.LedBy(63, "Lorekeeper").Fields({28, 63, 31, 64}, 0.2 * band).Plays({9, 10, 17}, Color(band - 1));
        books.Gives(RewardType::Book, 2).Level = band - 1;
    }

    void AddDungeon(int32_t chapter) {
        // One master for each chapter with a dungeon, in the order of the sets from FirstSetRun
        // on, since the chapter picks both the master and the run that drops.
        constexpr std::pair<int32_t, const char*> Masters[] = {
            {-20, "Kvasir"}, {-18, "Korel"}, {-28, "Vorash"}, {-40, "Tanath"}};
        const Land& land = Lands[chapter - 1];
        Ids monsters = Rotate(land.Monsters, 0, 5);
        monsters.push_back(land.Leaders[1]);

        // Number 15 lies past the chapter's last area, so AreasCleared in quests.cpp does not
        // count it.
        Stage stage = Add(fmt::format("{}-15", chapter), 5 + 10 * chapter);
        stage->Stamina = 10 + 2 * chapter;
        stage->BaseHealth *= 3;
        stage.LedBy(Masters[chapter - 1].first, Masters[chapter - 1].second)
            .Fields(monsters, 0.35 * chapter)
            .Plays(land.Cards, Color(chapter - 1))
            .Pays(3, 2);
        stage.GivesPieceOf(FirstSetRun + chapter - 1, ColorLevel::Purple);
    }

    /// The rival of a player who duels alone; the battle brings its heroes to the player's level.
    void AddArena() {
        Stage stage = Add("200-1", 1);
        stage.LedBy(5, "Arena Champion").Fields({1, 10, 5, 60}, 0).Plays({1, 2, 7, 37, 52, 62}, ColorLevel::Green);
        stage.Gives(RewardType::ArenaToken, 25);
        stage.Gives(RewardType::Gold, 5000);
    }

    void AddWorldBoss() {
        Stage stage = Add("999-1", 45);
        // Replaces the 1175 that the constructor derives from level 45.
        stage->BaseHealth = 1'000'000;
        stage.LedBy(-999, "Gendar").Fields({33, 35, 36, 74, 75, 76, 77, 78}, 0.2).Plays({72, 27, 35}, ColorLevel::Blue);
        stage.Gives(RewardType::WorldBossToken, 50);
        stage.Gives(RewardType::Gold, 20000);
        stage.GivesPieceOf(FirstSetRun + 4, ColorLevel::Purple);
    }

    const Tables& _tables;
    Ids _commonCards;
    Tables::Table<model::Player> _opponents;
};

}  // namespace

Tables::Table<model::Player> MakeOpponents(const Tables& tables) {
    return OpponentMaker(tables).Make();
}

}  // namespace standin

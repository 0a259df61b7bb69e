/*
 * Sends records through an in-memory SQLite table and back, so that a record's SQL fragments,
 * bound parameters and row loader are checked against each other. A Table takes its columns from a
 * blank record, inserts that record, overwrites the row with the real one and hands the selected
 * columns to LoadRow. Both records are then compared as JSON. The later tests pin the fragments,
 * the binding of nulls and the errors for bad columns.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "model/json/json.h"
#include "model/records/guild.h"
#include "model/records/hero_inn.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "model/records/server_records.h"

namespace model {
namespace {

/// A real one-row table, with every statement built from the record's own fragments.
class Table {
public:
    explicit Table(const Queryable& shape) {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        _database.reset(opened);
        // Turns the insert list into a column list: "@Id,@Token" becomes "Id,Token". The columns
        // get no declared type, so SQLite keeps each value in the storage class it was bound with,
        // which Select relies on.
        std::string columns = shape.InsertValue();
        std::erase(columns, '@');
        Run(fmt::format("CREATE TABLE Records ({})", columns), shape);
        Run(fmt::format("INSERT INTO Records VALUES ({})", shape.InsertValue()), shape);
    }

    void Update(const Queryable& record) { Run("UPDATE Records SET " + record.UpdateValue(), record); }

    Map<ColumnValue> Select() {
        const auto statement = Prepare("SELECT * FROM Records");
        EXPECT_EQ(sqlite3_step(statement.get()), SQLITE_ROW);
        Map<ColumnValue> columns;
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
            // A NULL column matches neither type check below and keeps the default ColumnValue,
            // the same value a null parameter has.
            ColumnValue& value = columns[sqlite3_column_name(statement.get(), i)];
            const int type = sqlite3_column_type(statement.get(), i);
            if (type == SQLITE_INTEGER) value = int64_t{sqlite3_column_int64(statement.get(), i)};
            // The text belongs to the statement, so it has to be copied out before the statement
            // is finalized on return.
            if (type == SQLITE_TEXT) value = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
        }
        return columns;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // Compiles the SQL and ties the statement to sqlite3_finalize. Callers keep it in a local
    // variable, so it is gone before the connection closes; sqlite3_close refuses while statements
    // remain.
    Statement Prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_database.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_database.get()));
        return {statement, sqlite3_finalize};
    }

    void Run(const std::string& sql, const Queryable& record) {
        // Must outlive the step below: a nullptr destructor tells SQLite to use the bound text in
        // place without copying it.
        const auto parameters = record.QueryParams();
        const auto statement = Prepare(sql);
        for (const auto& [name, value] : parameters) {
            // The index is 0 for a name the statement lacks, and SQLite then binds nothing; CREATE
            // TABLE has no parameters and depends on this. A null value takes neither branch, and
            // an unbound parameter counts as NULL.
            const int index = sqlite3_bind_parameter_index(statement.get(), name.c_str());
            if (const auto* number = std::get_if<int64_t>(&value)) sqlite3_bind_int64(statement.get(), index, *number);
            if (const auto* text = std::get_if<std::string>(&value))
                sqlite3_bind_text(statement.get(), index, text->c_str(), -1, nullptr);
        }
        EXPECT_EQ(sqlite3_step(statement.get()), SQLITE_DONE) << sql;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, sqlite3_close};
};

/// Inserts a blank record, updates the row with the given one, and expects to load the same again.
template <class Record>
void ExpectToSurviveStoring(std::string_view text) {
    // A value equal to the blank record's would pass even if it were never written, so samples
    // need values that differ from the defaults.
    const auto stored = FromJson<Record>(text);
    Table table{Record()};
    table.Update(stored);
    Record loaded;
    loaded.LoadRow(table.Select());
    EXPECT_EQ(ToJson(loaded), ToJson(stored));
}

TEST(Rows, RecordsSurviveARealDatabase) {
    // The quote and the SQL inside the name come back unchanged because values are bound, not
    // pasted into the statement.
    ExpectToSurviveStoring<Guild>(R"({"GuildId":"g","GuildName":"Owls'); DROP TABLE Records;--","GuildLevel":2,
        "Players":[{"PlayerId":"p","Contribution":4,"Authority":3}],"Applications":[{"PlayerName":"Жанна"}],"Icon":3,
        "Experience":40,"LevelRequirement":5,"RecruitmentMessage":"r","Message":"m","AllowApplication":true})");
    // Null and empty text must stay distinct: GuildName has to come back null and GuildId empty.
    ExpectToSurviveStoring<Social>(R"({"PlayerId":"p","PlayerName":"n","Level":1,"MainHero":2,"MainHeroCostume":3,
        "LastActive":"2021-10-31T12:00:00.1234567Z","GuildName":null,"GuildId":""})");
    ExpectToSurviveStoring<Leaderboard>(R"({"PlayerId":"p","PlayerName":"n","PlayerModel":1,"PlayerModelCostume":2,
        "GuildName":"o","GuildId":"g","Level":3,"Achievements":{"ArenaWin":2,"AdventureHard":1}})");
    constexpr auto ranking = R"({"PlayerName":"n","PlayerId":"p","Points":1,"Damage":2,"MainHero":3,
        "MainHeroCostume":4,"Level":5,"GuildName":"o","GuildId":"g"})";
    ExpectToSurviveStoring<ArenaRecord>(ranking);
    ExpectToSurviveStoring<WorldBossRecord>(ranking);
    ExpectToSurviveStoring<Quest>(R"({"Factory":"f","Identifier":1,"Layer":2,"Claimed":true,"Description":"d",
        "Title":"t","Type":3,"Max":4,"Current":5,"Complete":true,"RewardPool":[{"Type":3,"Quantity":9}]})");
    ExpectToSurviveStoring<CardStoreCard>(
        R"({"Identifier":1,"CardId":2,"Color":3,"Weight":4,"Bloc":5,"RequiredHero":6})");
    ExpectToSurviveStoring<PlayerEvent>(R"({"PlayerId":"p","Action":"SELL","Type":"CARD","Data":"d",
        "EventTime":"2021-01-01T00:00:00Z"})");
    ExpectToSurviveStoring<LoginTokenObject>(R"({"Id":1,"Token":"t"})");
    ExpectToSurviveStoring<Equipment>(R"({"PlayerId":"p","ElementId":1,"Identifier":2,"EquipName":"Helm","Tier":3,
        "Color":4,"Level":5,"BattlePower":6,"Type":2,"MainStatType":8,"BaseStats":[{"StatType":8,"StatData":7}]})");
}

TEST(Rows, AWholeAccountSurvivesARealDatabase) {
    // The stored and the loaded record are built at different moments; a fixed clock keeps any
    // default taken from the current time equal in both.
    const ScopedClock clock(DateTime::From(2021, 6, 1));
    ExpectToSurviveStoring<Player>(R"({"PlayerId":"p","AccountId":"a","Gold":1,"Diamonds":2,"Level":3,"Exp":4,
        "BasicCurrencyCollection":{"VoidKeys":5},"CardCollection":[{"ElementId":6}],"EventList":["{\"ModelType\":26}"],
        "HeroCollection":[{"Identifier":7}],"TutorialTracker":{"FirstBattle":true},"MailList":[{"Title":"t"}],
        "HeroInnRecord":{"HeroId":8},"CostumeCollection":[],"MissionCollection":[],"EquipProfileCollection":{},
        "DailyDungeonReset":"2021-01-01T00:00:00Z","WeeklyDungeonReset":"2021-01-02T00:00:00Z",
        "MonthlyDungeonReset":"2021-01-03T00:00:00Z","LastStaminaRefresh":"2021-01-04T00:00:00+00:00"})");
}

TEST(Rows, FragmentsComeInTwoForms) {
    EXPECT_EQ(CardStoreCard().InsertValue(), "@Identifier,@CardId,@Color,@Weight,@Bloc,@RequiredHero");
    EXPECT_EQ(LoginTokenObject().UpdateValue(), "Id=@Id,Token=@Token");
    EXPECT_EQ(PlayerEvent().UpdateValue(),
              "[PlayerId]=@PlayerId,[Action]=@Action,[Type]=@Type,[Data]=@Data,[__timeBlob]=@__timeBlob");
}

TEST(Rows, NullsAreBoundAsEachRowSays) {
    EXPECT_EQ(Guild().QueryParams().Get("@Message"), ColumnValue(""));
    // The fallback differs from the expected value, so a missing parameter cannot pass for a null
    // one.
    EXPECT_EQ(Social().QueryParams().Get("@GuildName", "absent"), ColumnValue());
    EXPECT_EQ(Leaderboard().QueryParams().Get("@_achievementsBlob"), ColumnValue("{}"));
    EXPECT_EQ(Equipment().QueryParams().Get("@__baseStatsBlob"), ColumnValue("[]"));
}

TEST(Rows, ADamagedColumnFailsTheLoad) {
    EXPECT_THROW(Guild().LoadRow({{"__playersBlob", "[{"}}), JsonError);
    EXPECT_THROW(Guild().LoadRow({{"Icon", "three"}}), std::runtime_error);
}

}  // namespace
}  // namespace model

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/rows/queryable.h"
#include "model/values/values.h"

struct sqlite3;

namespace standin {

/// Keyed rows in SQLite. A table is made when it is first written, and reads as empty until then. Failures throw.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Inserts or updates the record's row. A table holds one kind of record.
    void Save(std::string_view table, std::string_view key, const model::Queryable& record);
    /// False, leaving the record alone, if there is no such row.
    bool Load(std::string_view table, std::string_view key, model::Queryable& record);
    void Remove(std::string_view table, std::string_view key);
    /// In the order in which the rows were first saved.
    std::vector<std::string> Keys(std::string_view table);

    template <class Record>
    model::List<model::Shared<Record>> LoadAll(std::string_view table) {
        auto records = model::List<model::Shared<Record>>::Empty();
        for (const std::string& key : Keys(table)) {
            records.Add(model::Make<Record>());
            Load(table, key, *records.back());
        }
        return records;
    }

    /// For a table of plain texts.
    void SaveText(std::string_view table, std::string_view key, std::string text);
    std::optional<std::string> LoadText(std::string_view table, std::string_view key);

    void Begin();
    void Commit();
    void Rollback();

private:
    using Columns = model::Map<model::ColumnValue>;

    std::vector<Columns> Run(const std::string& sql, const Columns& parameters = {});
    bool HasTable(std::string_view table);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace standin

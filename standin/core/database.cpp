/*
 * Turns records and texts into SQLite rows and back, building each statement from the column lists
 * that a record supplies. The methods do their work through Run, which prepares, binds, steps and
 * collects rows, and throws on a SQLite error. Keys and column values are bound, while a table's
 * name enters the text through Quoted.
 */
#include "standin/core/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "model/rows/row.h"

namespace standin {
namespace {

using model::ColumnValue;

struct TextRow : model::Queryable {
    model::String Text;
    void MapRow(model::Row& row) override { row.Column("Text", Text); }
};

/// A table's name cannot be bound, so only a plain word may become part of a statement.
std::string Quoted(std::string_view table) {
    // The unsigned char matters, since isalnum is undefined for negative values. Brackets let a
    // name be a keyword, such as Order, while "a]b" or "my table" throws.
    if (table.empty() || !std::ranges::all_of(table, [](unsigned char letter) { return std::isalnum(letter) != 0; })) {
        throw std::invalid_argument("A table's name must be a plain word");
    }
    return fmt::format("[{}]", table);
}

/// "@A,@B" becomes "[A],[B]".
std::string ColumnsOf(std::string_view parameters) {
    std::string columns;
    for (const char letter : parameters) columns += letter == '@' ? "[" : letter == ',' ? "]," : std::string(1, letter);
    // The loop closes a bracket at each comma, so the last name is still open here: "@A,@B" has
    // become "[A],[B".
    return columns + "]";
}

// A value that is neither a number nor a text stays unbound, which SQLite treats as NULL. Text is
// bound without a copy, so the value must stay alive and unchanged until the statement's last
// step.
void Bind(sqlite3_stmt* statement, int index, const ColumnValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

ColumnValue Read(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(statement, column)};
    // Fetched before its length, because fetching may convert the value, a real number for
    // instance, and the byte count must be that of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it gets its owner before
    // the check and is closed when the exception leaves.
    _connection.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("Cannot open {}", file.string()));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Accounts are cached in memory, so a second stand-in on the same file would overwrite this one's work.
    Run("PRAGMA locking_mode=EXCLUSIVE");
    Run("PRAGMA journal_mode=WAL");
    // In WAL mode this syncs at checkpoints and not at each commit: a power cut may lose the
    // latest commits but leaves the database consistent.
    Run("PRAGMA synchronous=NORMAL");
}

void Database::Save(std::string_view table, std::string_view key, const model::Queryable& record) {
    const std::string values = record.InsertValue();
    const std::string columns = ColumnsOf(values);
    Run(fmt::format("CREATE TABLE IF NOT EXISTS {} (RowKey TEXT PRIMARY KEY,{})", Quoted(table), columns));
    Columns parameters = record.QueryParams();
    parameters["@RowKey"] = std::string(key);
    // The conflict clause updates the row in place and so keeps its rowid, on which the order of
    // Keys rests. Replacing the row would move it to the end.
    Run(fmt::format("INSERT INTO {} (RowKey,{}) VALUES (@RowKey,{}) ON CONFLICT (RowKey) DO UPDATE SET {}",
                    Quoted(table), columns, values, record.UpdateValue()),
        parameters);
}

bool Database::Load(std::string_view table, std::string_view key, model::Queryable& record) {
    // Preparing a SELECT on a missing table would throw, so absence is settled first.
    if (!HasTable(table)) return false;
    const auto rows = Run("SELECT * FROM " + Quoted(table) + " WHERE RowKey=@Key", {{"@Key", std::string(key)}});
    if (!rows.empty()) record.LoadRow(rows.front());
    return !rows.empty();
}

void Database::Remove(std::string_view table, std::string_view key) {
    if (HasTable(table)) Run("DELETE FROM " + Quoted(table) + " WHERE RowKey=@Key", {{"@Key", std::string(key)}});
}

std::vector<std::string> Database::Keys(std::string_view table) {
    std::vector<std::string> keys;
    if (!HasTable(table)) return keys;
    for (const Columns& row : Run("SELECT RowKey FROM " + Quoted(table) + " ORDER BY rowid")) {
        keys.push_back(std::get<std::string>(row.Get("RowKey")));
    }
    return keys;
}

void Database::SaveText(std::string_view table, std::string_view key, std::string text) {
    TextRow row;
    row.Text = std::move(text);
    Save(table, key, row);
}

std::optional<std::string> Database::LoadText(std::string_view table, std::string_view key) {
    TextRow row;
    return Load(table, key, row) ? std::optional(row.Text.Text()) : std::nullopt;
}

void Database::Begin() {
    Run("BEGIN");
}

void Database::Commit() {
    Run("COMMIT");
}

void Database::Rollback() {
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
    // back after an error, a ROLLBACK would itself throw.
    if (sqlite3_get_autocommit(_connection.get()) == 0) Run("ROLLBACK");
}

bool Database::HasTable(std::string_view table) {
    return !Run("SELECT 1 FROM sqlite_master WHERE name=@Name", {{"@Name", std::string(table)}}).empty();
}

std::vector<Database::Columns> Database::Run(const std::string& sql, const Columns& parameters) {
    const auto failure = [this] {
        return std::runtime_error(fmt::format("SQLite: {}", sqlite3_errmsg(_connection.get())));
    };
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) throw failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (const auto& [name, value] : parameters) {
        // Index 0 means that the statement has no such parameter, and the value is passed over.
        if (const int index = sqlite3_bind_parameter_index(statement, name.c_str())) Bind(statement, index, value);
    }

    std::vector<Columns> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Columns& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row[sqlite3_column_name(statement, column)] = Read(statement, column);
        }
    }
    if (result != SQLITE_DONE) throw failure();
    return rows;
}

}  // namespace standin

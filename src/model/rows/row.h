#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/json/json.h"
#include "model/rows/queryable.h"

namespace model {

/// The columns of a record, in order. One description serves storing and loading:
///     void Equipment::MapRow(Row& row) {
///         row.UsePlainNames();
///         row.Column("Identifier", Identifier);
///         row.Blob("__baseStatsBlob", BaseStats);
///     }
class Row {
public:
    /// An update assigns `Name=@Name` in place of `[Name]=@Name`.
    void UsePlainNames() { _bracketed = false; }

    void Column(std::string_view name, int64_t& field);
    void Column(std::string_view name, String& field);
    /// A 32-bit integer, a flag or an enumeration.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void Column(std::string_view name, T& field) {
        int64_t number = static_cast<int64_t>(field);
        Column(name, number);
        if (_loaded) field = static_cast<T>(number);
    }
    /// A text that is stored as empty when it is null.
    void TextOrEmpty(std::string_view name, String& field);
    /// A column that is bound but left out of the insert and update texts, because the database assigns it.
    void GeneratedKey(std::string_view name, int32_t& field);

    /// A date as a file time, loaded as a local time.
    void FileTime(std::string_view name, DateTime& field);
    /// A date as a file time, loaded as a UTC time.
    void FileTimeUtc(std::string_view name, DateTime& field);

    /// A List, Map or Shared record as its JSON text (ToBlob, FromBlob).
    template <class T>
    void Blob(std::string_view name, T& field) {
        String text = _withValues ? ToBlob(field) : "";
        Column(name, text);
        if (IsLoading(name)) field = FromBlob<T>(text);
    }

    /// Whether the field of this column is being filled from the database.
    bool IsLoading(std::string_view name) const { return _loaded && _loaded->Contains(name); }

private:
    friend class Queryable;

    void Bind(std::string_view name, ColumnValue value);

    const Map<ColumnValue>* _loaded = nullptr;
    bool _withValues = false;
    bool _bracketed = true;
    std::vector<std::string> _assigned;
    Map<ColumnValue> _parameters;
};

}  // namespace model

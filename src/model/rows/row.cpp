/*
 * Runs a record's MapRow in two directions. With loaded columns, a Row copies each one into its
 * field; without them it collects names and values, from which the operations of Queryable build
 * their texts and parameters. A column absent from the loaded map takes the collecting branch,
 * which leaves its field unchanged.
 */
#include "model/rows/row.h"

#include <fmt/format.h>

#include <stdexcept>

namespace model {
namespace {

/// The loaded value, or none for a null column.
template <class T>
const T* Expect(const ColumnValue& value, std::string_view name) {
    // A null column passes and yields a null pointer, which the callers turn into 0 or a null
    // String.
    if (!std::holds_alternative<T>(value) && !std::holds_alternative<std::monostate>(value))
        throw std::runtime_error(fmt::format("The column {} holds a value of the wrong kind", name));
    return std::get_if<T>(&value);
}

}  // namespace

void Row::Bind(std::string_view name, ColumnValue value) {
    _assigned.emplace_back(name);
    _parameters[fmt::format("@{}", name)] = std::move(value);
}

void Row::Column(std::string_view name, int64_t& field) {
    if (!IsLoading(name)) return Bind(name, field);
    const auto* number = Expect<int64_t>(*_loaded->Find(name), name);
    field = number ? *number : 0;
}

void Row::Column(std::string_view name, String& field) {
    if (!IsLoading(name)) return Bind(name, field.IsNull() ? ColumnValue() : ColumnValue(field.Text()));
    const auto* text = Expect<std::string>(*_loaded->Find(name), name);
    field = text ? String(*text) : String();
}

void Row::TextOrEmpty(std::string_view name, String& field) {
    IsLoading(name) ? Column(name, field) : Bind(name, field.Text());
}

void Row::GeneratedKey(std::string_view name, int32_t& field) {
    Column(name, field);
    // Only the name goes; the parameter stays bound, so QueryParams still delivers the key.
    std::erase(_assigned, name);
}

void Row::FileTime(std::string_view name, DateTime& field) {
    int64_t fileTime = field.ToFileTime();
    Column(name, fileTime);
    // For an absent column, fileTime is only the old date converted, so the field is not
    // rewritten.
    if (IsLoading(name)) field = DateTime::FromFileTime(fileTime);
}

void Row::FileTimeUtc(std::string_view name, DateTime& field) {
    int64_t fileTime = field.ToFileTimeUtc();
    Column(name, fileTime);
    if (IsLoading(name)) field = DateTime::FromFileTimeUtc(fileTime);
}

// MapRow changes the record only when the row is being loaded, so the const operations may call it.

std::string Queryable::InsertValue() const {
    Row row;
    const_cast<Queryable*>(this)->MapRow(row);
    return fmt::format("@{}", fmt::join(row._assigned, ",@"));
}

Map<ColumnValue> Queryable::QueryParams() const {
    Row row;
    // Blob serializes its field only under this flag; the other operations need just the names.
    row._withValues = true;
    const_cast<Queryable*>(this)->MapRow(row);
    return std::move(row._parameters);
}

std::string Queryable::UpdateValue() const {
    Row row;
    const_cast<Queryable*>(this)->MapRow(row);
    for (std::string& column : row._assigned)
        column = row._bracketed ? fmt::format("[{0}]=@{0}", column) : fmt::format("{0}=@{0}", column);
    return fmt::format("{}", fmt::join(row._assigned, ","));
}

void Queryable::LoadRow(const Map<ColumnValue>& columns) {
    Row row;
    row._loaded = &columns;
    MapRow(row);
}

}  // namespace model

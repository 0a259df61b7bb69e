#pragma once

#include <string>
#include <variant>

#include "model/values/values.h"

namespace model {

/// What is bound to a statement's parameter or read from a column: null, a number or a text.
using ColumnValue = std::variant<std::monostate, int64_t, std::string>;

class Row;

/// A record that the servers keep as one database row. It names its columns once, in MapRow (model/rows/row.h).
class Queryable {
public:
    virtual ~Queryable() = default;

    /// The parameter names joined by commas: the value list of an insert.
    std::string InsertValue() const;
    /// The values by parameter name, which is "@" and the column's name.
    Map<ColumnValue> QueryParams() const;
    /// The assignments of an update.
    std::string UpdateValue() const;

    /// Fills the record from a row's values by column name; a column that is absent leaves its field alone.
    void LoadRow(const Map<ColumnValue>& columns);

protected:
    Queryable() = default;
    Queryable(const Queryable&) = default;
    Queryable& operator=(const Queryable&) = default;

    virtual void MapRow(Row& row) = 0;
};

using IQueryable = Queryable;

}  // namespace model

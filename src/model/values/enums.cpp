#include "model/values/enums.h"

#include <algorithm>
#include <stdexcept>

#include "model/values/declaration.h"

namespace model {
namespace {

int64_t Evaluate(const std::string& expression) {
    size_t used = 0;
    const int64_t value = std::stoll(expression, &used, 0);
    if (used == expression.size()) return value;
    if (expression.compare(used, 3, " <<") != 0) throw std::logic_error("Cannot read the member value" + expression);
    return value << Evaluate(expression.substr(used + 3));
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration, bool isFlags) : _isFlags(isFlags) {
    int64_t value = 0;
    for (const std::string_view item : SplitDeclaration(declaration)) {
        if (const size_t equals = item.find('='); equals != std::string_view::npos)
            value = Evaluate(std::string(item.substr(equals + 1)));
        _members.push_back({item.substr(0, item.find_first_of(" =")), static_cast<int32_t>(value++)});
    }
}

std::string EnumTable::NameOf(int32_t value) const {
    const auto exact = std::ranges::find(_members, value, &Member::Value);
    if (exact != _members.end()) return std::string(exact->Name);

    std::string names;
    int32_t unnamed = value;
    for (const Member& member : _members) {
        if (!_isFlags || member.Value == 0 || (unnamed & member.Value) != member.Value) continue;
        names.append(names.empty() ? "" : ", ").append(member.Name);
        unnamed &= ~member.Value;
    }
    return names.empty() || unnamed != 0 ? std::to_string(value) : names;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::Name);
    return found == _members.end() ? nullptr : &*found;
}

}  // namespace model

#include "model/values/declaration.h"

namespace model {

std::vector<std::string_view> SplitDeclaration(std::string_view arguments) {
    std::vector<std::string_view> items;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i <= arguments.size(); ++i) {
        const char c = i < arguments.size() ? arguments[i] : ',';
        depth += (c == '(') - (c == ')');
        if (c != ',' || depth > 0) continue;
        const auto item = arguments.substr(start, i - start);
        const size_t first = item.find_first_not_of(' ');
        if (first != std::string_view::npos)
            items.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
        start = i + 1;
    }
    return items;
}

}  // namespace model

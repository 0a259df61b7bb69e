#pragma once

#include "core/prelude.h"

namespace game {

/// The first `most` of a list that a server sent, which is as many as the view that shows it can hold. What is left
/// out is logged in one line that names `what`. A list within the bound comes back as it is, null or not.
template <class T>
List<T> Shown(const List<T>& items, size_t most, std::string_view what) {
    if (items.size() <= most) return items;
    LogWarning("{} of the {} {} are left out", items.size() - most, items.size(), what);
    return List<T>(std::vector<T>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(most)));
}

}  // namespace game

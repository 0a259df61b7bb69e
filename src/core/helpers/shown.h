#pragma once

#include "core/prelude.h"

namespace game {

/// The one line in the log for `left` of the `of` items of a server's list that a view leaves out.
void LogLeftOut(size_t left, size_t of, std::string_view what);

/// The first `most` of a list that a server sent, which is as many as the view that shows it can hold. What is left
/// out is logged in one line that names `what`. A list within the bound comes back as it is, null or not.
template <class T>
List<T> Shown(const List<T>& items, size_t most, std::string_view what) {
    if (items.size() <= most) return items;
    LogLeftOut(items.size() - most, items.size(), what);
    return List<T>(std::vector<T>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(most)));
}

/// The first of a player's heroes, as many as the hero table holds: a player has each of them at most once.
List<Shared<Hero>> ShownHeroes(const List<Shared<Hero>>& heroes, std::string_view what);

}  // namespace game

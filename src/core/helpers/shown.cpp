/*
 * Logs how much of a list a view leaves out, and limits hero lists to the size of the hero table.
 */
#include "core/helpers/shown.h"

#include "core/state/resource_consts.h"

namespace game {

void LogLeftOut(size_t left, size_t of, std::string_view what) {
    LogWarning("{} of the {} {} are left out", left, of, what);
}

List<Shared<Hero>> ShownHeroes(const List<Shared<Hero>>& heroes, std::string_view what) {
    return Shown(heroes, ResourceConsts::Get().HeroList.size(), what);
}

}  // namespace game

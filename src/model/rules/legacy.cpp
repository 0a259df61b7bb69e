#include "model/rules/legacy.h"

#include <stdexcept>

#include "model/rules/constants.h"

namespace model::legacy {
namespace {

template <class Predicate>
const ResourceObject& FindIcon(Predicate matches) {
    static const ResourceObject icons[] = {
        {1, "Buff", "Sprites/26-Focus"},     {2, "Enchant", "Sprites/59-Sparking-Arrow"},
        {3, "Support", "Sprites/138-Song2"}, {4, "Class", "Sprites/84-Termor"},
        {5, "Summon", "Sprites/102-Rise"},
    };
    for (const ResourceObject& icon : icons)
        if (matches(icon)) return icon;
    throw std::out_of_range("There is no such icon");
}

}  // namespace

int32_t Constants::GetCardFusePercent(int32_t count, ColorLevel color) {
    // Today's chances, but a fifth piece could not be added.
    return count <= 4 ? model::Constants::GetCardFusePercent(count, color, false) : 0;
}

const ResourceObject& Consts::Icons::ById(int32_t id) {
    return FindIcon([id](const ResourceObject& icon) { return icon.Identifier == id; });
}

const ResourceObject& Consts::Icons::ByName(std::string_view name) {
    return FindIcon([name](const ResourceObject& icon) { return icon.Name == name; });
}

}  // namespace model::legacy

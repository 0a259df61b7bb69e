#pragma once

#include "core/prelude.h"
#include "model/rules/gems.h"

namespace game {

// The picture keys of currencies and stackable items. Each is empty for what has no picture.

std::string ItemPicture(BasicCurrency item);
/// For a price code such as "GC".
std::string CurrencyPicture(std::string_view code);
/// Gems, equipment, heroes and cards have pictures of their own, and none here.
std::string RewardPicture(RewardType type, int32_t level, ColorLevel color);
/// Grades 0 to 4; the five colours that only exist as big gems ignore the grade.
std::string GetGem(GemColor color, int32_t level);
/// Sizes 0 to 3; a book that does not exist looks like the small red one.
std::string GetBook(ColorLevel color, int32_t level);
/// Levels 1 to 5.
std::string GetGemPack(int32_t level);

/// Which book a stackable item is.
struct BookKind {
    ColorLevel Color;
    int32_t Level;
};
std::optional<BookKind> AsBook(BasicCurrency item);
/// Green, blue, purple and red are both rarities and gem colours, each with the same number in both.
std::optional<GemColor> AsGemColor(ColorLevel color);

}  // namespace game

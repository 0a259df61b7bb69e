/*
 * Builds picture keys of the form "Items/Name" from enum names and short word lists. Composed
 * names pass through `ItemKey`, which gives a key only if `BasicCurrency` has an enumerator of
 * exactly that name, so renaming an enumerator changes or empties its key. `AsBook` goes the other
 * way by trying colours and sizes until `GetBook` yields the same key.
 */
#include "ui/prices/item_pictures.h"

namespace game {
namespace {

constexpr std::array GemShapes{"Circle", "Triangle", "Square", "Hexagon"};
constexpr std::array BookSizes{"Small", "Medium", "Large", "Xl"};
constexpr std::array PotionSizes{"Small", "Medium", "Large", "ExtraLarge"};

// These names go straight into a key without a check against `BasicCurrency`, so a typing error
// here would not come out as an empty key. "VOID" and "VOIDPACK" differ by a single letter in
// theirs.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> CurrencyNames{{
    {"GC", "Gold"},
    {"DC", "Diamonds"},
    {"ST", "Stamina"},
    {"HT", "HeroTicket"},
    {"BT", "BasicCardPackTicket"},
    {"PT", "PremiumCardPackTicket"},
    {"HUNT", "HuntKey"},
    {"WBKEY", "WorldBossKey"},
    {"VOID", "VoidKey"},
    {"VOIDPACK", "VoidKeys"},
    {"AK", "ArenaKey"},
    {"WB", "WorldBossToken"},
}};

std::string Key(std::string_view name) {
    return fmt::format("Items/{}", name);
}

/// The key of the stackable item of that name, if there is one.
std::string ItemKey(const std::string& name) {
    return ParseEnum<BasicCurrency>(name) ? Key(name) : "";
}

/// "" outside the list.
std::string_view WordAt(const std::array<const char*, 4>& words, int64_t index) {
    return index >= 0 && index < std::ssize(words) ? words.at(static_cast<size_t>(index)) : "";
}

bool HasShapes(GemColor color) {
    return color == GemColor::Green || color == GemColor::Blue || color == GemColor::Purple || color == GemColor::Red;
}

}  // namespace

std::string ItemPicture(BasicCurrency item) {
    return ItemKey(EnumName(item));
}

std::string CurrencyPicture(std::string_view code) {
    for (const auto& [known, name] : CurrencyNames) {
        if (known == code) return Key(name);
    }
    return {};
}

std::string RewardPicture(RewardType type, int32_t level, ColorLevel color) {
    switch (type) {
        case RewardType::Gold:
        case RewardType::Exp:
        case RewardType::Stamina:
        case RewardType::Diamonds:
        case RewardType::BasicCardPackTicket:
        case RewardType::PremiumCardPackTicket:
        case RewardType::HeroTicket:
        case RewardType::VoidKey: return Key(EnumName(type));
        // Potion levels start at 1 and the list at 0: level 1 gives "XpPotSmall" and level 4
        // "XpPotExtraLarge". The subtraction is done in 64 bits, so even the lowest level cannot
        // overflow.
        case RewardType::XpPotion: return ItemKey(fmt::format("XpPot{}", WordAt(PotionSizes, int64_t{level} - 1)));
        case RewardType::GemPack: return GetGemPack(level);
        case RewardType::Book: return GetBook(color, level);
        case RewardType::VoidKeyPack: return ItemPicture(BasicCurrency::VoidKeys);
        default: return ItemKey(EnumName(type));
    }
}

std::string GetGem(GemColor color, int32_t level) {
    // Big gems have no shape in their name. Green with `BigGemLevel` becomes "GemBigGreen", while
    // green with grade 2 becomes "GemGreenSquare" below.
    if (level == BigGemLevel || !HasShapes(color)) return ItemKey("GemBig" + EnumName(color));
    return ItemKey(fmt::format("Gem{}{}", EnumName(color), WordAt(GemShapes, level)));
}

std::string GetBook(ColorLevel color, int32_t level) {
    // Orange books are named yellow: orange with size 1 looks up "BookMediumYellow".
    const std::string colorName = color == ColorLevel::Orange ? "Yellow" : EnumName(color);
    const std::string key = ItemKey(fmt::format("Book{}{}", WordAt(BookSizes, level), colorName));
    return key.empty() ? ItemPicture(BasicCurrency::BookSmallRed) : key;
}

std::string GetGemPack(int32_t level) {
    return ItemKey(fmt::format("GemPack{}", level));
}

std::optional<BookKind> AsBook(BasicCurrency item) {
    const std::string key = ItemPicture(item);
    if (!key.starts_with("Items/Book")) return std::nullopt;
    for (const ColorLevel color : EnumValues<ColorLevel>()) {
        for (int32_t level = 0; level < std::ssize(BookSizes); ++level) {
            if (GetBook(color, level) == key) return BookKind{color, level};
        }
    }
    return std::nullopt;
}

std::optional<GemColor> AsGemColor(ColorLevel color) {
    // The cast carries the number over unchanged, so it relies on both enums numbering these
    // colours alike. `HasShapes` then drops whatever is not one of the four.
    const auto gem = static_cast<GemColor>(color);
    return HasShapes(gem) ? std::optional{gem} : std::nullopt;
}

}  // namespace game

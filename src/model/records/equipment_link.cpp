// The token that links an item in chat. Links come from other players, so nothing in one is trusted.
#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <vector>

#include "model/records/equipment.h"
#include "model/rules/equipment_stat_maker.h"

namespace model {
namespace {

constexpr std::string_view Opening = "<Equipment=";
// Stands for a stat that the item lacks. GetStat writes it so that the piece is not empty, and
// ParseStats takes it in the last place to mean no special bonus.
constexpr std::string_view NoStat = "(1=1)";

// Positions in the link once it is split at the colons. They have to follow the order in which
// GetCheatCode writes the parts.
enum Piece : size_t { IdentifierPiece, ColorPiece, LevelPiece, MainPiece, RandomPiece, SetPiece, SpecialPiece };

[[noreturn]] void ThrowMalformed() {
    throw std::invalid_argument("The item link is malformed");
}

std::string_view Unwrapped(std::string_view text, std::string_view opening, std::string_view closing) {
    // Each end is removed only if it is there. ParseStats relies on this: splitting "(1=5)(2=6)"
    // at ")(" leaves "(1=5" and "2=6)", each with one bracket.
    if (text.starts_with(opening)) text.remove_prefix(opening.size());
    if (text.ends_with(closing)) text.remove_suffix(closing.size());
    return text;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        pieces.push_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // The rest is added even when empty, so the result has one piece more than there are
    // separators and is never empty itself.
    pieces.push_back(text);
    return pieces;
}

int32_t ParseNumber(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for int32_t sets error, and "12x" stops before the x, so end shows that
    // text was left over. Both count as malformed, as does an empty text.
    if (error != std::errc{} || end != text.data() + text.size()) ThrowMalformed();
    return number;
}

ColorLevel ParseColor(std::string_view text) {
    const auto color = static_cast<ColorLevel>(ParseNumber(text));
    if (color < ColorLevel::White || color > ColorLevel::Red) ThrowMalformed();
    return color;
}

/// "(kind=value)"
Shared<Stat> ParseStat(std::string_view text, EquipStatSlot slot) {
    const auto halves = Split(Unwrapped(text, "(", ")"), "=");
    if (halves.size() != 2) ThrowMalformed();
    return Make<Stat>(Stat{.StatType = static_cast<EquipStat>(ParseNumber(halves[0])),
                           .StatData = ParseNumber(halves[1]),
                           .Percent = true,
                           .Slot = slot});
}

// Expects pieces to reach at least SetPiece, which GetFromCheatCode checks. Only the special piece
// may be absent.
List<Shared<Stat>> ParseStats(const std::vector<std::string_view>& pieces, int32_t identifier) {
    List<Shared<Stat>> stats{ParseStat(pieces[MainPiece], EquipStatSlot::Main)};
    // An item without random stats has an empty piece here, which Split returns as one empty text.
    for (const std::string_view random : Split(pieces[RandomPiece], ")("))
        if (!random.empty()) stats.Add(ParseStat(random, EquipStatSlot::Random));

    stats.Add(ParseStat(pieces[SetPiece], EquipStatSlot::Set));
    // The link carries only the kind of the set. The title comes from the stat maker, and a kind
    // it does not know makes the link malformed.
    const auto set = EquipmentStatMaker::GetSetBonus(stats.back()->StatType);
    if (!set) ThrowMalformed();
    stats.back()->SetBonusTitle = set->SetBonusTitle;

    const auto special = EquipmentStatMaker::GetSpecialBonus(identifier);
    // The size is tested before the piece is read. A special part is ignored when the identifier
    // has no special bonus.
    if (special && pieces.size() > SpecialPiece && pieces[SpecialPiece] != NoStat) {
        stats.Add(ParseStat(pieces[SpecialPiece], EquipStatSlot::Special));
        stats.back()->StatData = 0;
        stats.back()->SetBonusTitle = special->SetBonusTitle;
    }
    return stats;
}

/// An item whose values nobody has asked for yet must not be linked as one without stats.
List<Shared<Stat>> LinkedStats(const Equipment& item) {
    if (!item.Stats.IsNull()) return item.Stats;
    // GetStats stores its result in the item, so it runs on a copy of this const one.
    return item.IsMock ? item.MockStats : Equipment(item).GetStats();
}

}  // namespace

std::string Equipment::GetCheatCode() const {
    return fmt::format("<Equipment={0}:{1}:{2}:{3}:{4}:{5}:{6}>", Identifier, static_cast<int32_t>(Color), Level,
                       GetStat(EquipStatSlot::Main), GetStat(EquipStatSlot::Random), GetStat(EquipStatSlot::Set),
                       GetStat(EquipStatSlot::Special));
}

std::string Equipment::GetStat(EquipStatSlot slot) const {
    std::string text;
    for (const auto& stat : LinkedStats(*this)) {
        if (stat->Slot != slot) continue;
        const int32_t value = slot == EquipStatSlot::Special ? 0 : stat->StatData;
        text += fmt::format("({0}={1})", static_cast<int32_t>(stat->StatType), value);
        // Random stats are written one after another, such as "(1=5)(2=6)"; for other slots the
        // first match is enough. With no match, random gives an empty text and the others give
        // NoStat.
        if (slot != EquipStatSlot::Random) break;
    }
    return text.empty() && slot != EquipStatSlot::Random ? std::string(NoStat) : text;
}

Shared<Equipment> Equipment::GetFromCheatCode(const Equipment& dbOriginal, std::string_view cheatCode) {
    const auto pieces = Split(Unwrapped(cheatCode, Opening, ">"), ":");
    // SetPiece is index 5, so six pieces are enough and a link without the special part is
    // accepted.
    if (pieces.size() <= SetPiece) ThrowMalformed();

    Equipment linked;
    // Only colour and level go through this temporary item; Copy takes the name, tier and type
    // from dbOriginal.
    linked.Color = ParseColor(pieces[ColorPiece]);
    linked.Level = ParseNumber(pieces[LevelPiece]);
    auto item = dbOriginal.Copy(linked);
    item->IsMock = true;
    item->MockStats = ParseStats(pieces, ParseNumber(pieces[IdentifierPiece]));
    return item;
}

}  // namespace model

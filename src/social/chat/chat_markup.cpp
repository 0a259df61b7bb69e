/*
 * Turns a raw message into rich text, replacing the tags it recognises with coloured words.
 * FormatChat goes from one closing bracket to the next and hands the text inside to Interpret,
 * which picks a rule by the tag's name. Card and item links are looked up in the tables first. A
 * tag that fails its checks yields nothing, and FormatChat then copies it unchanged.
 */
#include "social/chat/chat_markup.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/helpers/text.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "ui/cards/card_basic.h"

namespace game {
namespace {

/// The rarities' colours, with the darkest of them lifted so that they can be read on the window's ink.
Color GetColor(ColorLevel level) {
    static constexpr std::array colors{"#ffffffff", "#008000ff", "#0000ffff", "#ff00ffff", "#ffa500ff", "#800000ff"};
    constexpr float leastLuminance = 0.5f;
    const Color pure = Color::FromHex(colors.at(static_cast<size_t>(level))).value();
    // Scales the colour until its strongest channel is 1, so #008000 becomes full green, whose
    // luminance of 0.59 needs no further lift.
    Vec3 ink = Vec3{pure.R, pure.G, pure.B} / std::max({pure.R, pure.G, pure.B});
    const float luminance = glm::dot(ink, Vec3{0.3f, 0.59f, 0.11f});
    // Blends in just enough white to reach the least luminance. Blue starts at 0.11, so the share
    // of white is 0.39 / 0.89, about 0.44, which gives (0.44, 0.44, 1).
    if (luminance < leastLuminance) ink = glm::mix(ink, Vec3{1}, (leastLuminance - luminance) / (1 - luminance));
    return {ink.r, ink.g, ink.b, 1};
}

RichText Bracketed(ColorLevel level, std::string_view text) {
    return Rich("<color={}>[{}]</color>", GetColor(level), text);
}

std::optional<RichText> Amount(ColorLevel level, std::string_view value) {
    if (!ParseInt(value)) return std::nullopt;
    return Rich("<color={}>{}</color>", GetColor(level), value);
}

template <class Enum>
bool IsNamed(Enum value) {
    return ParseEnum<Enum>(EnumName(value)).has_value();
}

template <class Record>
Shared<Record> FindEntry(const List<Shared<Record>>& table, std::string_view identifier) {
    const auto id = ParseInt(identifier);
    // The id is empty when the text is no number, and an empty optional equals no identifier, so
    // nothing is found.
    return table.Find([id](const Shared<Record>& entry) { return entry && entry->Identifier == id; });
}

/// "identifier:colour"
Shared<Card> LinkedCard(std::string_view value, const BigDataObject& tables) {
    const auto pieces = Split(value, ':');
    if (pieces.size() != 2) return nullptr;
    const auto entry = FindEntry(tables.CardList, pieces[0]);
    Card owned;
    // A colour that does not parse becomes -1 here and is left to the IsNamed check below.
    owned.Color = static_cast<ColorLevel>(ParseInt(pieces[1]).value_or(-1));
    return entry && IsNamed(owned.Color) ? entry->Copy(owned) : nullptr;
}

Shared<Equipment> LinkedItem(std::string_view value, const BigDataObject& tables) {
    const auto entry = FindEntry(tables.EquipList, value.substr(0, value.find(':')));
    if (!entry) return nullptr;
    try {
        const auto item = Equipment::GetFromCheatCode(*entry, value);
        // A code can parse and still carry a level out of range or a stat type without a name, so
        // both are checked before the item is linked.
        const bool isForged = item->Level < 0 || item->Level > Equipment::MaxLevel ||
                              item->MockStats.Any([](const Shared<Stat>& stat) { return !IsNamed(stat->StatType); });
        return isForged ? nullptr : item;
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

/// What the text between a tag's angle brackets stands for, if anything. A link is remembered in `result`.
std::optional<RichText> Interpret(std::string_view tag, const BigDataObject& tables, ChatVariant variant,
                                  FormattedChat& result) {
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos || equals + 1 == tag.size()) return std::nullopt;
    const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);

    if (name == "Hero") return Bracketed(ColorLevel::White, value);
    if (name == "Player") return Bracketed(ColorLevel::Orange, value);
    if (name == "Dmg") return Amount(ColorLevel::Red, value);
    if (name == "Heal") return Amount(ColorLevel::Green, value);
    if (const auto card = name == "Card" ? LinkedCard(value, tables) : nullptr) {
        result.CardToView = card;
        return Bracketed(card->Color, TitleOf(*card));
    }
    if (const auto item = name == "Equipment" ? LinkedItem(value, tables) : nullptr) {
        result.EquipToView = item;
        const std::string title = Translate::String(item->EquipName);
        return Bracketed(item->Color, variant == ChatVariant::Line ? fmt::format("{}({})", title, item->Level) : title);
    }
    return std::nullopt;
}

}  // namespace

FormattedChat FormatChat(std::string_view message, const BigDataObject& tables, ChatVariant variant) {
    FormattedChat result;
    for (size_t close = message.find('>'); close != std::string_view::npos; close = message.find('>')) {
        // Takes the nearest opening bracket: in "<b <Hero=Ann>" the first one stays plain text and
        // only the inner tag is read.
        const size_t open = message.rfind('<', close);
        const auto shown = open == std::string_view::npos
                               ? std::nullopt
                               : Interpret(message.substr(open + 1, close - open - 1), tables, variant, result);
        // A tag that was understood is left out of the copied text and its replacement added.
        // Otherwise the copy includes the closing bracket, so "1 > 0" adds "1 >" here and leaves "
        // 0" for the next search.
        result.Text += Rich("{}{}", message.substr(0, shown ? open : close + 1), shown.value_or(RichText{}));
        message.remove_prefix(close + 1);
    }
    result.Text += Rich("{}", message);
    return result;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, a 32-bit `enum class` whose members know their names (EnumName, ParseEnum,
/// EnumValues). A value is written as an integer literal or as `1 << n`:
///     NAMED_ENUM(DeckId, First = 2, Second = 1 << 2, Third = 0x8);
#define NAMED_ENUM(Name, ...)                     \
    enum class Name : int32_t;                    \
    constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                      \
    }                                             \
    enum class Name : int32_t { __VA_ARGS__ }

/// A NAMED_ENUM whose members are bits: it also has `|`, `&`, `|=` and HasFlag.
#define FLAGS_ENUM(Name, ...)                                                        \
    enum class Name : int32_t;                                                       \
    constexpr Name operator|(Name a, Name b) {                                       \
        return static_cast<Name>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); \
    }                                                                                \
    constexpr Name operator&(Name a, Name b) {                                       \
        return static_cast<Name>(static_cast<int32_t>(a) & static_cast<int32_t>(b)); \
    }                                                                                \
    constexpr Name& operator|=(Name& a, Name b) {                                    \
        return a = a | b;                                                            \
    }                                                                                \
    constexpr bool HasFlag(Name set, Name flags) {                                   \
        return (set & flags) == flags;                                               \
    }                                                                                \
    NAMED_ENUM(Name, __VA_ARGS__)

namespace model {

/// The names and numbers of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int32_t Value;
    };

    template <class Enum>
    static const EnumTable& Of() {
        static const EnumTable table(
            EnumDeclaration(Enum{}), requires(Enum a, Enum b) { a | b; });
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    std::string NameOf(int32_t value) const;
    const Member* Find(std::string_view name) const;

private:
    EnumTable(std::string_view declaration, bool isFlags);

    std::vector<Member> _members;
    bool _isFlags;
};

/// The member's name; for a set of flags their names joined by ", "; for any other value its number.
template <class Enum>
std::string EnumName(Enum value) {
    return EnumTable::Of<Enum>().NameOf(static_cast<int32_t>(value));
}

/// The member with exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto* member = EnumTable::Of<Enum>().Find(name);
    return member ? std::optional(static_cast<Enum>(member->Value)) : std::nullopt;
}

/// Every member, in declaration order.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : EnumTable::Of<Enum>().Members()) values.push_back(static_cast<Enum>(member.Value));
    return values;
}

}  // namespace model

/*
 * Answers small questions of game rules through free functions that keep no state of their own:
 * the server's clock, deck flags, hero lookup, gem bonuses and book rewards. Some build on each
 * other: a deck flag is checked by converting it back, and a gem's text takes its number from
 * `GetGemPercent`.
 */
#include "core/helpers/rules.h"

#include <bit>

#include "core/helpers/text.h"
#include "core/translation/translate.h"
#include "model/records/reward.h"

namespace game {

DateTime DateTimeNow() {
    return DateTime::UtcNow().AddHours(-4);
}

int32_t GetIntFromDeckId(int32_t deckId) {
    // The count of trailing zero bits is the deck's number: 8 gives 3. Converting back rejects a
    // value with more bits set, as 6 gives 1, whose flag is 2. Zero needs its own test, because
    // its count of 32 converts back to 0 and would pass.
    const int number = std::countr_zero(static_cast<uint32_t>(deckId));
    return deckId != 0 && DeckIdFromInt(number) == deckId ? number : 1;
}

int32_t DeckIdFromInt(int32_t number) {
    return number >= 1 && number <= 7 ? 1 << number : 0;
}

std::vector<int32_t> Shuffle(std::vector<int32_t> numbers) {
    // Each round swaps a random element of the first `left` into their last place, where it stays.
    // This relies on `RandomRange` leaving out its upper bound.
    for (int left = static_cast<int>(numbers.size()); left > 1; --left) {
        std::swap(numbers[left - 1], numbers[RandomRange(0, left)]);
    }
    return numbers;
}

Shared<Hero> FindOwnedHero(const Player& player, int32_t identifier) {
    for (const auto& hero : player.HeroCollection) {
        if (hero->Identifier == identifier) return hero;
    }
    return nullptr;
}

void ReplaceWith(List<Shared<Hero>>& heroes, const Shared<Hero>& hero) {
    const Shared<Hero> replacement = hero;  // the argument may be an element of the list
    const auto old = heroes.Find([&](const Shared<Hero>& own) { return own && own->ElementId == hero->ElementId; });
    // Thrown before anything is changed, so the list stays whole.
    if (!old) throw std::invalid_argument("The hero to replace is not in the list");
    heroes.Remove(old);
    heroes.Add(replacement);
}

const char* GetChatChannelColor(ChannelType channel) {
    switch (channel) {
        case ChannelType::Party: return "#008080ff";
        case ChannelType::Battle: return "#00ffffff";
        case ChannelType::Guild: return "#48B73E";
        case ChannelType::System: return "#808000ff";
        default: return "#c0c0c0ff";
    }
}

int32_t GetGemPercent(GemColor color, int32_t grade) {
    // Grades count from 0, hence the `+ 1` below: a blue gem of grade 2 gives 60, a red one 30 and
    // a green one 3.
    if (grade < 0 || grade > 4) return 0;
    switch (color) {
        case GemColor::Green:
        case GemColor::Purple: return grade + 1;
        case GemColor::Blue: return 20 * (grade + 1);
        case GemColor::Red: return 10 * (grade + 1);
        // The other colours have their percentage written into their description, so they have no
        // number here.
        default: return 0;
    }
}

std::string GetGemColorDescription(GemColor color, int32_t grade) {
    const int32_t percent = GetGemPercent(color, grade);
    const auto around = [percent](const char* before, const char* after) {
        return fmt::format("{0} {1}% {2}", Translate::String(before), percent, Translate::String(after));
    };
    switch (color) {
        case GemColor::Green: return around("All of this players heroes have lifesteal, healing", "of damage dealt.");
        case GemColor::Blue:
            return around("Player has a", "chance to reduce the highest cooldown hero's cooldown by 1 turn.");
        case GemColor::Purple:
            return fmt::format("{0} {1}%.", Translate::String("Increase this players card return rate by"), percent);
        case GemColor::Red: return around("Player has a", "chance to draw an additional card per turn.");
        case GemColor::Orange: return Translate::String("All heroes have a 1% chance to ignore damage.");
        case GemColor::Yellow: return Translate::String("All Heroes have a 1% chance to stun on attack.");
        case GemColor::Cyan: return Translate::String("All Heroes have a 2% chance to counter attack.");
        case GemColor::Pink:
            return Translate::String("5% chance to reduce the cooldown by 1 of a random card in your hand.");
        case GemColor::Blue2: return Translate::String("All heroes have a 2% chance to attack twice.");
        default: return "";
    }
}

List<Shared<Reward>> ShowBookRewards(int dayOfWeek, std::string_view battleKey) {
    using enum ColorLevel;
    constexpr std::array colorOfDay{White, Green, Blue, Purple, Red, Orange};
    constexpr int saturday = 6;
    // "100-4-3" gives difficulty 3. A third piece that is not a number counts as 0, while a key
    // with fewer than three pieces makes `at` throw.
    const int difficulty = ParseInt(Split(battleKey, '-').at(2)).value_or(0);
    // An unknown difficulty gives one default reward, not an empty list.
    if (difficulty < 1 || difficulty > 4) return {Make<Reward>()};

    auto books = List<Shared<Reward>>::Empty();
    for (int day = 0; day < saturday; ++day) {
        // Sunday to Friday each match one colour, and Saturday lets all six through. For
        // "100-4-3", day 2 gives a single blue book of level 2.
        if (dayOfWeek != day && dayOfWeek != saturday) continue;
        const auto book = Make<Reward>();
        book->Type = RewardType::Book;
        book->Level = difficulty - 1;
        book->Color = colorOfDay.at(day);
        books.Add(book);
    }
    return books;
}

}  // namespace game

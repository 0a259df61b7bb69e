#pragma once

#include "core/prelude.h"
#include "model/records/player_skill_tree.h"

namespace game {

/// The servers' time, which their daily resets follow: four hours behind UTC.
DateTime DateTimeNow();

/// Between a deck's number (1 to 7) and its flag (2 to 128). Anything else gives number 1, or flag 0.
int32_t GetIntFromDeckId(int32_t deckId);
int32_t DeckIdFromInt(int32_t number);

/// The same numbers in random order.
std::vector<int32_t> Shuffle(std::vector<int32_t> numbers);

/// By template id; null if the player lacks that hero.
Shared<Hero> FindOwnedHero(const Player& player, int32_t identifier);

/// Takes out the hero with the same `ElementId` and appends this one. Throws if the list has none.
void ReplaceWith(List<Shared<Hero>>& heroes, const Shared<Hero>& hero);

/// As markup takes it.
const char* GetChatChannelColor(ChannelType channel);

/// The strength of a gem's bonus at grade 0 to 4, and its translated text.
int32_t GetGemPercent(GemColor color, int32_t grade);
std::string GetGemColorDescription(GemColor color, int32_t grade);

/// The books that the hunt "100-4-N" gives on a day of the week, counted from Sunday.
List<Shared<Reward>> ShowBookRewards(int dayOfWeek, std::string_view battleKey);

}  // namespace game

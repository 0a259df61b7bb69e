#pragma once

#include "core/prelude.h"

namespace game {

/// 1234567 reads "1,234,567".
std::string ToCommaDelimiter(int64_t number);

std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Changes the Latin letters without accents and the Russian ones; everything else stays.
std::string ToUpper(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// A whole decimal number, with blanks around it or a sign allowed.
std::optional<int32_t> ParseInt(std::string_view text);

/// The part of a hero's skill text that applies at the skill level, without its level tags.
std::string ParseHeroBuff(std::string_view text, int level);

/// Says how long ago a player was online. A day or more leaves the label as it is.
void LastLogin(Label& label, TimeSpan span);

}  // namespace game

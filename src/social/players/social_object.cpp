/*
 * Fills a reusable player row from a social, boss, arena or leaderboard record. Each RefreshData
 * has ShowPlayer set the name, guild, level and portrait, then writes its own text to the
 * LastLogin label, which therefore also serves for damage, points and scores.
 */
#include "social/players/social_object.h"

#include "core/helpers/text.h"
#include "core/translation/translate.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {
namespace {

/// `won` counts the areas won, of which a chapter has 14. The first chapter is number 0.
std::string ProgressText(int32_t won) {
    constexpr int32_t areas = 14;
    // Subtracting 1 before dividing keeps a chapter's last area in that chapter: 14 won gives
    // chapter 0, area 14, and 15 gives chapter 1, area 1. Zero or less gives an empty text.
    if (won <= 0) return "";
    return fmt::format("{0} {1} {2} {3}", Translate::String("Chapter:"), (won - 1) / areas, Translate::String("Area:"),
                       (won - 1) % areas + 1);
}

}  // namespace

const char* AchievementOf(ViewType type) {
    // Any type other than Adventure and Arena falls through to "AdventureHard".
    return type == ViewType::Adventure ? "AdventureNormal" : type == ViewType::Arena ? "ArenaWin" : "AdventureHard";
}

void ShowLastOnline(Label& label, DateTime lastActive) {
    const DateTime time = lastActive.ToLocalTime();
    // The hour is turned into 12-hour form: 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    label.SetText(fmt::format("{}{:02}/{:02}/{:04} - {:02}:{:02}{}", Translate::String("Last Online: "), time.Month(),
                              time.Day(), time.Year(), (time.Hour() + 11) % 12 + 1, time.Minute(),
                              time.Hour() < 12 ? "AM" : "PM"));
    LastLogin(label, DateTime::Now() - time);
}

void SocialObject::ShowName(const std::string& name, const std::string& guild) const {
    const bool hasGuild = !Trim(guild).empty();
    GuildName->SetText(guild);
    GuildName->SetActive(hasGuild);
    // The name may take a second line when the guild label is hidden. Rows are reused, so the
    // limit is set both ways, but the style is written only when it changes.
    const int lines = hasGuild ? 1 : 2;
    if (LabelStyle look = PlayerName->GetLabelStyle(); look.MaxLines != lines) {
        look.MaxLines = lines;
        PlayerName->SetLabelStyle(look);
    }
    PlayerName->SetText(name);
}

void SocialObject::ShowPlayer(const PlayerSummary& player) const {
    ShowName(player.PlayerName, player.GuildName);
    PlayerLevel->SetText(Translate::Format("Lvl.{0}", player.Level));
    HeroResourceHolder::GetProfileFromId(player.MainHero, *PlayerImg, false, player.MainHeroCostume);
}

void SocialObject::RefreshData(const Social& social) {
    ShowPlayer(social);
    ShowLastOnline(*LastLogin, social.LastActive);
}

void SocialObject::RefreshData(const WorldBossRecord& record) {
    ShowPlayer(record);
    LastLogin->SetText(Translate::String("Damage: ") + std::to_string(record.Damage));
}

void SocialObject::RefreshData(const ArenaRecord& record) {
    ShowPlayer(record);
    LastLogin->SetText(Translate::String("Points: ") + std::to_string(record.Points));
}

void SocialObject::RefreshData(const Leaderboard& row, ViewType type) {
    ShowPlayer(row);
    const int32_t score = row.GetAchievement(AchievementOf(type));
    LastLogin->SetText(type != ViewType::Arena
                           ? ProgressText(score)
                           : fmt::format("{0} {1} {2} {3}", Translate::String("Wins:"), score,
                                         Translate::String("Loses:"), row.GetAchievement("ArenaLoss")));
}

// The RefreshData methods leave this label alone, so a ranked list calls this for each row it
// binds.
void SocialObject::SetPlace(int place) const {
    Place->SetText(std::to_string(place));
    Place->SetActive(true);
}

void SocialObject::OnPointerClick(const Press&) {
    // Calls a copy because the action may rebind this row and replace OnClick while it is still
    // running. An empty action is skipped.
    if (const Action click = OnClick) click();
}

}  // namespace game

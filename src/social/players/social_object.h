#pragma once

#include "model/records/rankings.h"
#include "model/records/social.h"
#include "ui/player_popup/player_viewer_popup.h"

namespace game {

/// The leaderboard's views.
enum class ViewType { Adventure, AdventureHard, Arena };

/// The key in `Leaderboard::Achievements` that the view ranks by.
const char* AchievementOf(ViewType type);

/// When the player was last online, as a date or, within a day, as the time since.
void ShowLastOnline(Label& label, DateTime lastActive);

/// One player in a list: portrait, guild, name, level, and a score or the last visit. Layout: `SocialRow`, 76 high.
class SocialObject : public Component, public PointerHandler {
public:
    void RefreshData(const Social& social);
    void RefreshData(const WorldBossRecord& record);
    void RefreshData(const ArenaRecord& record);
    void RefreshData(const Leaderboard& row, ViewType type);
    /// Shows the row's place in a ranking, from 1.
    void SetPlace(int place) const;

    Handle<Image> PlayerImg;
    Handle<Label> GuildName, PlayerName, PlayerLevel, LastLogin, Place;
    WIRED(PlayerImg, GuildName, PlayerName, PlayerLevel, LastLogin, Place)

    Action OnClick;

private:
    /// The guild, if any, on a line above the name, and cut short before the name is.
    void ShowName(const std::string& name, const std::string& guild) const;
    void ShowPlayer(const PlayerSummary& player) const;
    void OnPointerClick(const Press&) override;
};

}  // namespace game

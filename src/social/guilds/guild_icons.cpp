/*
 * Maps icon numbers to pictures and runs the icon chooser, whose choice is stored only as the one
 * icon with an active marker.
 */
#include "social/guilds/guild_icons.h"

namespace game {
namespace {

constexpr std::array IconNames{"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};

size_t IconIndex(int32_t icon) {
    return icon >= 0 && icon < std::ssize(IconNames) ? icon : 0;
}

}  // namespace

std::string GuildIconPicture(int32_t icon) {
    return fmt::format("Guilds/{}", IconNames.at(IconIndex(icon)));
}

void GuildIcon::OnPointerClick(const Press&) {
    if (OnClick) OnClick();
}

void GuildIconHolder::Show(int32_t selected) {
    for (const auto& icon : Icons) icon->OnClick = [this, icon] { Select(*icon, false); };
    // Overrides Disabled, so the current icon is marked even when taps are ignored.
    Select(*Icons.at(IconIndex(selected)), true);
}

void GuildIconHolder::Select(const GuildIcon& icon, bool overrideDisable) const {
    if (Disabled && !overrideDisable) return;
    for (const auto& other : Icons) other->Hide();
    icon.Show();
}

int32_t GuildIconHolder::GetSelectedIcon() const {
    // The position of the marked icon is its number; with none marked the answer is 0.
    const auto marked = std::ranges::find_if(Icons, [](const auto& icon) { return icon->Selected->IsActive(); });
    return marked == Icons.end() ? 0 : static_cast<int32_t>(marked - Icons.begin());
}

}  // namespace game

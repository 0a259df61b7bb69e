/*
 * Fills the list of guilds and sends the player's requests to join one or to found one. The panel
 * keeps its own list and the set of guilds applied to, because rows are filled again from both as
 * they scroll into view.
 */
#include "social/guilds/guild_list_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"
#include "model/messages/guild_messages.h"
#include "social/guilds/guild_icons.h"
#include "ui/prices/currency_holder.h"

namespace game {

void GuildListObject::Show(MainScreenManager& manager, const Guild& guild, bool showApply,
                           std::set<std::string>& applied) {
    GuildImg->SetPicture(GuildIconPicture(guild.Icon));
    GuildName->SetText(guild.GuildName);
    // Levels count from 0 but are shown from 1, so a stored 4 reads "Lvl.5".
    GuildLevel->SetText(Translate::Format("Lvl.{0}", int64_t{guild.GuildLevel} + 1));
    RecruitMsg->SetText(guild.RecruitmentMessage);
    ApplyBtn->SetActive(showApply);
    ApplyBtn->SetInteractable(!applied.contains(guild.GuildId.Text()));
    // The guild's id is copied because the row may show another guild later. The set is held by
    // reference, so it must outlive the row's action.
    ApplyBtn->SetAction(*this, [this, &manager, &applied, guildId = guild.GuildId] {
        ApplyBtn->SetInteractable(false);
        applied.insert(guildId.Text());
        manager.Send(ApplyToGuildModel{.PlayerId = manager.Player->PlayerId, .GuildId = guildId});
    });
}

void GuildListPanel::Show(MainScreenManager& manager, const List<Shared<Guild>>& guilds) {
    constexpr int32_t price = 100;
    const bool isGuildless = Globals::Get().GuildId.empty();
    IconHolder->Show(0);
    // Rows dereference their entry without a check, so nulls are removed before the count is
    // taken.
    _guilds = guilds.Where([](const auto& guild) { return !guild.IsNull(); });
    _applied.clear();
    ListHolder->SetItems<GuildListObject>(*this, _guilds.Count(), [this, &manager, isGuildless](auto& row, int index) {
        row.Show(manager, *_guilds[static_cast<size_t>(index)], isGuildless, _applied);
    });
    ListHolder->ScrollToStart();
    PanelBase::Show(manager);
    // Whether the player can pay is for the server to say.
    CurrencyHolder->Show(price, "DC");
    CreateButton->SetInteractable(isGuildless);
    CreateButton->SetAction(*this, [this] { CreationPopup->Show(); });
    CreateFinalBtn->SetAction(*this, [this] { Create(); });
}

void GuildListPanel::Create() const {
    // With no name nothing is sent, and the field gets the focus instead.
    if (NameField->Text().empty()) return NameField->Focus();
    _manager->Send(CreateGuildModel{.GuildName = NameField->Text(),
                                    .GuildIcon = IconHolder->GetSelectedIcon(),
                                    .PlayerId = _manager->Player->PlayerId});
}

}  // namespace game

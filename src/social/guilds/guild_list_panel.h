#pragma once

#include <set>

#include "core/panels/panel_base.h"
#include "model/records/guild.h"

namespace game {

class CurrencyHolder;
class GuildIconHolder;

/// A panel that a tap on its background closes.
class CloseablePopup : public PanelBase, public PointerHandler {
    void OnPointerClick(const Press&) override { Close(); }
};

/// One guild in the list. A row shows one guild after another as the list scrolls; `applied` holds the guilds that
/// the player has applied to since the list was shown, whose button stays off.
class GuildListObject : public Component {
public:
    void Show(MainScreenManager& manager, const Guild& guild, bool showApply, std::set<std::string>& applied);

    Handle<Image> GuildImg;
    Handle<Label> GuildName, GuildLevel, RecruitMsg;
    Handle<Button> ApplyBtn;
    WIRED(GuildImg, GuildName, GuildLevel, RecruitMsg, ApplyBtn)
};

/// The guilds that a player without one may apply to, and the form that founds a new one.
class GuildListPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager, const List<Shared<Guild>>& guilds);

    Handle<VirtualList> ListHolder;
    Handle<Button> CreateButton, CreateFinalBtn;
    Handle<CloseablePopup> CreationPopup;
    Handle<InputField> NameField;
    Handle<game::CurrencyHolder> CurrencyHolder;
    Handle<GuildIconHolder> IconHolder;
    WIRED(ListHolder, CreateButton, CreateFinalBtn, CreationPopup, NameField, CurrencyHolder, IconHolder)

private:
    void OnClose() override { CreationPopup->SetActive(false); }
    void Create() const;

    List<Shared<Guild>> _guilds;
    std::set<std::string> _applied;
};

}  // namespace game

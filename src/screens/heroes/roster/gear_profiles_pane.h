#pragma once

#include "core/prelude.h"

namespace game {

class EquipmentProfile;
class MainScreenManager;

/// One saved loadout: its items, and the buttons to put it on, overwrite it and clear it.
class GearProfileObj : public Component {
public:
    /// A tap on an item shows it in the viewer.
    void Show(MainScreenManager& manager, const List<Shared<Equipment>>& items, Action clearAction, Action setAction,
              Action equipAction);

    Handle<Node> Holder;
    Handle<Button> EquipBtn, SetBtn, ClearBtn;
    WIRED(Holder, EquipBtn, SetBtn, ClearBtn)
};

/// The heroes panel's tab of the player's four loadouts. The server keeps them, and answers with the whole account.
class GearProfilesPane : public Component {
public:
    void Show(MainScreenManager& manager, const Hero& selectedHero);
    void Close() { SetActive(false); }

    /// The items of these ids, loose or worn by any hero. An id that the player no longer owns is skipped.
    static List<Shared<Equipment>> Collate(const Player& player, const List<int32_t>& ids);

    /// Loadouts 1 to 4.
    std::vector<Handle<GearProfileObj>> Profiles;
    WIRED(Profiles)

private:
    /// As the request numbers them.
    enum class ProfileAction { Set, Equip, Clear };

    void Set(int32_t profile, int32_t heroElementId);
    /// Null for a loadout that was never saved.
    Shared<EquipProfile> Saved(int32_t profile) const;
    bool CheckProfileForContent(int32_t profile) const;
    void Confirm(const char* question, ProfileAction action, int32_t profile, int32_t heroElementId);
    void Send(ProfileAction action, int32_t profile, int32_t heroElementId) const;

    Handle<MainScreenManager> _manager{SetInCode};
};

}  // namespace game

/*
 * Shows the saved gear profiles as rows and turns each row's buttons into requests through the
 * manager. Rows are numbered from 1 in the order of `Profiles`, and that number travels with each
 * action to `Send`. Clearing and equipping ask the player first, whereas setting asks only if the
 * profile counts as having content. These methods read the player's data but do not change it.
 */
#include "screens/heroes/roster/gear_profiles_pane.h"

#include "core/helpers/shown.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {

void GearProfileObj::Show(MainScreenManager& manager, const List<Shared<Equipment>>& items, Action clearAction,
                          Action setAction, Action equipAction) {
    // Drops the tiles of an earlier `Show`, which would otherwise pile up.
    Holder->DestroyChildren();
    for (const auto& item : items) {
        EquipmentProfile& tile = manager.EquipmentProfileTemplate.Instantiate(*Holder);
        tile.RefreshData(item);
        // The manager is captured by reference and so must outlive the tile, while the item is
        // held by a shared pointer.
        tile.OnClick = [&manager, item] { manager.EquipmentViewerPanel->Show(manager, item); };
    }
    ClearBtn->SetAction(*this, std::move(clearAction));
    SetBtn->SetAction(*this, std::move(setAction));
    EquipBtn->SetAction(*this, std::move(equipAction));
    // A row without items has nothing to equip or clear; the set button is left alone, since it is
    // how a row gets content.
    EquipBtn->SetInteractable(!items.empty());
    ClearBtn->SetInteractable(!items.empty());
}

void GearProfilesPane::Show(MainScreenManager& manager, const Hero& selectedHero) {
    // `Saved` reads this in the loop below.
    _manager = manager;
    const int32_t hero = selectedHero.ElementId;
    for (int32_t profile = 1; const auto& row : Profiles) {
        const Action clear = [this, profile] {
            Confirm("Are you sure you wish to clear this gear profile?", ProfileAction::Clear, profile, 0);
        };
        const Action set = [this, profile, hero] { Set(profile, hero); };
        const Action equip = [this, profile, hero] {
            Confirm("Are you sure you wish to equip this gear profile?", ProfileAction::Equip, profile, hero);
        };
        // The number goes up only after the three actions have copied it: the first row's actions
        // hold 1, `Saved` gets 1, and the next row starts at 2.
        const Shared<EquipProfile> saved = Saved(profile++);
        row->Show(manager, Collate(*manager.Player, saved ? saved->Collection : nullptr), clear, set, equip);
    }
    SetActive(true);
}

// Looks for each id among the loose items and then in the heroes' gear, where the first match
// wins. An id found nowhere is skipped, so 5, 8, 9 without an item 8 gives two items in that
// order.
List<Shared<Equipment>> GearProfilesPane::Collate(const Player& player, const List<int32_t>& ids) {
    List<Shared<Equipment>> items;
    // A loadout holds an item for each slot.
    for (const int32_t id : Shown(ids, EnumValues<EquipType>().size(), "items of the gear profile")) {
        Shared<Equipment> item =
            player.EquipmentCollection.Find([id](const auto& own) { return own->ElementId == id; });
        for (const auto& hero : player.HeroCollection) {
            if (!item && hero->Equipment) item = hero->Equipment->First(id);
        }
        if (item) items.Add(item);
    }
    return items;
}

void GearProfilesPane::Set(int32_t profile, int32_t heroElementId) {
    if (!CheckProfileForContent(profile)) return Send(ProfileAction::Set, profile, heroElementId);
    Confirm("Are you sure you wish to overwrite this gear profile?", ProfileAction::Set, profile, heroElementId);
}

Shared<EquipProfile> GearProfilesPane::Saved(int32_t profile) const {
    const auto& profiles = _manager->Player->EquipProfileCollection;
    return profiles ? profiles->Profile(profile) : nullptr;
}

bool GearProfilesPane::CheckProfileForContent(int32_t profile) const {
    const Shared<EquipProfile> saved = Saved(profile);
    // An unsaved profile or an existing but empty collection counts as free; a null collection
    // counts as content.
    return saved && (saved->Collection.IsNull() || !saved->Collection.empty());
}

void GearProfilesPane::Confirm(const char* question, ProfileAction action, int32_t profile, int32_t heroElementId) {
    // Copies the arguments, because the answer may come after this method has returned.
    const Action accept = [=, this] {
        Send(action, profile, heroElementId);
        _manager->AnnouncementPanel->Close();
    };
    _manager->AnnouncementPanel->Show(Translate::String(question), accept, Action{});
}

void GearProfilesPane::Send(ProfileAction action, int32_t profile, int32_t heroElementId) const {
    _manager->Request(EquipmentProfileActionModel{.PlayerId = _manager->Player->PlayerId,
                                                  .Action = static_cast<int32_t>(action),
                                                  .Profile = profile,
                                                  .HeroElementId = heroElementId});
}

}  // namespace game

/*
 * Draws one item as a card and turns taps on its buttons into requests to the server. The show
 * methods first record whose item it is, then `Draw` fills the card, and `SetMode` picks the row
 * of buttons and the price last, because both the piece counts and the prices read what was stored
 * before them. Upgrade and lock requests change nothing here: the card changes when the reply
 * handlers redraw it. A sale closes the card at once. `_manager` is null outside the main screen,
 * where locking still works through `_sceneManager`.
 */
#include "ui/viewers/equipment_pane.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "model/records/character_equipment_model.h"
#include "model/rules/helpers.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/prices/currency_holder.h"

namespace game {
namespace {

// These are both the thresholds at which a bonus lights up and the totals shown in its title, so
// the title and the colour agree.
constexpr int32_t SetPieces = 2;
constexpr int32_t SpecialSetPieces = 5;

constexpr Color ActiveText = Color::Bytes(178, 178, 178);
constexpr Color ActiveGoldText = Color::Bytes(199, 171, 147);
/// A bonus that the hero does not have yet is barely there.
constexpr float InactiveAlpha = 50 / 255.0f;
constexpr float BackgroundAlpha = 60 / 255.0f;

Color Dimmed(Color color, bool isActive) {
    return isActive ? color : color.WithAlpha(InactiveAlpha);
}

std::string GetTypeDescription(const Equipment& item) {
    static constexpr std::array words{"Basic", "Great", "Heroic", "Epic", "Legendary", "Godlike"};
    const auto rarity = static_cast<size_t>(item.Color);
    std::string type = Translate::String(EnumName(item.Type));
    // A rarity outside the six words gives the bare type. A negative value becomes a huge `size_t`
    // and ends up here too.
    if (rarity >= words.size()) return type;
    // The pattern is itself translated, so it is known only at run time. It receives the rarity
    // word first and the type second; rarity 2, for instance, passes "Heroic".
    return fmt::format(fmt::runtime(Translate::KeyString("_equipment_kind")), Translate::String(words.at(rarity)),
                       type);
}

/// The main stat's icon only tells health, defence and attack apart.
EquipStat FamilyOf(EquipStat stat) {
    if (stat == EquipStat::Health) return stat;
    // Both kinds of defence share one icon, and whatever is neither health nor defence falls to
    // attack.
    return stat == EquipStat::Defense || stat == EquipStat::MagicDefense ? EquipStat::Defense : EquipStat::Attack;
}

std::string BonusTitle(const Stat& stat, int32_t pieces, int32_t needed) {
    return fmt::format("{} ({}/{})", Translate::String(stat.SetBonusTitle), pieces, needed);
}

/// The `ElementId` of the player's hero who wears the item, or 0.
int32_t FindWearer(const Shared<Player>& player, int32_t elementId) {
    if (!player) return 0;
    for (const auto& hero : player->HeroCollection) {
        if (hero && hero->Equipment && hero->Equipment->First(elementId)) return hero->ElementId;
    }
    return 0;
}

}  // namespace

void LockButton::Show(Action toggleOn, Action toggleOff, bool isLocked) {
    // Both actions must be stored before the state is set, because `SetState` copies the one it
    // needs into the button's handler.
    _toggleOn = std::move(toggleOn);
    _toggleOff = std::move(toggleOff);
    isLocked ? SetLocked() : SetUnlocked();
}

void LockButton::SetState(bool isLocked) {
    IsLocked = isLocked;
    Lock->SetActive(isLocked);
    Unlock->SetActive(!isLocked);
    // The tap asks for the opposite of the present state, so a locked item gets `_toggleOff`. Each
    // call sets the action anew, which is how a redraw makes the padlock answer again.
    GetNode().Get<Button>().SetAction(*this, [this, toggle = isLocked ? _toggleOff : _toggleOn] {
        GetNode().Get<Button>().OnClick.Clear();
        if (toggle) toggle();
    });
}

// `value` is only what is printed, while comparisons use the `StatData` of the stored copy. The
// two differ for a previewed main stat, which prints its maximum. The sign comes from `Negative`,
// so a value of 12 reads "+12%" or "-12%".
void StatLine::Show(const Stat& stat, int32_t value) {
    _stat = stat;
    Icon->SetPicture(StatPicture(stat.StatType));
    Title->SetText(Translate::String(EnumName(stat.StatType)));
    Number->SetText(fmt::format("{}{}%", stat.Negative ? '-' : '+', value));
    // An empty list has no twin for the stat, so this clears arrows left by an earlier comparison.
    CompareWith({});
    SetActive(true);
}

void StatLine::CompareWith(const List<Shared<Stat>>& others) const {
    // Null entries are skipped, and the first stat that `IsSame` accepts is the one compared. With
    // 12 here and 9 there, this line gets the up arrow; the other pane's line gets the down arrow
    // when it is compared in turn.
    const auto twin = std::ranges::find_if(others, [this](const auto& other) { return other && other->IsSame(_stat); });
    Up->SetActive(twin != others.end() && _stat.StatData > (*twin)->StatData);
    Down->SetActive(twin != others.end() && _stat.StatData < (*twin)->StatData);
}

void EquipmentPane::WireFields(Wirer& wirer) {
    WIRE(Title, EquipTypeDescription, SellPrice, SetBonusTitle, SpecialTitle, SpecialDesc, ElementIdDebug);
    WIRE(MainStat, SetStat, RandomStats, Backgrounds, CurrencyHolder, LockButton);
    WIRE(ProfileHolder, SetHolder, SpecialHolder, PriceHolder, NormalBtnHolder, UpgradeBtnHolder);
    WIRE(EquipBtn, SellBtn, EnhanceSwitch, EnhanceBtn, CancelSwitch);
}

void EquipmentPane::OnCreate() {
    SellBtn->SetAction(*this, [this] { ConfirmSale(); });
    EnhanceSwitch->SetAction(*this, [this] { SetMode(Mode::Upgrade); });
    CancelSwitch->SetAction(*this, [this] { SetMode(Mode::Normal); });
    EnhanceBtn->SetAction(*this, [this] { Upgrade(); });
}

void EquipmentPane::Show(MainScreenManager& manager, const Shared<Equipment>& equip, bool equipped, Action equipAction,
                         int32_t heroElementId) {
    // The hero and the equipped flag must be in place before `Draw`, which counts the hero's set
    // pieces with them. `SetMode` follows it because the sell price is read from the item that
    // `Draw` stores.
    IsShown = true;
    _heroElementId = heroElementId;
    _equipped = equipped;
    _isOwner = true;
    EquipBtn->SetInteractable(true);
    EquipBtn->SetText(Translate::String(equipped ? "Remove" : "Equip"));
    EquipBtn->SetAction(*this, std::move(equipAction));
    Draw(manager, equip);
    SetMode(Mode::Normal);
}

void EquipmentPane::ShowViewOnly(IManager& manager, const Shared<Equipment>& equip, bool isOwner) {
    // Table entries and linked items have no element id, so there is nothing to lock.
    _isOwner = isOwner && equip->ElementId != 0 && !equip->IsMock;
    // The wearer is looked up only for an item the player owns. For others it stays 0, and the set
    // bonuses then count 0 pieces.
    _heroElementId = _isOwner ? FindWearer(manager.Player, equip->ElementId) : 0;
    _equipped = _heroElementId != 0;
    Draw(manager, equip);
    SetMode(Mode::ViewOnly);
}

void EquipmentPane::Redraw(IManager& manager, const Shared<Equipment>& equip, bool isRefreshFromUpgrade) {
    Draw(manager, equip);
    // An inactive `PriceHolder` marks the view-only mode, which a redraw must not leave. A redraw
    // for another reason, such as a lock, keeps the present buttons and price.
    if (!isRefreshFromUpgrade || !PriceHolder->IsActive()) return;
    // `Draw` has just set `EnhanceSwitch` from the new level. Below the maximum, the pane stays in
    // upgrade mode and setting it again shows the next cost; at the maximum it falls back to the
    // normal buttons.
    SetMode(UpgradeBtnHolder->IsActive() && EnhanceSwitch->IsInteractable() ? Mode::Upgrade : Mode::Normal);
}

void EquipmentPane::Redraw(IManager& manager, bool locked) {
    if (!_equip) return;
    // The flag is written to the shared item itself, so other holders of the same object see it as
    // well. The redraw then updates the padlock and the sell button.
    _equip->Locked = locked;
    Draw(manager, _equip);
}

void EquipmentPane::TurnOnUpDownIndicators(const EquipmentPane& other) const {
    // The main stat is matched against all of the other item's stats, not only its main one. Set
    // and special bonuses get no arrows.
    MainStat->CompareWith(other._stats);
    for (const auto& line : RandomStats) line->CompareWith(other._stats);
}

void EquipmentPane::HideButtons() const {
    LockButton->SetActive(false);
    SetMode(Mode::ViewOnly);
}

void EquipmentPane::ShowButtons() const {
    LockButton->SetActive(true);
    // A pane that has never drawn an item has no price to show, and the normal mode would
    // dereference a null `_equip`.
    if (_equip) SetMode(Mode::Normal);
}

void EquipmentPane::OnClose() {
    // The item and its `ElementId` outlast the close, so whoever looks a pane up by id must also
    // check that it is active.
    IsShown = false;
    SetActive(false);
}

void EquipmentPane::Draw(IManager& manager, const Shared<Equipment>& equip) {
    _sceneManager = manager;
    // The cast gives null in a scene whose manager is not the main screen's. `GetSetBonusPieces`
    // and `RequestLock` test for that.
    _manager = dynamic_cast<MainScreenManager*>(&manager);
    _equip = equip;
    ElementId = equip->ElementId;

    // The profile tile is built anew on every draw, so the old one has to go first or the tiles
    // would pile up.
    ProfileHolder->DestroyChildren();
    EquipmentProfile& tile = manager.EquipmentProfileTemplate.Instantiate(*ProfileHolder);
    tile.RefreshData(equip);
    // The tile supplies the colours of the whole card, so it must have its item before they are
    // read. The boxes fade from a faint tint to full transparency.
    const Color tint = tile.BackgroundColor();
    for (const auto& box : Backgrounds) box->SetBackground(tint.WithAlpha(BackgroundAlpha), tint.WithAlpha(0));
    Title->SetText(Translate::String(equip->EquipName));
    EquipTypeDescription->SetText(GetTypeDescription(*equip));
    EquipTypeDescription->SetColor(tile.BorderColor());
    SetAllStatDetails();

    // Showing the padlock again on each draw also arms it again after a tap.
    LockButton->Show([this] { RequestLock(true); }, [this] { RequestLock(false); }, equip->Locked);
    LockButton->SetActive(_isOwner);
    SellBtn->SetInteractable(!equip->Locked);
    EnhanceSwitch->SetInteractable(equip->Level < Equipment::MaxLevel);
    SetActive(true);
}

void EquipmentPane::SetAllStatDetails() {
    ElementIdDebug->SetActive(Globals::Get().IsDebug);
    ElementIdDebug->SetText(fmt::format("ElementId: {}", ElementId));

    _stats = _equip->IsMock ? _equip->MockStats : _equip->Stats;
    // An item without stats of its own is drawn from mock stats instead. `_stats` keeps whichever
    // list was chosen, and the other pane compares against it.
    const bool isPreview = _stats.empty();
    if (isPreview) _stats = _equip->GetMockStats();

    // All stat parts are hidden first, and the loop turns on only those the item has. Otherwise a
    // redraw with another item would leave the former one's lines standing.
    MainStat->SetActive(false);
    for (const auto& line : RandomStats) line->SetActive(false);
    SetHolder->SetActive(false);
    SpecialHolder->SetActive(false);
    auto freeLine = RandomStats.begin();
    for (const auto& stat : _stats) {
        if (!stat) continue;
        switch (stat->Slot) {
            case EquipStatSlot::Main:
                MainStat->Show(*stat, isPreview ? stat->Max : stat->StatData);
                // `Show` has just set the icon of the exact stat, so the family's icon must be set
                // after it.
                MainStat->Icon->SetPicture(StatPicture(FamilyOf(stat->StatType)));
                break;
            case EquipStatSlot::Random:
                // Random stats fill the lines in list order. Once the lines run out, further stats
                // are left out.
                if (freeLine != RandomStats.end()) (*freeLine++)->Show(*stat, stat->StatData);
                break;
            case EquipStatSlot::Set: ShowSetBonus(*stat); break;
            case EquipStatSlot::Special: ShowSpecialBonus(*stat); break;
        }
    }
}

void EquipmentPane::ShowSetBonus(const Stat& stat) const {
    const int32_t pieces = GetSetBonusPieces(stat);
    const bool isActive = pieces >= SetPieces;
    SetHolder->SetActive(true);
    SetBonusTitle->SetText(BonusTitle(stat, pieces, SetPieces));
    SetBonusTitle->SetColor(Dimmed(ActiveText, isActive));
    // The line prints the bonus at its full value even when it is inactive; only the colours tell
    // that it does not apply yet.
    SetStat->Show(stat, stat.StatData);
    SetStat->Title->SetColor(Dimmed(ActiveText, isActive));
    SetStat->Number->SetColor(Dimmed(ActiveGoldText, isActive));
}

void EquipmentPane::ShowSpecialBonus(const Stat& stat) const {
    const int32_t pieces = GetSetBonusPieces(stat);
    const Color color = Dimmed(ActiveGoldText, pieces >= SpecialSetPieces);
    SpecialHolder->SetActive(true);
    SpecialTitle->SetText(BonusTitle(stat, pieces, SpecialSetPieces));
    SpecialTitle->SetColor(color);
    SpecialDesc->SetText(Translate::String(Helpers::GetSpecialSetDescription(stat.StatType)));
    SpecialDesc->SetColor(color);
}

int32_t EquipmentPane::GetSetBonusPieces(const Stat& stat) const {
    // Without a main screen manager or a wearer there is no hero to count for, so the title reads
    // 0 pieces.
    if (!_manager || _heroElementId == 0) return 0;
    const auto counts = [&](const Shared<Equipment>& worn) {
        const Shared<Stat> bonus = FindStat(worn->Stats, stat.Slot);
        // For an unworn item, the hero's piece of the same type is left out, since equipping would
        // replace it, and the item itself is not counted either. If the hero wears two pieces with
        // the bonus and one is of that type, the result is 1, shown as "(1/2)" and dimmed. For a
        // worn item, every matching piece counts, itself included.
        return (_equipped || worn->Type != _equip->Type) && bonus && bonus->StatType == stat.StatType;
    };
    for (const auto& hero : _manager->Player->HeroCollection) {
        if (hero->ElementId != _heroElementId || !hero->Equipment) continue;
        return static_cast<int32_t>(std::ranges::count_if(hero->Equipment->Worn(), counts));
    }
    return 0;
}

void EquipmentPane::SetMode(Mode mode) const {
    NormalBtnHolder->SetActive(mode == Mode::Normal);
    UpgradeBtnHolder->SetActive(mode == Mode::Upgrade);
    PriceHolder->SetActive(mode != Mode::ViewOnly);
    if (mode == Mode::Normal) SetSellPrice();
    if (mode == Mode::Upgrade) SetUpgradePrice();
}

void EquipmentPane::SetSellPrice() const {
    SellPrice->SetText(Translate::String("Sell Price:"));
    CurrencyHolder->Show(_equip->GetSellPrice(), "GC");
}

void EquipmentPane::SetUpgradePrice() const {
    const int32_t cost = Helpers::UpgradeEquipmentLevelCost(*_equip);
    SellPrice->SetText(Translate::String("Upgrade Cost:"));
    // Gold equal to the cost is enough. The holder must be shown first, because the button then
    // follows its `IsEnabled`.
    CurrencyHolder->Show(cost, "GC", _sceneManager->Player->Gold >= cost);
    EnhanceBtn->SetInteractable(CurrencyHolder->IsEnabled);
}

void EquipmentPane::ConfirmSale() {
    // The item and its wearer are captured when the question opens, so the answer sells that item
    // even if the pane has been given another one since.
    const auto sell = [this, item = _equip, wearer = WearerId()] {
        _manager->Send(SellEquipmentModel{.PlayerId = _manager->Player->PlayerId,
                                          .ElementId = item->ElementId,
                                          .HeroElementId = wearer,
                                          .Type = item->Type});
        _manager->AnnouncementPanel->Close();
        Close();
        // This must follow `Close`, because the viewer's listener checks which panes are still
        // active to decide whether to close itself.
        OnSold();
    };
    _manager->AnnouncementPanel->Show(Translate::String("Are you sure you wish to sell this?"), sell, Action{}, "Ok",
                                      "Cancel", false);
}

void EquipmentPane::Upgrade() const {
    _manager->Request(UpgradeEquipmentModel{
        .ElementId = ElementId, .PlayerId = _manager->Player->PlayerId, .HeroElementId = WearerId()});
}

void EquipmentPane::RequestLock(bool lock) const {
    // The loading screen goes up only on the main screen, where the lock reply takes it down
    // again.
    if (_manager) _manager->SetLoadingScreen(true);
    _sceneManager->Send(LockEquipmentModel{.Lock = lock,
                                           .PlayerId = _sceneManager->Player->PlayerId,
                                           .EquipmentElementId = ElementId,
                                           .HeroElementId = WearerId()});
}

}  // namespace game

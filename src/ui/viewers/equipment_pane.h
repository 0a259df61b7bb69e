#pragma once

#include "core/panels/panel_base.h"

namespace game {

class CurrencyHolder;
class IManager;

/// The padlock of an equipment pane. It answers one tap, and then waits to be shown again.
class LockButton : public Component {
public:
    void Show(Action toggleOn, Action toggleOff, bool isLocked);
    void SetLocked() { SetState(true); }
    void SetUnlocked() { SetState(false); }

    Handle<Node> Lock, Unlock;
    WIRED(Lock, Unlock)

    bool IsLocked = false;

private:
    void SetState(bool isLocked);

    Action _toggleOn, _toggleOff;
};

/// One stat of an equipment pane, with the arrows that compare it to another item's.
class StatLine : public Component {
public:
    /// Shows the line, without arrows.
    void Show(const Stat& stat, int32_t value);
    /// Equal values, and a stat that the others lack, get no arrow.
    void CompareWith(const List<Shared<Stat>>& others) const;

    Handle<Image> Icon;
    Handle<Label> Title, Number;
    Handle<Node> Up, Down;
    WIRED(Icon, Title, Number, Up, Down)

private:
    Stat _stat;
};

/// One card of the equipment viewer: an item in full, with the buttons to equip, sell, upgrade and lock it.
class EquipmentPane : public PanelBase {
public:
    /// With its buttons, for that hero.
    void Show(MainScreenManager& manager, const Shared<Equipment>& equip, bool equipped, Action equipAction,
              int32_t heroElementId);
    /// With no buttons.
    void ShowViewOnly(IManager& manager, const Shared<Equipment>& equip, bool isOwner);
    /// Draws a newer state of the item, and stays in its mode.
    void Redraw(IManager& manager, const Shared<Equipment>& equip, bool isRefreshFromUpgrade);
    /// Locks or unlocks the item shown.
    void Redraw(IManager& manager, bool locked);
    /// Marks the stats that are higher or lower than those of the other pane's item.
    void TurnOnUpDownIndicators(const EquipmentPane& other) const;

    void HideButtons() const;
    void ShowButtons() const;
    void ResetElementId() { ElementId = 0; }
    void OnClose() override;

    Handle<Label> Title, EquipTypeDescription, SellPrice, SetBonusTitle, SpecialTitle, SpecialDesc, ElementIdDebug;
    Handle<StatLine> MainStat, SetStat;
    std::vector<Handle<StatLine>> RandomStats;
    std::vector<Handle<Box>> Backgrounds;
    Handle<Node> ProfileHolder, SetHolder, SpecialHolder, PriceHolder, NormalBtnHolder, UpgradeBtnHolder;
    Handle<Button> EquipBtn, SellBtn, EnhanceSwitch, EnhanceBtn, CancelSwitch;
    Handle<game::CurrencyHolder> CurrencyHolder;
    Handle<game::LockButton> LockButton;
    void WireFields(Wirer& wirer);

    /// From a show with buttons until it closes.
    bool IsShown = false;
    /// That of the item shown.
    int32_t ElementId = 0;
    /// Raised once a sale has closed the pane.
    Event<> OnSold;

private:
    enum class Mode { ViewOnly, Normal, Upgrade };

    void OnCreate() override;
    void Draw(IManager& manager, const Shared<Equipment>& equip);
    void SetAllStatDetails();
    void ShowSetBonus(const Stat& stat) const;
    void ShowSpecialBonus(const Stat& stat) const;
    /// How many pieces of the bonus the hero wears, apart from one that the item shown would replace.
    int32_t GetSetBonusPieces(const Stat& stat) const;
    void SetMode(Mode mode) const;
    void SetSellPrice() const;
    void SetUpgradePrice() const;

    void ConfirmSale();
    void Upgrade() const;
    void RequestLock(bool lock) const;
    /// 0 while the item lies in the inventory.
    int32_t WearerId() const { return _equipped ? _heroElementId : 0; }

    Handle<IManager> _sceneManager{SetInCode};
    Shared<Equipment> _equip;
    /// The stats on show: the item's own, a link's, or a preview.
    List<Shared<Stat>> _stats;
    int32_t _heroElementId = 0;
    bool _equipped = false;
    bool _isOwner = false;
};

}  // namespace game

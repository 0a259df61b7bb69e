#pragma once

#include "core/net/reply_handlers.h"
#include "core/panels/panel_base.h"
#include "model/messages/collection_messages.h"

namespace game {

class CurrencyReward;

/// One gem socket, with its description. A tap on it runs `OnClick`, if there is one.
class SkillTreeSlot : public Component, public PointerHandler {
public:
    void OnPointerClick(const Press&) override;

    /// `Placeholder` covers it while it is locked, and `Fire` glows while a gem is being chosen for it.
    Handle<Node> GemHolder, Placeholder, Fire;
    Handle<Label> Desc;
    WIRED(GemHolder, Placeholder, Fire, Desc)

    Action OnClick;
};

/// Gem inscription: five sockets, whose gems strengthen the whole team, and the gems that the player holds.
class SkillTreePanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    /// Redraws it if it is open, without lifting it over a panel that was opened from its header.
    void Refresh();

    std::vector<Handle<SkillTreeSlot>> Slots;
    Handle<Node> SelectGemHintText, InventoryHolder;
    Prefab<CurrencyReward> GemTemplate;
    void WireFields(Wirer& wirer);

private:
    void OnHelp() override;
    void ClearFire() const;
    void LockSlots() const;
    void ApplyGems();
    void ApplyGemToSlot(const Shared<Slot>& gem, SkillTreeSlot& area, int32_t number);
    void ShowGemInventory();
    void AddGemToInventory(BasicCurrency item, int32_t count);
    /// Makes every gem of the inventory offer itself for that slot.
    void ChooseGemFor(SkillTreeSlot& area, int32_t number);
    /// Opens the item viewer on a gem, with a button that sends the request.
    void Offer(const Slot& gem, int32_t cost, const char* caption, ModifyPlayerSkillTreeModel request);

    std::vector<Handle<CurrencyReward>> _inventory;
};

/// Reports a refusal; after a success the server sends the whole account.
class ModifyPlayerSkillTreeEvent : public ReplyEvent<ModifyPlayerSkillTreeModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game

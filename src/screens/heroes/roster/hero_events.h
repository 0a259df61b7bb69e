#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/collection_messages.h"

namespace game {

/// Takes the hero and the loose items as they are after putting something on or taking it off.
class EquipmentCollectionRefreshEvent : public ReplyEvent<EquipmentCollectionRefreshModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Takes a hero's new skill level and the books that are left.
class UpgradeHeroSkillEvent : public ReplyEvent<UpgradeHeroSkillModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Takes the player as it is after a hero has drunk.
class HeroExperiencePotionEvent : public ReplyEvent<HeroExperiencePotionModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// The account that follows this reply shows the change.
class EquipmentProfileActionEvent : public IgnoredAtHomeEvent<EquipmentProfileActionModel> {};

}  // namespace game

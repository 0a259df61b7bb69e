#pragma once

#include "core/net/net_client_factory.h"

namespace game {

class AnnouncementPanel;
class AudioManager;
class BasicItemViewer;
class BorderImageRewardPool;
class CurrencyRewardPool;
class EquipmentProfile;
class EquipmentViewerPanel;
class HeroResourceHolder;
class SettingsPanel;

/// What the start, home and battle managers all offer to the screens that work in any scene. What a scene lacks (the
/// start scene has no player and no viewers) is unset, and throws if used.
class IManager : public Component, public IEventListener {
public:
    /// The scene's connection; throws while there is none.
    virtual IClientManager& NetClient() const = 0;
    /// Clears the screen for a dialogue, or brings it back.
    virtual void DialogActivation(bool isOn) = 0;

    template <class Model>
    void Send(const Model& message) const {
        game::Send(message, NetClient());
    }

    static const List<Shared<Equipment>>& EquipmentDb();

    /// The client's copy. Replies replace it whole, so ask for it each time.
    Shared<model::Player> Player;
    String PlayerName;

    Handle<game::AudioManager> AudioManager;
    Handle<game::AnnouncementPanel> AnnouncementPanel;
    OptionalHandle<game::SettingsPanel> SettingsPanel;
    OptionalHandle<HeroResourceHolder> HeroResources;
    OptionalHandle<game::EquipmentViewerPanel> EquipmentViewerPanel;
    OptionalHandle<BasicItemViewer> BasicItemViewerPanel;
    OptionalHandle<game::BorderImageRewardPool> BorderImageRewardPool;
    OptionalHandle<game::CurrencyRewardPool> CurrencyRewardPool;
    Prefab<EquipmentProfile> EquipmentProfileTemplate;
    void WireFields(Wirer& wirer);
};

}  // namespace game

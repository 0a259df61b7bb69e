#pragma once

#include "core/prelude.h"

namespace game {

class CardIcon;
class IManager;

/// A strip of reward icons, each of which opens its viewer. Layout: `RewardStrip`.
class RewardHolder : public Component {
public:
    static constexpr int NoLimit = -1;

    /// Replaces the icons; a null list leaves them. Repeated equipment is merged unless `duplicates` is set.
    void Show(const List<Shared<Reward>>& rewards, IManager& manager, bool duplicates = false, bool showExp = false,
              int limit = NoLimit);
    /// The same, with equipment rewards looked up among these items in place of the table, now and in later shows. A
    /// null `equip` goes back to the table.
    void Show(const List<Shared<Reward>>& rewards, IManager& manager, const List<Shared<Equipment>>& equip,
              bool duplicates = false, bool showExp = false, int limit = NoLimit);
    /// Gives the icons back to their pools.
    void Empty();

    /// Equipment of one identifier becomes one reward, of the best colour. The given records are not changed.
    static List<Shared<Reward>> RemoveDupes(const List<Shared<Reward>>& rewards);

    Prefab<CardIcon> CardTemplate;
    void WireFields(Wirer& wirer);
    bool ShowHeroes = false;
    CONFIGURED(ShowHeroes)

private:
    void AddEquipment(const Reward& reward, std::vector<Shared<Equipment>>& shown);
    void AddCard(const Reward& reward);
    void AddCurrency(const Reward& reward);

    List<Shared<Equipment>> _equipment;
    Handle<IManager> _manager{SetInCode};
};

}  // namespace game

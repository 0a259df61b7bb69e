#pragma once

#include "core/prelude.h"

namespace game {

class MainScreenManager;

/// The current set of seven missions for a new player. A tap anywhere but on a control closes it.
class NewPlayerMissionPanel : public Component, public PointerHandler {
public:
    /// Opens it, or draws it again.
    void Show(MainScreenManager& manager);
    void Close();
    bool IsEnabled() const { return IsActive(); }

    /// Each holds the heading and the rows of one set.
    Handle<Node> Mission10Holder, Mission20Holder, Mission30Holder, Mission40Holder, Mission50Holder;
    WIRED(Mission10Holder, Mission20Holder, Mission30Holder, Mission40Holder, Mission50Holder)

private:
    void OnPointerClick(const Press&) override { Close(); }
    /// By the identifier of the set's first mission.
    std::map<int32_t, Node*> Holders() const;
    void HideAll() const;
    void ShowGrid(const Node& holder, const List<Shared<Quest>>& missions);
    void Claim(const Shared<Quest>& mission) const;

    Handle<MainScreenManager> _manager{SetInCode};
};

}  // namespace game

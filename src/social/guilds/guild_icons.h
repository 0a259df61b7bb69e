#pragma once

#include "core/prelude.h"

namespace game {

/// The picture key of an icon from 0 to 8; any other number has the first.
std::string GuildIconPicture(int32_t icon);

/// One icon of the chooser.
class GuildIcon : public Component, public PointerHandler {
public:
    void Show() const { Selected->SetActive(true); }
    void Hide() const { Selected->SetActive(false); }

    Handle<Node> Selected;
    WIRED(Selected)

    Action OnClick;

private:
    void OnPointerClick(const Press&) override;
};

/// Chooses one of the nine guild icons. Layout: `GuildIconChooser`.
class GuildIconHolder : public Component {
public:
    /// A number that is no icon selects the first.
    void Show(int32_t selected);
    int32_t GetSelectedIcon() const;

    std::vector<Handle<GuildIcon>> Icons;
    WIRED(Icons)

    /// Taps are ignored while it is set.
    bool Disabled = false;

private:
    void Select(const GuildIcon& icon, bool overrideDisable) const;
};

}  // namespace game

#pragma once

#include "core/panels/panel_base.h"

namespace game {

class LargeButtonNavigationButton;

/// The collection book: a page for each card type, a row for each card, and in it every colour, dark until collected.
class CollectionPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    /// A page is filled at its first visit, and kept until the panel closes.
    void ShowData(CardType type);

    Prefab<> GroupTemplate;
    void WireFields(Wirer& wirer);

private:
    using CardGroups = std::vector<List<Shared<Card>>>;

    struct Page {
        Handle<LargeButtonNavigationButton> Button;
        Handle<Node> Scrollview, Content;
        CardGroups Groupings;
    };

    void OnClose() override;
    /// The entries of each card together, in the order of their first; what no row holds is left out.
    static CardGroups GroupByCard(const List<Shared<Card>>& book);
    Routine FillPage(Handle<Node> container, CardGroups groups);
    void AddRow(Node& container, List<Shared<Card>> cards) const;

    std::map<CardType, Page> _pages;
};

}  // namespace game

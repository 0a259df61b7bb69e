/*
 * Groups the entries of the collection book into rows, shares the rows out over a page for each
 * card type, and builds a page's views when it is first opened. `Show` prepares the rows of all
 * pages and opens the first; `ShowData` switches pages and starts `FillPage` for one that has no
 * content yet. The card views are borrowed from the main screen's pool, and `OnClose` hands them
 * back.
 */
#include "screens/heroes/collection/collection_panel.h"

#include "core/helpers/shown.h"
#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/pools/card_full_pool.h"

namespace game {

void CollectionPanel::WireFields(Wirer& wirer) {
    WIRE(GroupTemplate);
    const auto wire = [&](CardType type, const char* ids) {
        // The index operator creates the page, so a type without a call below has no entry for
        // `Show` to fill or for `ShowData` to find.
        Page& page = _pages[type];
        wirer.Wire(ids, page.Button, page.Scrollview, page.Content);
    };
    wire(CardType::Buff, "BuffBtn, BuffScrollview, BuffContent");
    wire(CardType::Support, "SupportBtn, SupportScrollview, SupportContent");
    wire(CardType::Enchant, "EnchantBtn, EnchantScrollview, EnchantContent");
    wire(CardType::Summon, "SummonBtn, SummonScrollview, SummonContent");
    wire(CardType::Class, "ClassBtn, ClassScrollview, ClassContent");
}

CollectionPanel::CardGroups CollectionPanel::GroupByCard(const List<Shared<Card>>& book) {
    // The book has a row for each card of the table, and in it an entry for each colour.
    const size_t mostRows = ResourceConsts::Get().CardList.size(), mostInRow = EnumValues<ColorLevel>().size();
    CardGroups groups;
    // Maps a card's identifier to its index in `groups`. Identifiers 7, 3, 7 give two rows: both
    // entries of 7, then the one of 3. An index stays right when the vector grows, which a
    // reference would not.
    std::map<int32_t, size_t> placeOf;
    size_t leftOut = 0;
    for (const Shared<Card>& card : book) {
        const auto place = placeOf.find(card->Identifier);
        if (place == placeOf.end() && groups.size() < mostRows) {
            placeOf.emplace(card->Identifier, groups.size());
            groups.emplace_back().Add(card);
        } else if (place != placeOf.end() && groups[place->second].size() < mostInRow) {
            groups[place->second].Add(card);
        } else {
            ++leftOut;
        }
    }
    if (leftOut > 0) LogLeftOut(leftOut, book.size(), "cards of the collection book");
    return groups;
}

void CollectionPanel::Show(MainScreenManager& manager) {
    const CardGroups groups = GroupByCard(manager.Player->CardCollectionAchievement);
    for (auto& entry : _pages) {
        const CardType type = entry.first;
        Page& page = entry.second;
        page.Groupings = groups;
        // Each group was created together with its first card, so `front()` has one to read.
        std::erase_if(page.Groupings, [type](const auto& group) { return group.front()->Type != type; });
        page.Button->OnClick = [this, type] { ShowData(type); };
    }
    PanelBase::Show(manager);
    ShowData(CardType::Buff);
}

void CollectionPanel::ShowData(CardType type) {
    for (const auto& [pageType, page] : _pages) {
        page.Scrollview->SetActive(pageType == type);
        pageType == type ? page.Button->ToggleOn() : page.Button->ToggleOff();
    }
    const Page& page = _pages.at(type);
    if (page.Content->Children().empty()) StartRoutine(FillPage(page.Content, page.Groupings));
}

// The parameters are taken by value because the routine goes on after `ShowData` has returned, and
// a later `Show` may assign new groupings meanwhile.
Routine CollectionPanel::FillPage(Handle<Node> container, CardGroups groups) {
    constexpr int firstSlowRow = 18;
    int rows = 0;
    for (const List<Shared<Card>>& cards : groups) {
        AddRow(*container, cards);
        co_await NextFrame();
        // Rows 1 to 17 are followed by one frame's wait, and those from the 18th on by two.
        if (++rows >= firstSlowRow) co_await NextFrame();
    }
}

void CollectionPanel::AddRow(Node& container, List<Shared<Card>> cards) const {
    Node& row = GroupTemplate.Instantiate(container);
    // Sorts a copy, so the page's groupings keep their order.
    std::ranges::stable_sort(cards, {}, [](const Shared<Card>& card) { return card->Color; });
    for (const Shared<Card>& card : cards) {
        CardFull& view = _manager->CardFullPool->PullFromPool(row);
        view.RefreshData(card);
        view.OnClick = [manager = _manager, card] { manager->ShowCardPackPanel->Show(card, *manager); };
        view.SetDark(!card->Collected);
    }
}

void CollectionPanel::OnClose() {
    for (const auto& [type, page] : _pages) {
        // The views go back to the pool first, as destroying the rows would take them along.
        for (Node* row : page.Content->Children()) _manager->CardFullPool->Reclaim(*row);
        page.Content->DestroyChildren();
    }
}

}  // namespace game

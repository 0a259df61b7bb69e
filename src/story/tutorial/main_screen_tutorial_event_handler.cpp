/*
 * Maps the action names of home-screen tutorial steps to pairs of functions: one finds the node to
 * point at, the other works the control as a press would. Both run the same finder anew on each
 * call, so a control that is not there yet gives null and can be found later. `TutorialBubble`
 * fetches its pair when configured, calls `Find` as frames pass and `Run` when the step is
 * activated. The `Work` overloads cover the kinds of control, and the helpers below them find
 * controls by field, tab or `Data`.
 */
#include "core/home/main_screen_manager.h"
#include "screens/campaign/map/story_panel.h"
#include "screens/campaign/quests/quest_panel.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "screens/heroes/decks/decks_panel.h"
#include "screens/heroes/roster/equipment_selector.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "screens/store/store_panel.h"
#include "story/tutorial/tutorial_events.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/navigation/image_button.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"
#include "ui/viewers/equipment_pane.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {
namespace {

using Home = MainScreenManager;

// `Presses` picks the overload by the control's static type. These plain overloads win over the
// template below only for exactly their own type; a class derived from one of them would go to the
// template, and so needs an overload of its own.
void Work(Button& button) {
    button.Click();
}

void Work(LockableButton& button) {
    button.Element().Click();
}

void Work(LargeButtonNavigationButton& button) {
    button.Invoke();
}

void Work(QuestPanelObject& row) {
    // The button is enabled first, so that the step does not depend on the state in which the row
    // left it.
    row.Claim->SetInteractable(true);
    row.Claim->Click();
}

/// An `ImageButton` or an `EquipmentProfile`.
template <class Tile>
void Work(Tile& tile) {
    // Works on a copy, so the function outlives a click that replaces `OnClick` or destroys the
    // tile.
    if (const Action click = tile.OnClick) click();
}

/// The action that works the control which `Finder` gives, whenever it gives one.
template <class Finder>
MainScreenManagerTutorialEvent Presses(Finder) {
    // Only the type of the argument is used, and a new `Finder` is made for each call. It must
    // therefore be a lambda without captures; one with captures has no default constructor and
    // would not compile.
    return {[](Home& home) {
                const auto* control = Finder{}(home);
                return control ? &control->GetNode() : nullptr;
            },
            [](Home& home) {
                if (auto* control = Finder{}(home)) Work(*control);
            }};
}

// The member pointer is a template argument because the lambda may not capture it. `&*` turns the
// field into a plain pointer, as `Presses` tests and dereferences it.
template <auto Field>
MainScreenManagerTutorialEvent ShellButton() {
    return Presses([](Home& home) { return &*((*home.UiContainer).*Field); });
}

// `Index` is a template argument for the same reason as `Field` above.
template <HeroesPanel::MainTab Index>
MainScreenManagerTutorialEvent HeroesTab() {
    return Presses([](Home& home) { return &home.UiContainer->HeroesPanel->Tabs->GetTabFromInt(Index); });
}

/// The large button, page or tile of that `Data`, shown or not. Throws if the layout lacks it.
template <class T>
T* WithData(const Component& within, std::string_view data) {
    // Inactive nodes count too, as the control may lie on a page that is not open. The bubble
    // gives such a node an empty area, and so does not point at it until it shows.
    for (T* each : within.GetNode().FindAll<T>(Search::IncludeInactive)) {
        if (each->Data == data) return each;
    }
    // Thrown when a step looks for its control, not when the table of events is built.
    throw ContentError(fmt::format("{} has no \"{}\"", within.GetNode().Path(), data));
}

constexpr auto PageButton = WithData<LargeButtonNavigationButton>;
constexpr auto Page = WithData<LargeButtonNavigationContent>;

// The tile is sought inside its page only: "Hunt" and "100-2" first find the page "Hunt", then the
// tile within it, so a tile with equal `Data` on another page is not mistaken for it.
ImageButton* PageTile(const Component& panel, std::string_view page, std::string_view tile) {
    return WithData<ImageButton>(*Page(panel, page), tile);
}

ImageButton* FirstHeroOnOffer(Home& home) {
    return Page(*home.UiContainer->StorePanel, "Heroes")->GetNode().FindInChildren<ImageButton>();
}

QuestPanelObject* FirstQuestRow(Home& home) {
    // There may be no first cell, and the null that results leaves the step without a target for
    // now.
    const Node* cell = home.UiContainer->QuestPanel->Holder->View().CellOf(0);
    return cell ? cell->Find<QuestPanelObject>() : nullptr;
}

Button* EquipButton(Home& home) {
    const EquipmentViewerPanel& viewer = *home.EquipmentViewerPanel;
    // With the viewer closed there is nothing to press, and the step finds the button once it
    // opens.
    if (!viewer.IsActive()) return nullptr;
    // In a comparison the main pane shows the worn item, and its button would take that off.
    return &*(viewer.Secondary->IsActive() ? viewer.Secondary : viewer.Main)->EquipBtn;
}

}  // namespace

// The table is built on the first call and then kept. `Configure` calls this, so a misspelt action
// fails as the step is set up and not when the player reaches it.
MainScreenManagerTutorialEvent MainScreenTutorialEventHandler(std::string_view name) {
    // clang-format off
    static const std::map<std::string_view, MainScreenManagerTutorialEvent> events{
        {"TapHeroesBtn", ShellButton<&UiContainer::HeroesBtn>()},
        {"TapOnEquipmentButton", HeroesTab<HeroesPanel::EquipmentTab>()},
        {"ExplainStats", HeroesTab<HeroesPanel::StatsTab>()},
        {"TapNewEquipment", Presses([](Home& home) { return home.UiContainer->HeroesPanel->EquipmentSelector->FirstTile(); })},
        {"EquipNewEquip", Presses([](Home& home) { return EquipButton(home); })},
        {"SetDeck", ShellButton<&UiContainer::DecksBtn>()},
        {"TapAutoFillCardDeck", Presses([](Home& home) { return &*home.UiContainer->DecksPanel->AutoFillBtn; })},
        {"TapQuestsBtn", ShellButton<&UiContainer::QuestBtn>()},
        {"TapAdventureQuests", Presses([](Home& home) { return &*home.UiContainer->QuestPanel->AdventureQuestBtn; })},
        {"ClaimFirstQuest", Presses([](Home& home) { return FirstQuestRow(home); })},
        {"TapStoreBtn", ShellButton<&UiContainer::CardStoreBtn>()},
        {"TapCardPacks", Presses([](Home& home) { return PageButton(*home.UiContainer->StorePanel, "Cards"); })},
        {"BuyCards", Presses([](Home& home) { return PageTile(*home.UiContainer->StorePanel, "Cards", "Standard"); })},
        {"TapHeroPurchaseNavigator", Presses([](Home& home) { return PageButton(*home.UiContainer->StorePanel, "Heroes"); })},
        {"TapHeroToPurchase", Presses([](Home& home) { return FirstHeroOnOffer(home); })},
        {"BattleBtn", ShellButton<&UiContainer::StoryBtn>()},
        {"AdventureBtn", ShellButton<&UiContainer::AdventureBtn>()},
        {"Chapter1Btn", Presses([](Home& home) { return PageButton(*home.UiContainer->AdventurePanel, "Chapter1"); })},
        {"Chapter1Area2Btn", Presses([](Home& home) { return PageTile(*home.UiContainer->AdventurePanel, "Chapter1", "1-2"); })},
        {"HuntsBtn", Presses([](Home& home) { return PageButton(*home.UiContainer->StoryPanel, "Hunt"); })},
        {"ExperienceHuntBtn", Presses([](Home& home) { return PageTile(*home.UiContainer->StoryPanel, "Hunt", "100-2"); })},
        {"CardFuseBtn", ShellButton<&UiContainer::FuseBtn>()},
        {"EquipmentFuseBtn", ShellButton<&UiContainer::EquipFuseBtn>()},
        {"TapSkillBtn", ShellButton<&UiContainer::SkillTreeBtn>()},
    };
    // clang-format on
    if (!events.contains(name)) throw ContentError(fmt::format("'{}' is no action of a home tutorial", name));
    return events.at(name);
}

}  // namespace game
